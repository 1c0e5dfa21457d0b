/*
 * Walks through the payload's sheets, one tap at a time. Render shows the first sheet and arms it;
 * when its receive effect ends, the next information is picked and the curtain closes. The sheets
 * change behind the closed curtain, and the new one is armed only once the curtain has opened
 * again. Each stage sets the handler for the next before it starts the effect that will call it.
 * After the last sheet the screen is hidden, which leads home.
 */
#include "outgame/reward/login_bonus_information_payload_renderer.h"

#include "assets/bundles/kinds/item_asset_bundles.h"
#include "assets/sound/sound_management_parameter.h"
#include "assets/sound/sound_manager.h"
#include "domain/reward/login_bonus_information.h"
#include "engine/layout/binder.h"
#include "outgame/reward/login_bonus_content.h"
#include "outgame/reward/login_bonus_screen.h"
#include "ui/framework/payload_renderer.h"
#include "ui/widgets/whiteout.h"

namespace Vantle {

namespace {
constexpr int NormalCampaignHostId = 1;
constexpr int EventCampaignHostId = 15;
constexpr int LoginBonusVoiceId = 5;
}  // namespace

VANTLE_COMPONENT(LoginBonusInformationPayloadRenderer)

void LoginBonusInformationPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(whiteoutCurtain, loginBonusContent, dailyLoginBonusContent, loginBonusScreen);
}

void LoginBonusInformationPayloadRenderer::Render(std::shared_ptr<LoginBonusInformationPayload> bonuses) {
  payload = std::move(bonuses);
  loginBonusIndex = dailyLoginBonusIndex = 0;
  currentInformation = GetNextInformation();
  // Without any bonus this hides the screen while its Display is still running; Display reads
  // isLeaving after this call for that very case.
  if (!currentInformation) return loginBonusScreen->Hide();
  ShowLoginBonusContent();
  AwaitTap();
}

std::shared_ptr<LoginBonusInformationBase> LoginBonusInformationPayloadRenderer::GetNextInformation() const {
  const auto& campaigns = payload->LoginBonusInformations;
  const auto& calendars = payload->DailyLoginBonusInformations;
  // With 2 campaigns and 1 calendar the index pair runs (0,0), (1,0), (2,0), and at (2,1) both
  // lists are used up.
  if (loginBonusIndex < campaigns.size()) return campaigns[loginBonusIndex];
  if (dailyLoginBonusIndex < calendars.size()) return calendars[dailyLoginBonusIndex];
  return nullptr;
}

void LoginBonusInformationPayloadRenderer::ShowLoginBonusContent() {
  if (current) current->Hide();
  // The run-time type chooses the sheet: a LoginBonusInformation is a campaign, and anything else
  // is drawn as a calendar.
  if (const auto* campaign = dynamic_cast<const LoginBonusInformation*>(currentInformation.get())) {
    ShowCampaign(*campaign);
    current = loginBonusContent;
  } else {
    dailyLoginBonusContent->CreateList(currentInformation->RewardInformations);
    current = dailyLoginBonusContent;
  }
  current->Show();
}

void LoginBonusInformationPayloadRenderer::ShowCampaign(const LoginBonusInformation& campaign) {
  const int hostId = campaign.Type == LoginBonusType::Nomal ? NormalCampaignHostId : EventCampaignHostId;
  SoundManager::GetInstance()->PlayVoice(SoundData::Type::OutGame, hostId, LoginBonusVoiceId);
  loginBonusContent->SetInformation(campaign);
  LoginBonusAssetBundle().LoadPrefabSync(campaign.AssetbundleId, {loginBonusContent, &LoginBonusContent::SetArtwork});
}

void LoginBonusInformationPayloadRenderer::AwaitTap() {
  current->OnReceiveEffectCompleteHandler = {this, &LoginBonusInformationPayloadRenderer::OnReceiveEffectComplete};
  current->EnableClickReceive();
}

void LoginBonusInformationPayloadRenderer::OnReceiveEffectComplete() {
  current->OnReceiveEffectCompleteHandler.Clear();
  // The sheet on show tells which list its information came from, so only that list's index moves
  // on. This has to come before GetNextInformation, or the same sheet would be shown again.
  ++(current.Get() == loginBonusContent.Get() ? loginBonusIndex : dailyLoginBonusIndex);
  currentInformation = GetNextInformation();
  if (!currentInformation) return loginBonusScreen->Hide();
  whiteoutCurtain->OnCompleteHandler = {this, &LoginBonusInformationPayloadRenderer::OnWhiteOutComplete};
  whiteoutCurtain->FadeOut();
}

void LoginBonusInformationPayloadRenderer::OnWhiteOutComplete() {
  // The curtain covers the page now, so the exchange of sheets is not seen. Taps stay off until
  // OnWhiteInComplete.
  ShowLoginBonusContent();
  whiteoutCurtain->OnCompleteHandler = {this, &LoginBonusInformationPayloadRenderer::OnWhiteInComplete};
  whiteoutCurtain->FadeIn();
}

void LoginBonusInformationPayloadRenderer::OnWhiteInComplete() {
  whiteoutCurtain->OnCompleteHandler.Clear();
  AwaitTap();
}

}  // namespace Vantle
