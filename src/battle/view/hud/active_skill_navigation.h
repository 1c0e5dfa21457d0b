// The tutorial's arrow on the skill button that is to be flicked.
#pragma once

#include "battle/view/hud/hud_types.h"

namespace Vantle {

class InGameFooter;

class ActiveSkillNavigation : public Component {
 public:
  void Bind(Binder& bind) override;
  // 0 is the player's skill, 1 the equipment's, and the member slots follow from 2.
  void Show(int index);
  void Hide() { eContent->SetActive(false); }

 private:
  Ref<Node> eContent;
  Ref<InGameFooter> eFooter;
  Ref<Node> eArrow;
};

}  // namespace Vantle
