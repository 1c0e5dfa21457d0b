/*
 * Builds one row for each characteristic and decides whether it can be tapped. A row is filled
 * first, then put in the list, then locked or unlocked from the master lock table and the stored
 * lock information. After rows are added, the list walks CharacteristicLocks from its first entry
 * and opens the unlock notice that is due. Closing a notice saves it, and the success of that save
 * moves the walk one entry on, so the notices appear one at a time.
 */
#include "outgame/characteristic/characteristic_list_view.h"

#include <array>

#include "base/format.h"
#include "core/anim/tween_utility.h"
#include "core/constants/function_id_constant.h"
#include "core/constants/game_constant.h"
#include "core/texts/equipment.h"
#include "core/texts/units.h"
#include "data/master_repositories.h"
#include "domain/functionlock/function_lock_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "services/functionlock/save_function_unlock_service.h"
#include "ui/popups/unlock_popup.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {
namespace {

// Ties a characteristic to the function that opens it and to the text of its notice. The position
// in the array matters too, because StartUnlockChain uses its step as the index.
struct CharacteristicLock {
  CharacteristicType Type;
  int FunctionId;
  const char* Notice;
};

// Soldier is never locked. The notices come in this order.
const std::array CharacteristicLocks{
    CharacteristicLock{CharacteristicType::Sniper, FunctionIdConstant::FUNCTION_ID_RELEASE_OCCUPATION_SNIPER,
                       GameString::UnLockSniper},
    CharacteristicLock{CharacteristicType::Engineer, FunctionIdConstant::FUNCTION_ID_RELEASE_OCCUPATION_ENGINEER,
                       GameString::UnLockEngineer},
    CharacteristicLock{CharacteristicType::Command, FunctionIdConstant::FUNCTION_ID_RELEASE_OCCUPATION_COMMANDO,
                       GameString::UnLockCommondo},
};

// Null means that the type has no lock at all, and callers must test for it. Otherwise the pointer
// leads into the constant array, so it stays valid and needs no release.
const CharacteristicLock* LockOf(CharacteristicType type) {
  for (const auto& lock : CharacteristicLocks) {
    if (lock.Type == type) return &lock;
  }
  return nullptr;
}

}  // namespace

VANTLE_COMPONENT(CharacteristicListViewItem)
VANTLE_COMPONENT(CharacteristicListView)
VANTLE_COMPONENT(CurrentCharacteristic)

void CharacteristicListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(characteristicIcon, characteristicName, rank, effectiveName, effectiveTail, lockKey, releaseLevel, mask);
  BIND_OPTIONAL(detailButton);
  BIND_ACTIONS(OnDetailButtonClick);
}

// Can be called again on a row in use. The texts are replaced, but the lock state is kept.
void CharacteristicListViewItem::SetParameter(const std::shared_ptr<CharacteristicPayload>& payload) {
  Characteristic = payload;
  const PlayerCharacteristic& characteristic =
      Deref(Deref(payload, "the characteristic to show").Characteristic, "the characteristic to show");
  characteristicIcon->SetImage(characteristic.Type);
  characteristicName->Text = characteristic.Name;
  rank->Text = Format(GameString::RankFormat, characteristic.Rank);
  effectiveName->Text = payload->EffectiveCharacteristicName;
  // The tail follows the effective name, so it is blanked along with an empty name instead of
  // standing alone.
  effectiveTail->Text = payload->EffectiveCharacteristicName.empty() ? "" : GameString::EffectiveCharacteristicTail;
  // A locked row keeps its key, level and mask when it gets new data. Only Lock and UnLock change
  // the flag itself.
  if (!locked) {
    lockKey->SetActive(false);
    releaseLevel->SetActive(false);
    mask->SetActive(false);
  }
}

// Sets the flag that the click handlers test, as well as the visible parts.
void CharacteristicListViewItem::Lock(int levelNumber) {
  locked = true;
  lockKey->SetActive(true);
  releaseLevel->SetActive(true);
  mask->SetActive(true);
  // The button is bound as optional, so a layout may leave it out.
  if (detailButton) detailButton->SetActive(false);
  releaseLevel->Text = Format(GameString::UnLockLevelLabel, levelNumber);
  // Locking twice would otherwise leave two blinks running on the same label.
  blink.Kill();
  blink = TweenUtility::Blink(releaseLevel, -1);
}

void CharacteristicListViewItem::UnLock() {
  locked = false;
  lockKey->SetActive(false);
  releaseLevel->SetActive(false);
  mask->SetActive(false);
  if (detailButton) detailButton->SetActive(true);
  blink.Kill();
}

