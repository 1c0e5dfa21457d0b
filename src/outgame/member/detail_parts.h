// What the detail pages of a member and of the protagonist are both made of.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "domain/characteristic/player_characteristic.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

class AttributeIcon;
class CanvasGroup;
struct ActiveSkillInformationBase;
struct ChargeSkillInformationBase;

// A block over the picture that slides aside and fades, so that the picture can be seen alone.
class SlidingDetailPanel : public Component {
 public:
  static constexpr float AnimationTime = 0.2f;
  static constexpr float ShowPoxitionX = 0;

  void Bind(Binder& bind) override;
  void Show(bool animation);
  void Hide();

 private:
  Tween SlideTo(float x, float alpha);

  Ref<CanvasGroup> canvasGroup;
  float HidePoxitionX = 0;
  Tween slide;
};

// Holds the picture, and enlarges it while it has the page to itself.
class DetailFigureFrame : public Component {
 public:
  void Bind(Binder& bind) override;
  void Place(bool isWhole, float seconds);

 private:
  Vec2 bustupPosition, wholePosition;
  float bustupScale = 1, wholeScale = 1;
  Tween move;
};

// Puts the second charge skill's tab, or its content, at `place` when there are two such skills and last otherwise.
// Tabs and contents both go through this, and so keep matching indices.
template <class List>
void PlaceSecondChargeSkill(List& list, const typename List::value_type& second, int chargeSkillCount, int place) {
  std::erase(list, second);
  list.insert(chargeSkillCount >= 2 ? list.begin() + std::min<std::ptrdiff_t>(place, std::ssize(list)) : list.end(),
              second);
}

// Tabs of which the second charge skill's shows only when it is needed.
class DetailTabGroup : public RadioButtonGroup {
 public:
  void Bind(Binder& bind) override;
  void SetChargeSkillTabCount(int count);

 protected:
  explicit DetailTabGroup(int secondChargeSkillIndex) : secondChargeSkillIndex(secondChargeSkillIndex) {}

 private:
  int secondChargeSkillIndex;
  Ref<RadioButton> chargeSkillTab1;
  Ref<RadioButton> chargeSkillTab2;
  // Of the first charge skill's tab.
  std::string oneSkillCaption;
  std::string twoSkillCaption;
};

class DetailTabContent : public Component {
 public:
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
};

class ActiveSkillTabContent : public DetailTabContent {
 public:
  void Bind(Binder& bind) override;
  // Null clears it.
  void SetInformation(const ActiveSkillInformationBase* skill);
  void Clear();

 protected:
  virtual const char* NeedPowerFormat() const;

 private:
  Ref<Label> skillName;
  Ref<Label> skillLevel;
  Ref<Label> blockCount;
  Ref<Label> description;
  Ref<AttributeIcon> attributeIcon;
};

class ChargeSkillTabContent : public DetailTabContent {
 public:
  void Bind(Binder& bind) override;
  void SetInformation(const ChargeSkillInformationBase& skill);
  void Clear();

 private:
  Ref<Label> skillName;
  Ref<Label> chargeCount;
  Ref<Label> description;
  Ref<AttributeIcon> attributeIcon;
};

// The protagonist's charge skills: as many as those of no suit, and shown in the suit of the equipment. A team
// without equipment, or with equipment of no suit, shows none.
int ChargeSkillCountOf(const PlayerCharacteristic& characteristic);
PlayerCharacteristic::ChargeSkills ChargeSkillsOf(const PlayerCharacteristic& characteristic, Attribute attribute);

// Shows a list of one or two charge skills; any other leaves both contents empty.
template <class Skill>
void ShowChargeSkills(const std::vector<std::shared_ptr<Skill>>& skills, ChargeSkillTabContent& first,
                      ChargeSkillTabContent& second) {
  first.Clear();
  second.Clear();
  if (skills.empty() || skills.size() > 2) return;
  first.SetInformation(*skills[0]);
  if (skills.size() == 2) second.SetInformation(*skills[1]);
}

}  // namespace Vantle
