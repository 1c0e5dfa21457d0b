/*
 * Plays drops that appear over a board cell and fly to their counter, using objects lent from a
 * fixed pool. The container's Initilaize has to run first, as it publishes the pool and gives each
 * object its way back. One of the ShowDrop methods then picks the effect, the counter and the
 * value, and Launch places the object and starts it. When the effect finishes, OnComplete hides
 * the object, reports the value and returns it to the pool.
 */
#include "battle/view/hud/drop_item_object.h"

#include <algorithm>

#include "base/log.h"
#include "base/static_store.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/view/hud/in_game_navigation.h"
#include "core/anim/effect_animation_controller.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr float DropLift = 30;  // For each step of the offset.

StaticStore<Ref<DropItemObjectContainer>> dropContainerInstance;

}  // namespace

VANTLE_COMPONENT(DropItemObject)
VANTLE_COMPONENT(DropItemObjectContainer)

void DropItemObject::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(eItemEffects, eCharacterEffects, eGoldEffect, itemCounter, characterCounter, goldCounter);
  BIND_ACTIONS(OnFlyToCounter);
}

void DropItemObject::SetContainer(const Ref<DropItemObjectContainer>& pool) { container = pool; }

void DropItemObject::ShowDropItem(int rarityIndex, PuzzleBoardPoint start, int offset, Size size, float delay) {
  value = rarityIndex;
  current = eItemEffects.at(static_cast<std::size_t>(rarityIndex));
  counter = itemCounter;
  Launch(start, offset, size, delay);
}

void DropItemObject::ShowDropCharacter(int rarityIndex, PuzzleBoardPoint start, int offset, Size size, float delay) {
  value = rarityIndex;
  current = eCharacterEffects.at(static_cast<std::size_t>(rarityIndex));
  counter = characterCounter;
  Launch(start, offset, size, delay);
}

void DropItemObject::ShowDropGold(int amount, PuzzleBoardPoint start, int offset, Size size, float delay) {
  // For gold the value is the amount, for the other drops the rarity index. OnCompleteHandler gets
  // the bare number, so its receiver has to know which kind was launched.
  value = amount;
  current = eGoldEffect;
  counter = goldCounter;
  Launch(start, offset, size, delay);
}

void DropItemObject::Launch(PuzzleBoardPoint start, int offset, Size size, float delay) {
  // An offset of 2 starts the drop 60 units higher, which keeps drops from the same cell apart.
  GetNode()->SetWorldPosition(HudPositionOf(start, size) + Vec3(0, static_cast<float>(offset) * DropLift));
  if (delay > 0) {
    Delay(delay, [this] { Play(); });
  } else {
    Play();
  }
}

void DropItemObject::Play() {
  InGameSound::PlaySe(InGameSound::SE_DROP_ITEM);
  SetActive(true);
  current->OnFinishHandler = {this, &DropItemObject::OnComplete};
  current->Show();
  current->Play("Play");
  GetNode()->SetAsLastSibling();
  // Gold asks for no navigation.
  if (current != eGoldEffect) InGameNavigation::Request(NavigationTimingType::GetDropItem);
}

void DropItemObject::OnFlyToCounter(float seconds) {
  flight = Animate().MoveWorld(counter, seconds).SetEase(Ease::InCubic);
}

void DropItemObject::OnComplete() {
  // The object will be lent again, and a flight still running would drag it away from its next
  // start.
  flight.Kill();
  current->OnFinishHandler = nullptr;
  current->Hide();
  SetActive(false);
  // Runs before the object is back in the pool, so a drop requested inside the handler cannot be
  // given this same object.
  OnCompleteHandler(value);
  container->SetUnusedObject(this);
}

Ref<DropItemObjectContainer> DropItemObjectContainer::Instance() { return *dropContainerInstance; }

void DropItemObjectContainer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(dropItemObjects);
}

void DropItemObjectContainer::Initilaize() {
  // The first container stays the shared one; a later one still sets up its own objects.
  if (!Instance()) *dropContainerInstance = this;
  for (const auto& object : dropItemObjects) {
    object->SetContainer(this);
    object->SetActive(false);
  }
  unusedList = dropItemObjects;
}

// Takes the object out of the pool until its OnComplete. The result is null when all are in
// flight, so the caller must check it.
Ref<DropItemObject> DropItemObjectContainer::GetUnusedDropItemObject() {
  if (unusedList.empty()) {
    Log::Error("未使用のDropItemObjectがありません　totalCount={0}", dropItemObjects.size());
    return nullptr;
  }
  auto object = unusedList.front();
  unusedList.erase(unusedList.begin());
  return object;
}

void DropItemObjectContainer::SetUnusedObject(const Ref<DropItemObject>& object) {
  // An object listed twice could be lent to two drops at once, and the second would overwrite the
  // first one's effect and value.
  if (std::find(unusedList.begin(), unusedList.end(), object) != unusedList.end()) {
    return Log::Warning("登録済みのDropItemObject: {0}", object->GetNode()->Name);
  }
  unusedList.push_back(object);
}

}  // namespace Vantle
