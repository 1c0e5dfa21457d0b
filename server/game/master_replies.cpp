#include "server/game/master_replies.h"

#include <algorithm>

#include "base/moments.h"

#include "server/game/game_data.h"

namespace Vantle::Server {

std::string MasterReplies::BodyAt(DateTime now) { return Month(now)->Encode(now.ToString()); }

std::shared_ptr<const MasterReplyEncoder> MasterReplies::Month(DateTime now) {
  const int month = GameData::DailyBonusDayId(now) / 100;
  const std::lock_guard lock(mutex);
  const auto found = std::ranges::find(months, month, &decltype(months)::value_type::first);
  if (found != months.end()) {
    std::rotate(found, found + 1, months.end());
    return months.back().second;
  }
  // Under the lock: a second download of a new month waits for this encoding rather than making the same one.
  auto encoder = std::make_shared<const MasterReplyEncoder>(game.MasterAt(now));
  Moments::Note("the server has packed the month's master");
  if (months.size() == MostMonths) months.erase(months.begin());
  months.emplace_back(month, encoder);
  return encoder;
}

}  // namespace Vantle::Server
