/*
 * Fills the lines that announce equipment skills and staggers their animations. The container's
 * Play pairs each skill with a line, switches that line on and hands it a delay that grows with
 * its index. A line sets its texts at once but starts its animation after the delay, then puts the
 * effect away and calls its handler. Just the last line in use carries the container's completion,
 * so the whole is reported when that line ends.
 */
#include "battle/view/effects/equipment_passive_skill_information_effect.h"

#include <algorithm>

#include "battle/view/effects/effect_playback.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"

namespace Vantle {

VANTLE_COMPONENT(PlayerPassiveSkillInfomation)
VANTLE_COMPONENT(EquipmentPassiveSkillInformationEffect)

void PlayerPassiveSkillInfomation::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(eController, eName, eDescription);
}

void PlayerPassiveSkillInfomation::Initilaize() {
  eController->Hide();
  OnCompleteHandler.Clear();
}

void PlayerPassiveSkillInfomation::Play(int index, const EquipmentPassiveSkillInformation& skill, float delay,
                                        const Handler<>& callback) {
  eName->Text = skill.SkillName;
  eDescription->Text = skill.Description;
  OnCompleteHandler = callback;
  Delay(delay, [this, index] {
    // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): the analyzer takes the lambda's captured this for null.
    StartEffect(eController, index % 2 == 0 ? "PlayRight" : "PlayLeft",
                {this, &PlayerPassiveSkillInfomation::OnComplete});
  });
}

void PlayerPassiveSkillInfomation::OnComplete() {
  PutEffectAway(eController);
  OnCompleteHandler();
}

void EquipmentPassiveSkillInformationEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(eSkillInformations);
}

void EquipmentPassiveSkillInformationEffect::Initilaize() {
  for (const auto& line : eSkillInformations) {
    line->Initilaize();
    line->SetActive(false);
  }
}

void EquipmentPassiveSkillInformationEffect::Play(
    const std::vector<std::shared_ptr<EquipmentPassiveSkillInformation>>& list) {
  const int count = static_cast<int>(std::min(list.size(), eSkillInformations.size()));
  // With nothing to show, no line would report back, so completion is called at once, inside this
  // call.
  if (count == 0) return onComplete();
  for (int i = 0; i < count; ++i) {
    Handler<> callback;
    if (i == count - 1) callback = {this, &EquipmentPassiveSkillInformationEffect::onComplete};
    eSkillInformations[i]->SetActive(true);
    // Three skills start after 0, 0.5 and 1 second and play right, left, right.
    eSkillInformations[i]->Play(i, *list[i], static_cast<float>(i) * DELAY_TIME, callback);
  }
}

}  // namespace Vantle
