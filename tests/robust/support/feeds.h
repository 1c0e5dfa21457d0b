// Everything that the client reads from outside, each fed to its real decoder or loader as the game feeds it, and
// played on from there where the game goes on with it. The mutation test damages the samples; the fuzz targets grow
// their own inputs from them.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantle {

struct GetMasterResponseDto;

// What a feed throws for a result that is not sane: unlike a clear error, it is a fault.
class Unsound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A format and its feed. The feed answers true for an input that it took and that plays soundly, and false, or throws
// a DecodeError or an InvariantError, for one that it refuses. Anything else that it throws is a fault.
struct FormatFeed {
  std::string name;
  std::string sample;
  bool isText = false;
  std::function<bool(const std::string&)> feed;
  // Whether damage is bound to be refused now and then; marked-up text takes anything.
  bool refusesSome = true;
  // Further undamaged inputs, all of which the feed takes, for a fuzzer to start from.
  std::vector<std::string> moreSamples;
};

// The built sample game's master, and the same with the first rows of each table alone.
GetMasterResponseDto ServedMaster();
GetMasterResponseDto SmallMaster();

// Each sets up what its feed needs, in the static stores of the running process.
// The master download as it comes, and its MessagePack alone; both go on to a battle with the decoded rows.
FormatFeed MasterReplyFeed();
FormatFeed MasterRowsFeed();
FormatFeed LoginReplyFeed();
FormatFeed AreaStartReplyFeed();
FormatFeed WaveLayoutFeed();
FormatFeed CheckpointFeed();
FormatFeed SaveFileFeed();
FormatFeed BackupFileFeed();
// A whole bundle of the sample game, opened and loaded entry by entry; templates are placed on the stage.
FormatFeed BundleFeed(const std::string& fileName);
// One feed an entry of a sample bundle, each of which puts its damage into a whole zip file.
std::vector<FormatFeed> BundleEntryFeeds();
FormatFeed StoryScriptFeed();
FormatFeed TutorialScriptFeed();
FormatFeed MarkedUpTextFeed();
// A reply of any JSON endpoint but the login's and the area start's: its path, a line break and its body.
FormatFeed ReplyFeed();
// A request to the stand-in server: its path, a line break and its body. Signed, it comes from a logged-in client;
// unsigned, the authorization is the second line and the body the rest.
FormatFeed ServerRequestFeed(bool isSigned);

}  // namespace Vantle
