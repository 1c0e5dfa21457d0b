/*
 * Drives the animators of a skill's rail and combo counter by restarting named states.
 */
#include "battle/view/hud/skill_button_parts.h"

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"

namespace Vantle {

void SkillRail::Open() {
  animator->SetActive(true);
  animator->Restart("Play");
  status = RailStatus::Play;
}

void SkillRail::Close() {
  // Only an open rail plays its closing animation, so repeated calls do not restart it.
  if (status != RailStatus::Play) return;
  animator->Restart("Hide");
  status = RailStatus::Hide;
}

bool SkillComboCounter::Show(const SpritePtr& picture) {
  // A null picture is assigned too, which clears the former one.
  for (const auto& image : images) image->Sprite = picture;
  if (picture) animator->Restart("Play");
  return picture != nullptr;
}

void SkillComboCounter::Close() {
  if (!animator->IsInState("Hide")) animator->Restart("Close");
}

}  // namespace Vantle
