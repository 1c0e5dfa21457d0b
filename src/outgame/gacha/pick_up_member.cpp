/*
 * Rotates the pick-up characters of a page through two icons, one in view and one waiting to the
 * right. Show fills both icons and starts a chain of delayed steps, in which each step schedules
 * the next: Move1, ResetCharaPos1, Move2, ResetCharaPos2, and Move1 again. Only one step is
 * pending at a time, in InvokeTween, so killing or pausing the tweens stops the whole chain. A tap
 * on an icon opens the character's detail scene.
 */
#include "outgame/gacha/pick_up_member.h"

#include "assets/bundles/typed_asset_bundles.h"
#include "assets/sound/sound_play_manager.h"
#include "domain/gacha/gacha_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "services/member/character_detail_services.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {
namespace {

constexpr float PickUpLongPressTime = 1;
constexpr float PickUpStepTime = 3;
constexpr float PickUpMoveTime = 1;
constexpr float PickUpWaitingX = 400;

}  // namespace

VANTLE_COMPONENT(PickUpCharacterIcon)
VANTLE_COMPONENT(PickUpMemberItem)
VANTLE_COMPONENT(PickUpMember)

void PickUpCharacterIcon::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(image, emptyImage);
}

void PickUpCharacterIcon::LoadImage(int characterId) {
  if (characterId > 0)
    PickUpCharacterIconAssetBundle().LoadIconSync(characterId, {this, &PickUpCharacterIcon::ShowSprite});
}

void PickUpCharacterIcon::ShowSprite(const SpritePtr& sprite) {
  image->Sprite = sprite;
  image->SetEnabled(sprite != nullptr);
}

void PickUpCharacterIcon::Clear() { ShowSprite(nullptr); }

void PickUpCharacterIcon::OnPointerDown(const PointerEvent& /*event*/) {
  // The press counts as long once this wait runs out. A release before that cancels it and counts
  // as a tap.
  longPressWait = DelayReal(PickUpLongPressTime, [this] { LongPress(); });
}

void PickUpCharacterIcon::OnPointerUp(const PointerEvent& /*event*/) {
  if (!longPressWait) return;
  ClearLongPressWait();
  OnPointerUpHandler();
}

void PickUpMemberItem::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(icon);
}

void PickUpMemberItem::SetParameter(int characterId) {
  pickUpMemberId = characterId;
  icon->OnPointerUpHandler = {this, &PickUpMemberItem::OnItemIconClick};
  // LoadImage does nothing for the id 0, so without this the former face would stay.
  icon->Clear();
  icon->LoadImage(characterId);
}

void PickUpMemberItem::OnItemIconClick() const {
  SoundPlayManager::PlaySEClickEnter1Button();
  // The character and the mode are handed over before the change of scene that uses them.
  SetDetailCharacterGachaService().Set(pickUpMemberId);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Result));
  SubSceneManager::Instance()->Change<CharacterDetailScene>();
}

void PickUpMember::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(gachaScene, icon1, icon2);
}

void PickUpMember::Show(State state) {
  // A step still pending from the former page would otherwise go on beside the new chain.
  TweenKill();
  characterIds.clear();
  for (const auto& pickup : GachaPagePickupInformationRepository().FindGachaPageId(static_cast<int>(state))) {
    characterIds.push_back(pickup->CharacterId);
  }
  PickUpMemberNumber = 0;
  Requeue(icon1);
  Requeue(icon2);
  icon1->GetNode()->SetLocalPosition({0, 0});
  // A single pick-up member has no one to change places with: it stays in view, and nothing scrolls it away to
  // bring the same face back.
  if (characterIds.size() > 1) Schedule(&PickUpMember::Move1);
}

void PickUpMember::Move1() {
  // The reset comes 3 seconds after the scroll begins, thus 2 after it ends, and the next scroll 3
  // seconds later. After the first, each character therefore rests in view for 5 seconds.
  Scroll(icon1, icon2);
  Schedule(&PickUpMember::ResetCharaPos1);
}

void PickUpMember::ResetCharaPos1() {
  Requeue(icon1);
  Schedule(&PickUpMember::Move2);
}

void PickUpMember::Move2() {
  Scroll(icon2, icon1);
  Schedule(&PickUpMember::ResetCharaPos2);
}

void PickUpMember::ResetCharaPos2() {
  Requeue(icon2);
  Schedule(&PickUpMember::Move1);
}

void PickUpMember::Scroll(const Ref<PickUpMemberItem>& leaving, const Ref<PickUpMemberItem>& entering) {
  // Both cover 400 units in the same time, so the icons stay 400 apart.
  tween1 = Animate(leaving).MoveLocalX(-PickUpWaitingX, PickUpMoveTime);
  tween2 = Animate(entering).MoveLocalX(0, PickUpMoveTime);
}

void PickUpMember::Requeue(const Ref<PickUpMemberItem>& icon) {
  // Called only for an icon out of view, or before Show puts icon1 in place, so the jump to the
  // right and the new face go unseen.
  icon->GetNode()->SetLocalPosition({PickUpWaitingX, 0});
  icon->SetParameter(NextCharacterId());
}

// Both icons are filled this way from the start, so a page with one pick-up member never reads a second entry that
// it does not have, and a page with none shows no one.
int PickUpMember::NextCharacterId() {
  if (characterIds.empty()) return 0;
  // The number only grows until Show resets it, and the remainder wraps it. With the ids 7, 8 and
  // 9, icon1 starts with 7 and icon2 with 8, then icon1 gets 9 and icon2 gets 7.
  return characterIds[PickUpMemberNumber++ % characterIds.size()];
}

void PickUpMember::Schedule(void (PickUpMember::*step)()) {
  InvokeTween = DelayReal(PickUpStepTime, {this, step});
  // A chain started or continued while the scene is hidden waits for TweenPlay. The moves call
  // Scroll before Schedule, so their new scrolls are paused as well.
  if (!gachaScene->IsActiveInHierarchy()) TweenPause();
}

void PickUpMember::TweenPlay() {
  for (const Tween& tween : {InvokeTween, tween1, tween2}) tween.Play();
}

void PickUpMember::TweenPause() {
  for (const Tween& tween : {InvokeTween, tween1, tween2}) tween.Pause();
}

void PickUpMember::TweenKill() {
  for (const Tween& tween : {InvokeTween, tween1, tween2}) tween.Kill();
}

}  // namespace Vantle
