/*
 * Plays the awakening's show as a small state machine that GoToNextStatus moves one step at a
 * time. Play stores the payload, hides header and footer, loads the pictures and starts the intro.
 * The end of the intro, or a tap during it, leads through SkipIntro and SkipSuccess to the panel,
 * and a tap on the panel runs Hide, which restores the bars and returns to the previous page.
 * Since the status only ever advances by one, each step relies on being entered from the right
 * one.
 */
#include "outgame/member/awakening_effect.h"

#include "assets/bundles/kinds/character_asset_bundles.h"
#include "assets/sound/sound_manager.h"
#include "base/log.h"
#include "core/anim/animator_utility.h"
#include "domain/member/awakening.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "outgame/member/awakening_information.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"

namespace Vantle {

namespace {

constexpr const char* IntroState = "Intro";
constexpr const char* SuccessState = "Success";

const char* NameOf(AwakeningEffect::Status status) {
  switch (status) {
    case AwakeningEffect::Status::Stop: return "Stop";
    case AwakeningEffect::Status::Loading: return "Loading";
    case AwakeningEffect::Status::PlayingIntro: return "PlayingIntro";
    case AwakeningEffect::Status::PlayingSuccess: return "PlayingSuccess";
    case AwakeningEffect::Status::Parameter: return "Parameter";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

void ShowOnAll(const std::vector<Ref<Image>>& images, const std::shared_ptr<const Sprite>& sprite) {
  for (const auto& image : images) image->Sprite = sprite;
}

}  // namespace

VANTLE_COMPONENT(AwakeningEffect)

void AwakeningEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(memberAwakeningInformation, hitArea, animator);
  BIND_FIELDS(effectTargets.baseCharacter, effectTargets.aftetCharacter, effectTargets.silhouette);
}

void AwakeningEffect::GoToNextStatus() {
  const Status before = currentStatus;
  // Relies on the statuses being numbered from 1 to statusLength without gaps. Stop gives 1 % 5 +
  // 1 = 2, Loading; Parameter gives 5 % 5 + 1 = 1, Stop again.
  currentStatus = static_cast<Status>(static_cast<int>(currentStatus) % statusLength + 1);
  Log::Info("{0} -> {1}", NameOf(before), NameOf(currentStatus));
}

// Expects the status to be Stop: this first step then reaches Loading, the one status from which
// StartAnimation moves on to PlayingIntro.
void AwakeningEffect::Play(std::shared_ptr<AwakeningResultPayload> payload) {
  GoToNextStatus();
  // Kept in the field because the voice and the panel need it after this call has returned.
  awakeningResultPayload = std::move(payload);
  if (const auto header = CommonHeader::GetInstance()) header->Hide();
  HomeFooter::Instance()->Hide();
  hitArea->SetActive(true);

  const int afterCharacterId = awakeningResultPayload->AfterMember->MemberInformation->CharacterId;
  CharacterAssetBundle pictures;
  pictures.LoadStandImageSync(awakeningResultPayload->BeforeCharacterId,
                              {this, [this](auto sprite) { ShowOnAll(effectTargets.baseCharacter, sprite); }});
  pictures.LoadStandImageSync(afterCharacterId,
                              {this, [this](auto sprite) { ShowOnAll(effectTargets.aftetCharacter, sprite); }});
  // Without a silhouette the show still goes on, or the page would wait for it for ever.
  bool started = false;
  // The callback writes to a local by reference, so it has to run before this call returns.
  pictures.LoadSilhouetteImageSync(afterCharacterId, {this, [this, &started](auto sprite) {
                                                        ShowOnAll(effectTargets.silhouette, sprite);
                                                        started = true;
                                                        StartAnimation();
                                                      }});
  // Skipped when the callback has started the show, since a second start would replay the intro.
  if (!started) StartAnimation();
}

void AwakeningEffect::StartAnimation() {
  animator->SetActive(true);
  const float length = AnimatorUtility::Play(animator, IntroState);
  // Drops a wait left from an earlier start, so that only the newest intro reports its end.
  animationWait.Kill();
  animationWait = DelayReal(length, [this] { OnIntroComplete(); });
  if (currentStatus == Status::Loading) GoToNextStatus();
}

void AwakeningEffect::OnIntroComplete() {
  // The status test ignores an end that comes after a tap has already moved the show on.
  if (currentStatus == Status::PlayingIntro) SkipIntro();
}

void AwakeningEffect::SkipIntro() {
  animationWait.Kill();
  animationWait = {};
  AnimatorUtility::Play(animator, SuccessState);
  if (const auto sound = SoundManager::GetInstance()) {
    sound->PlayVoice(SoundData::Type::OutGame, awakeningResultPayload->AfterMember->MemberInformation->CharacterId,
                     SuccessVoiceId);
  }
  GoToNextStatus();
  // Goes on in the same call: the status runs from PlayingIntro through PlayingSuccess to
  // Parameter, and the panel opens while the success animation starts.
  SkipSuccess();
}

void AwakeningEffect::SkipSuccess() {
  animationWait.Kill();
  animationWait = {};
  GoToNextStatus();
  memberAwakeningInformation->Show(*awakeningResultPayload);
}

void AwakeningEffect::OnPointerDown(const PointerEvent& /*event*/) {
  switch (currentStatus) {
    case Status::PlayingIntro: return SkipIntro();
    case Status::PlayingSuccess: return SkipSuccess();
    case Status::Parameter: return Hide();
    // Taps in Stop and Loading have no effect.
    default: return;
  }
}

void AwakeningEffect::Hide() {
  memberAwakeningInformation->Hide();
  animator->SetActive(false);
  hitArea->SetActive(false);
  // Completes the cycle from Parameter back to Stop, ready for the next Play.
  GoToNextStatus();
  if (const auto header = CommonHeader::GetInstance()) header->Show();
  HomeFooter::Instance()->Show();
  SubSceneManager::Instance()->Return();
}

}  // namespace Vantle
