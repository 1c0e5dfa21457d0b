/*
 * Shows the members of a team one by one: the container picks the member, and HomeCharacter fades
 * the picture in and lets it speak. SetParty builds the list, StartShowCharacter shows its first
 * entry, and SwitchCharacter moves on and wraps around. Both go through ShowCharacter, which keeps
 * the switch button disabled until the fade-in reports back. The greeting starts only when that
 * fade has ended.
 */
#include "outgame/home/home_character.h"

#include <utility>

#include "assets/bundles/asset_bundle_information.h"
#include "core/util/color_utility.h"
#include "data/master_repositories.h"
#include "domain/member/member_information.h"
#include "domain/organization/organization_information.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "engine/resources/resources.h"
#include "outgame/home/home_character_message.h"
#include "ui/widgets/character_stand_image.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

VANTLE_COMPONENT(HomeCharacter)
VANTLE_COMPONENT(HomeCharacterContainer)

void HomeCharacter::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(character, animator, button, fukidashi);
  BIND_ACTIONS(OnCharacterImageClick, OnStartTapAnimation, OnComplateTapAnimation);
}

void HomeCharacter::Initialize() { SetColor(ColorUtility::TransparentWite); }

void HomeCharacter::SetColor(Color color) { character->SetColor(color); }

void HomeCharacter::SetCharacter(int characterId) {
  if (const auto bundle = CharacterAssetBundleInformationRepository().FindByCharacterId(characterId)) {
    character->LoadImage(bundle->assetBundleId);
  } else {
    character->Clear();  // Else the member shown before would stand there with this one's greeting.
  }
  CharacterStandImageSettings::SetupHomeCharacter(character->GetImage());
  fukidashi->Set(characterId);
}

void HomeCharacter::SetShown(bool shown) {
  SetColor(shown ? Color::White : ColorUtility::TransparentWite);
  button->SetRaycastTarget(shown);
  // Idle replaces a jump that may be running, so the flag is cleared here instead of waiting for
  // OnComplateTapAnimation. If it stayed set, StartTapAnimatnion would ignore later taps.
  animator->Play(IDLE_ANIMATION_NAME);
  animationFlag = false;
  fukidashi->Hide();
}

void HomeCharacter::FadeIn(Handler<void()> callback) {
  animator->Rebind();
  animator->Play(IDLE_ANIMATION_NAME);
  // A jump that was cut short may have left the picture scaled.
  character->RestlocalScale();
  StartFade(1, std::move(callback), &HomeCharacter::OnCompleteCharacterFadeIn);
}

void HomeCharacter::FadeOut(Handler<void()> callback) {
  StartFade(0, std::move(callback), &HomeCharacter::OnCompleteCharacterFadeOut);
  EndMessage();
}

void HomeCharacter::StartFade(float alpha, Handler<void()> callback, void (HomeCharacter::*onEnd)()) {
  characterTween.Kill();
  // There is one handler for both directions, so a new fade drops the callback of the one it
  // replaces.
  FadeCompleteHandler = std::move(callback);
  characterTween = character->StartFade(alpha, CHARACTER_FADE_TIME).OnComplete({this, onEnd});
  // No taps during a fade. The end of a fade-in allows them again, while a fade-out leaves them
  // off.
  button->SetRaycastTarget(false);
}

void HomeCharacter::OnCompleteCharacterFadeIn() {
  button->SetRaycastTarget(true);
  PlayMessage();
  FadeCompleteHandler();
}

void HomeCharacter::PlayMessage() { fukidashi->Play(HomeCharacterMessage::StayTime); }

void HomeCharacter::EndMessage() { fukidashi->End(); }

void HomeCharacter::OnCharacterImageClick() {
  // A tap during typing only completes the text. The next one makes the member jump and asks for
  // another message.
  if (!fukidashi->IsMessagePlayEnd()) return fukidashi->Skip();
  StartTapAnimatnion();
  fukidashi->Change();
}

void HomeCharacter::StartTapAnimatnion() {
  // The flag is set by OnStartTapAnimation, not here. While it is set, a tap changes the message
  // without restarting the jump.
  if (!animationFlag) animator->Restart(TAP_ANIMATION_NAME);
}

void HomeCharacter::OnComplateTapAnimation() {
  animationFlag = false;
  character->RestlocalScale();
}

void HomeCharacterContainer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(switchButton, homeCharacter);
}

void HomeCharacterContainer::Initialize() {
  if (!std::exchange(isInitialize, true)) homeCharacter->Initialize();
}

void HomeCharacterContainer::SetParty(int partyNumber) {
  memberIdList.clear();
  const auto team = OrganizationInformationRepository().Find(partyNumber);
  // Orders count from 1. A missing team ends the loop before its size is read.
  for (int order = 1; team && order <= std::ssize(team->MemberOrganizationInformations); ++order) {
    const auto slot = team->GetMemberOrganizationInformation(order);
    const auto member = slot ? MemberInformationRepository().Find(slot->UserCharacterId) : nullptr;
    // Slots that are empty or whose member is unknown are left out, so the list can be shorter
    // than the team: five slots with the third empty give four ids.
    if (member && MasterCharacterRepository().Find(member->CharacterId)) memberIdList.push_back(member->CharacterId);
  }
  // This only disables. The button is enabled again by OnShowCharacterComplete, once a member has
  // appeared.
  if (MemberCount() < 2) switchButton->SetDisabled(true);
}

void HomeCharacterContainer::StartShowCharacter() {
  currentIndex = 0;
  // A team of no member that can be shown (all of them missing from the master) leaves the place empty.
  if (memberIdList.empty()) return homeCharacter->Hide();
  ShowCharacter(memberIdList.front(), {this, &HomeCharacterContainer::OnShowCharacterComplete});
}

void HomeCharacterContainer::SwitchCharacter() {
  constexpr int SwitchesBetweenReleases = 20;
  // One member has no other to switch to, and with none the next position would divide by zero.
  if (MemberCount() < 2) return;
  // With three members the index runs 0, 1, 2, 0.
  currentIndex = (currentIndex + 1) % MemberCount();
  ShowCharacter(memberIdList[currentIndex], {this, &HomeCharacterContainer::OnShowCharacterComplete});
  // The count returns to 0 on every 20th switch, and only then are unused resources unloaded.
  switchCount = (switchCount + 1) % SwitchesBetweenReleases;
  if (switchCount == 0) Resources::UnloadUnused();
}

void HomeCharacterContainer::ShowCharacter(int characterId, Handler<void()> callback) {
  switchButton->SetDisabled(true);
  homeCharacter->SetCharacter(characterId);
  // Makes the new picture transparent, so that the fade starts from nothing. It also ends a
  // message still being typed, which would make the balloon refuse the new greeting.
  homeCharacter->Hide();
  homeCharacter->FadeIn(std::move(callback));
}

void HomeCharacterContainer::OnShowCharacterComplete() { switchButton->SetDisabled(MemberCount() < 2); }

}  // namespace Vantle
