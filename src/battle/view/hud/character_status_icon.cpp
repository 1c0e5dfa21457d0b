/*
 * Draws one status as a picture, a filter badge and a turn number. SetIcon only stores and
 * prepares these; Show then decides what is visible, so it has to come after SetIcon or Reset.
 */
#include "battle/view/hud/character_status_icon.h"

#include "battle/flow/resources/in_game_resource_container.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "ui/widgets/numeric_text.h"

namespace Vantle {

VANTLE_COMPONENT(CharacterStatusIcon)

void CharacterStatusIcon::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(icon, filterIcon, filterSprites);
  BIND_OPTIONAL(text);
}

void CharacterStatusIcon::Initilaize() {
  Hide();
  durationTurn = NoTurns;
}

void CharacterStatusIcon::Reset() {
  type = Type::MAX;
  durationTurn = NoTurns;
}

void CharacterStatusIcon::SetIcon(Type newType, int turns) {
  type = newType;
  durationTurn = turns;
  const int index = static_cast<int>(type);
  icon->Sprite = InGameResourceContainer::GetInstance()->GetStatusIcon(index);
  // The remainder is the filter: DefenceUpHeart is 11, and 11 % 9 = 2 picks the heart badge. From
  // Poison on there is no filter.
  filterIcon->Sprite = type < Type::Poison ? SpriteFor(filterSprites, index % FilterCount) : nullptr;
  if (text && durationTurn >= 0) text->SetNumber(durationTurn);
}

void CharacterStatusIcon::Show() {
  // After a Reset without a SetIcon the slot is empty, so the old picture must go.
  if (type == Type::MAX) return Hide();
  icon->SetActive(true);
  if (text) text->SetActive(durationTurn >= 0);
}

void CharacterStatusIcon::Hide() {
  icon->SetActive(false);
  if (text) text->SetActive(false);
}

CharacterStatusIcon::Type CharacterStatusIcon::ShownType() const { return icon->IsActive() ? type : Type::MAX; }

}  // namespace Vantle
