/*
 * Runs the combo counter as a small state machine. Play stores the count, then opens a closed
 * counter or changes an open one, and Close hides it. Text and colours are painted from the stored
 * count by the animation handler, so the count has to be set before an animation starts.
 */
#include "battle/view/effects/skill_combo_count_effect.h"

#include <algorithm>

#include "base/format.h"
#include "battle/view/effects/effect_playback.h"
#include "battle/view/effects/gradient_label.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(LabelFontColor)
VANTLE_COMPONENT(SkillComboCountEffect)

void LabelFontColor::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_OPTIONAL(color, cornerColors);
}

void SkillComboCountEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(eController, eCountText, eComboFontColors);
}

void SkillComboCountEffect::Initialize() {
  mStatus = Status::Close;
  mComboCount = 0;
}

void SkillComboCountEffect::Play(int count) {
  mComboCount = count;
  if (mStatus == Status::Open) {
    Change();
  } else {
    Open();
  }
}

void SkillComboCountEffect::Open() {
  if (mComboCount < 1) return;
  // Painted before the animation starts, so that it does not begin with the old text. Change
  // leaves this to the animation's own call.
  OnCharacterAnimationHandler({});
  playEffect("Play", nullptr);
  mStatus = Status::Open;
}

void SkillComboCountEffect::Change() {
  if (mComboCount > 0) playEffect("Change", nullptr);
}

void SkillComboCountEffect::Close() {
  // An open counter closes whatever its count has become, or it would stay for good.
  if (mComboCount < 1 && mStatus != Status::Open) return;
  playEffect("Hide", {this, &SkillComboCountEffect::onCloseComplete});
  // Turns at once, so a Play during the hide goes through Open. The count stays until the hide has
  // ended.
  mStatus = Status::Close;
}

void SkillComboCountEffect::playEffect(std::string_view name, const Handler<>& callback) {
  eController->OnCharacterAnimationHandler = {this, &SkillComboCountEffect::OnCharacterAnimationHandler};
  StartEffect(eController, name, callback);
}

void SkillComboCountEffect::OnCharacterAnimationHandler(const std::string& /*name*/) {
  // The count itself is the index: with 5 entries, count 2 takes entry 2 and count 9 takes entry
  // 4. The list must not be empty.
  const auto& paint = eComboFontColors[std::clamp(mComboCount, 0, static_cast<int>(eComboFontColors.size()) - 1)];
  eCountText->Text = mComboCount > 0 ? Format("{0}COMBO", mComboCount) : "";
  eCountText->Color = paint->color;
  eCountText->CornerColors = paint->cornerColors;
}

void SkillComboCountEffect::onCloseComplete() {
  mComboCount = 0;
  eController->Stop();
  PutEffectAway(eController);
}

}  // namespace Vantle
