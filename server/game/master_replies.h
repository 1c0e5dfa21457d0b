// The body of the master download at each moment. The tables change only with the month, whose daily bonus they carry,
// so each month's reply is encoded once, and a body is that encoding and its time. Any thread.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "data/wire/master_codec.h"

namespace Vantle::Server {

struct GameData;

class MasterReplies {
 public:
  explicit MasterReplies(const GameData& game) : game(game) {}

  // Encodes the month of `now` before its first download asks for it.
  void Prepare(DateTime now) { Month(now); }
  // What EncodeMasterReply gives for the tables at `now` with `now` as their time, once decoded.
  std::string BodyAt(DateTime now);

 private:
  // A clock moved back and forth over the turn of a month meets both months.
  static constexpr size_t MostMonths = 2;

  std::shared_ptr<const MasterReplyEncoder> Month(DateTime now);

  const GameData& game;
  std::mutex mutex;
  std::vector<std::pair<int, std::shared_ptr<const MasterReplyEncoder>>> months;  // The latest asked for last.
};

}  // namespace Vantle::Server
