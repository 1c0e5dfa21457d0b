/*
 * Wraps the gachas of a page for display and works out whether each can be drawn now. The button
 * factory looks up the left, center and right gacha of the page and passes those it finds through
 * one payload factory, so all three are judged against the same clock reading.
 */
#include "domain/gacha/gacha_payloads.h"

#include "core/constants/game_constant.h"

namespace Vantle {

GachaPayloadFactory::GachaPayloadFactory() : now(DateTime::Now()) {}

std::shared_ptr<GachaPayload> GachaPayloadFactory::Create(const std::shared_ptr<GachaInformation>& gacha) const {
  return Share(GachaPayload{gacha, IsExecutable(Deref(gacha, "the gacha to offer"))});
}

// A gacha outside the daily category passes without a look at the history. A daily one passes when
// it has no recorded draw or the last is at least 24 hours old.
bool GachaPayloadFactory::IsExecutable(const GachaInformation& gacha) const {
  if (gacha.CategoryId != GameConstant::GACHA_CATEGORY_ID_DAILY) return true;
  const auto lastDraw = GachaHistoryRepository().Find(gacha.GachaId);
  if (!lastDraw || lastDraw->Time.AddHours(24) <= now) return true;

  // Finds the latest reset. With the hour at 0, a draw at 23:50 is free again at 00:10, since it
  // lies before today's 00:00; a draw at 00:05 still blocks at 23:00.
  DateTime reset = DateTime::FromLocal(now.Year(), now.Month(), now.Day(), DaylyChangeHours);
  // Matters for a reset hour above 0: with 4, at 02:00 the reset in force is yesterday's 04:00.
  if (now < reset) reset = reset.AddDays(-1);
  return lastDraw->Time < reset;
}

std::shared_ptr<GachaButtonPayload> GachaButtonPayloadFactory::Create(const GachaPageInformation& page) const {
  const GachaPayloadFactory factory;
  const auto button = [&](int buttonId) {
    const auto gacha = GachaInformationRepository().FindByPageIdAndButtonId(page.Id, buttonId);
    return gacha ? factory.Create(gacha) : nullptr;
  };
  return Share(GachaButtonPayload{
      .LeftButtonGacha = button(GameConstant::GACHA_PAGE_BUTTON_ID_LEFT),
      .CenterButtonGacha = button(GameConstant::GACHA_PAGE_BUTTON_ID_CENTER),
      .RightButtonGacha = button(GameConstant::GACHA_PAGE_BUTTON_ID_RIGHT),
  });
}

}  // namespace Vantle
