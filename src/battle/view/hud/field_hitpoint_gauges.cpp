/*
 * Ties small gauges to characters and gimmicks by id, then places and fills them. The shared
 * character operations reach the bar, node and icons through Current(): a plain gauge answers with
 * itself, an enemy gauge with one of its four variants, so the variant has to be chosen before the
 * rest is used. A gauge that holds no id counts as free, and its Show does nothing. Binding fills
 * the bar at once, while later changes may be animated.
 */
#include "battle/view/hud/field_hitpoint_gauges.h"

#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/board/puzzle_utility.h"
#include "core/constants/in_game_constant.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"

namespace Vantle {

VANTLE_COMPONENT(CharacterHitpointGauge)
VANTLE_COMPONENT(EnemyHitpointGauge)
VANTLE_COMPONENT(GimmickHitpointGauge)

int FieldCharacterGauge::Id() { return Current().id; }

float FieldCharacterGauge::Value() { return Current().bar.Value(); }

bool FieldCharacterGauge::IsMax() { return Current().bar.IsMax(); }

void FieldCharacterGauge::SetValue(float value, bool animation) { Current().bar.Set(value, animation); }

void FieldCharacterGauge::SubtractValue(float value, bool animation) { Current().bar.Subtract(value, animation); }

void FieldCharacterGauge::AddValue(float value, bool animation) { Current().bar.Add(value, animation); }

void FieldCharacterGauge::SetPosition(PuzzleBoardPoint position, Size size) {
  SetPosition(HudPositionOf(position, size));
}

void FieldCharacterGauge::SetPosition(Vec3 position) { Current().GetNode()->SetWorldPosition(position.XY()); }

CharacterStatusIcons& FieldCharacterGauge::StatusIcons() { return *Current().statusIcons; }

void CharacterHitpointGauge::Bind(Binder& bind) {
  FieldCharacterGauge::Bind(bind);
  bar.Bind(bind);
  BIND_FIELDS(attributeSprites, GaugeWidth, FrameWidth, frame, attributeIcon, statusIcons);
}

// Resetting the bar forgets its ratio, so the next SetValue takes effect even if it equals the old
// one. Hiding is left to the caller.
void CharacterHitpointGauge::Initilaize() {
  statusIcons->Initilaize();
  bar.Reset();
  id = FreeId;
}

void CharacterHitpointGauge::SetCharacter(const CharacterPtr& character) {
  if (!character) {
    // Null frees the gauge and empties it, but does not hide it.
    id = FreeId;
    SetValue(0, false);
    HideChangeStatus();
    return;
  }
  id = character->Id;
  SetPosition(character->Position, character->Size);
  SetValue(character->Hitpoint.Percentage(), false);
  attributeIcon->Sprite = SpriteFor(attributeSprites, character->Attribute);
  // Copied first, because the strip shows the lists as they are when ShowChangeStatus is called.
  SetChangeStatusData(character);
  ShowChangeStatus();
}

void CharacterHitpointGauge::Show() {
  if (id >= 0) SetActive(true);
}

void CharacterHitpointGauge::SetSize(Size characterSize) {
  const auto width = static_cast<float>(characterSize.Width);
  bar.SetWidth(GaugeWidth * width);
  frame->GetNode()->SetWidth(FrameWidth * width - (FrameWidth - GaugeWidth));
}

void EnemyHitpointGauge::Bind(Binder& bind) {
  FieldCharacterGauge::Bind(bind);
  BIND_FIELDS(gauges);
}

void EnemyHitpointGauge::Initilaize() {
  for (const auto& variant : gauges) {
    variant->Initilaize();
    variant->Hide();
  }
}

void EnemyHitpointGauge::SetCharacter(const CharacterPtr& character) {
  if (!character) return;
  // A boss two squares wide or more takes BossSize2, index 3; an ordinary enemy one square wide
  // takes EnemySize1, index 0. The type is set before Current() is called, which picks the variant
  // by it.
  const bool isWide = character->Size.Width >= 2;
  if (character->Boss) {
    type = isWide ? GaugeType::BossSize2 : GaugeType::BossSize1;
  } else {
    type = isWide ? GaugeType::EnemySize2 : GaugeType::EnemySize1;
  }
  Current().SetActive(true);
  Current().SetCharacter(character);
}

void EnemyHitpointGauge::Show() {
  Current().Show();
  if (Id() >= 0) SetActive(true);
}

void EnemyHitpointGauge::Hide() {
  Current().Hide();
  SetActive(false);
}

void GimmickHitpointGauge::Bind(Binder& bind) {
  Component::Bind(bind);
  bar.Bind(bind);
  BIND_FIELDS(content, frame);
}

void GimmickHitpointGauge::Initilaize() {
  bar.Reset();
  GimmickId = 0;
  Hide();
}

void GimmickHitpointGauge::SetGimmick(const GimmickPtr& gimmick) {
  // Id 0 marks the gauge as free, so Show will pass it over and AddParameter may give it away
  // later.
  if (!gimmick || gimmick->AttackerTargetTypeId == InGameConstant::ATTACK_TARGET_TYPE_ID_NONE) {
    GimmickId = 0;
    SetValue(0, false);
    return;
  }
  GimmickId = gimmick->Id;
  SetPosition(gimmick->Position, gimmick->Size);
  SetSize(gimmick->Size);
  SetValue(gimmick->Hitpoint.Percentage(), false);
}

void GimmickHitpointGauge::Show() {
  if (GimmickId != 0) SetActive(true);
}

void GimmickHitpointGauge::SetPosition(PuzzleBoardPoint position, Size size) {
  GetNode()->SetWorldPosition(HudPositionOf(position, size));
}

void GimmickHitpointGauge::SetSize(Size size) {
  const auto width = static_cast<float>(size.Width);
  // Two squares give a bar of 132 and a frame of 152.
  bar.SetWidth(GAUGE_WiDTH * width);
  frame->GetNode()->SetWidth(FRAME_WiDTH * width);
  // Down to the footprint's bottom row.
  content->SetLocalY(static_cast<float>(PuzzleUtility::RowToY(1, size.Height)));
}

}  // namespace Vantle
