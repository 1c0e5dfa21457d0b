// The file of the account's backup key on disk.
#include "fuzz_target.h"

namespace Vantle {

std::vector<FormatFeed> Fuzz::Feeds() { return {BackupFileFeed()}; }

}  // namespace Vantle
