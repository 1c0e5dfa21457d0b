// Leads through the sheets: all campaigns and then the calendars, with a white curtain between them.
#pragma once

#include <memory>

#include "ui/framework/payload_renderer.h"

namespace Vantle {

class DailyLoginBonusContent;
class LoginBonusContent;
class LoginBonusContentBase;
class LoginBonusScreen;
class WhiteoutCurtain;
struct LoginBonusInformation;
struct LoginBonusInformationBase;
struct LoginBonusInformationPayload;

class LoginBonusInformationPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(std::shared_ptr<LoginBonusInformationPayload> bonuses);

 private:
  // Null after the last.
  std::shared_ptr<LoginBonusInformationBase> GetNextInformation() const;
  // Needs a currentInformation that is not null; both callers come here only after that check.
  void ShowLoginBonusContent();
  void ShowCampaign(const LoginBonusInformation& campaign);
  void AwaitTap();
  void OnReceiveEffectComplete();
  void OnWhiteOutComplete();
  void OnWhiteInComplete();

  Ref<WhiteoutCurtain> whiteoutCurtain;
  Ref<LoginBonusContent> loginBonusContent;
  Ref<DailyLoginBonusContent> dailyLoginBonusContent;
  Ref<LoginBonusScreen> loginBonusScreen;
  std::shared_ptr<LoginBonusInformationPayload> payload;
  // Counts the campaigns already received. Calendars are reached only when it equals the number of
  // campaigns.
  size_t loginBonusIndex = 0;
  size_t dailyLoginBonusIndex = 0;
  // Runs ahead of `current` during a change: from the end of the receive effect until the curtain
  // has closed, it is already the next sheet's, while `current` is still the old sheet.
  std::shared_ptr<LoginBonusInformationBase> currentInformation;
  Ref<LoginBonusContentBase> current;
};

}  // namespace Vantle
