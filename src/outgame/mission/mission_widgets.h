// The small displays that the pages on the way to a battle share.
#pragma once

#include <string>
#include <vector>

#include "domain/mission/mission_area_information.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

class MissionAttributeItemImage : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetAttribute(bool state) { AttributeIcon->Sprite = state ? AttributeOn : Attributeoff; }

 private:
  Ref<Image> AttributeIcon;
  SpritePtr AttributeOn, Attributeoff;
};

// The suits to expect among the enemies.
class MissionAttributeItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetAttribute(const EnemyAttributes& enemies);

 private:
  Ref<MissionAttributeItemImage> SPADE, CLUBS, DIAMOND, HEART;
};

// The blinking status mark of a row. All three start hidden.
class MissionHintLabel : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowNew() { Blink(newLabel); }
  void ShowClear() { Blink(clearLabel); }
  void ShowComplete() { Blink(completeLabel); }

 private:
  void Blink(const Ref<CanvasGroup>& label);

  Ref<CanvasGroup> newLabel, clearLabel, completeLabel;
  float fadeInTime = 0.6f;
  float fadeOutTime = 0.6f;
};

struct AchievedIconImages {
  SpritePtr notAchieved, achieved;

  const SpritePtr& For(const MissionAreaInformation& area) const {
    return area.EvaluationStatus == MissionEvaluationStatus::Achieved ? achieved : notAchieved;
  }
};

// An area's extra goals, and the first of their rewards.
class MissionAreaEvaluationFrame : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const MissionAreaInformation& area);
  // An area with neither conditions nor a prize, such as the tutorial's, leaves the frame out.
  void Show() { content->SetActive(hasSomething); }
  void Hide() { content->SetActive(false); }

 private:
  Ref<Node> content;
  AchievedIconImages achievedIconImages;
  Ref<Image> achievedIcon;
  std::vector<Ref<Label>> conditions;
  Ref<ItemIcon> itemIcon;
  Ref<Label> itemCount;
  bool hasSomething = true;
};

// How often a row rewrites its remaining time, in seconds.
inline constexpr float RemainingTimeInterval = 60;

// Leaves out leading units that are 0. A time that has run out reads as 0 minutes.
std::string RemainingTimeText(double seconds);

void ShowMemberLevel(Label& label, int level, bool isMax);

}  // namespace Vantle