void CharacteristicListViewItem::OnDetailButtonClick() {
  if (!locked) OnClickHandler(this);
}

// Taps on a locked row end here and do not reach the base class, so the list is not told of them.
void CharacteristicListViewItem::OnPointerClick(const PointerEvent& event) {
  if (!locked) ListViewItemBase::OnPointerClick(event);
}

void CharacteristicListViewItem::OnPointerDown(const PointerEvent& event) {
  if (!locked) ListViewItemBase::OnPointerDown(event);
}

// The blink is only paused while the row is disabled, so it resumes here. A row without a blink
// has nothing to play.
void CharacteristicListViewItem::OnEnable() {
  ListViewItemBase::OnEnable();
  if (blink) blink.Play();
}

void CharacteristicListViewItem::OnDisable() {
  ListViewItemBase::OnDisable();
  if (blink) blink.Pause();
}

// Replaces all rows. The index -1 appends, which keeps the order of the payloads, and the notices
// start once, after the last row is in place.
void CharacteristicListView::CreateChildren(const SharedList<CharacteristicPayload>& payloads) {
  Clear();
  for (const auto& payload : payloads) MakeItem(payload, -1);
  UpdateContentHeight();
  StartUnlockChain(0);
}

Ref<CharacteristicListViewItem> CharacteristicListView::CreateChild(
    const std::shared_ptr<CharacteristicPayload>& payload, int index) {
  const auto item = MakeItem(payload, index);
  UpdateContentHeight();
  // The walk starts from the first entry again with each added row. Entries already saved as
  // unlocked are passed over.
  StartUnlockChain(0);
  return item;
}

Ref<CharacteristicListViewItem> CharacteristicListView::MakeItem(const std::shared_ptr<CharacteristicPayload>& payload,
                                                                 int index) {
  const auto item = NewRow<CharacteristicListViewItem>();
  item->SetParameter(payload);
  AddChild(item, index);
  // Must come after SetParameter, because the lock is looked up by the type in the row's payload.
  ApplyFunctionLock(*item);
  return item;
}

void CharacteristicListView::ApplyFunctionLock(CharacteristicListViewItem& item) const {
  const auto* lock = LockOf(item.Characteristic->Characteristic->Type);
  if (!lock) return;
  // Locks first, using the level from the master table; the next line lifts the lock if the player
  // has an entry for the function. Without a master row the item is never locked here.
  if (const auto row = MasterFunctionLockRepository().FindByFunctionId(lock->FunctionId)) item.Lock(row->levelNumber);
  // The mere presence of an entry opens the row, whatever its status. A row can therefore be open
  // while its notice is still due.
  if (FunctionLockInformationRepository().Find(lock->FunctionId)) item.UnLock();
}

// Looks for the first notice due from this step on. For example, with Sniper unlocked and Engineer
// active, step 0 calls step 1, which opens the Engineer notice; step 2 follows after that save.
void CharacteristicListView::StartUnlockChain(int step) {
  // A notice that is still waiting for its save must not start the next one twice.
  if (const auto pending = saveFunctionUnlockService.lock()) pending->OnSuccessHandler = nullptr;
  // Ends the walk: with three entries, step 3 is the first one past the end.
  if (step >= std::ssize(CharacteristicLocks)) return;
  const CharacteristicLock& lock = CharacteristicLocks[step];
  const auto unlock = FunctionLockInformationRepository().Find(lock.FunctionId);
  // A function without an entry ends the walk, so later entries are not looked at either.
  if (!unlock) return;
  if (unlock->Status == GameConstant::FUNCTION_LOCK_STATUS_ACTIVE) {
    UnlockPopup::Open(unlock, lock.Notice, unlock->Id,
                      {this, [this, step](int id) { OnUnlockNoticeClosed(step, id); }});
  } else if (unlock->Status == GameConstant::FUNCTION_LOCK_STATUS_UNLOCKED) {
    StartUnlockChain(step + 1);
  }
}

void CharacteristicListView::OnUnlockNoticeClosed(int step, int id) {
  const auto service = std::make_shared<SaveFunctionUnlockService>();
  // The handler is set before Save, so that it is in place however soon the save succeeds.
  service->OnSuccessHandler = {this, [this, step] { StartUnlockChain(step + 1); }};
  // Only a weak pointer is kept. It lets StartUnlockChain detach the handler of a running save
  // without prolonging the life of the service.
  saveFunctionUnlockService = service;
  service->Save(id);
}

void CurrentCharacteristic::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(item);
}

}  // namespace Vantle
