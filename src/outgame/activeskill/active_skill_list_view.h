// The rows of active skills and the list of them.
#pragma once

#include <memory>

#include "domain/shared/shared_list.h"
#include "ui/framework/list_view_base.h"

namespace Vantle {

class AttributeIconLarge;
class Label;
struct PlayerActiveSkillInformation;

class ActiveSkillListViewItem : public ListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  // Null clears the row.
  void SetParameter(const std::shared_ptr<PlayerActiveSkillInformation>& skill);

  std::shared_ptr<PlayerActiveSkillInformation> SkillInformation;

 private:
  Ref<Label> skillName;
  Ref<Label> skillLevel;
  Ref<Label> blockCount;
  Ref<Label> description;
  Ref<AttributeIconLarge> attributeIcon;
};

class ActiveSkillListView : public ListViewBase {
 public:
  void Bind(Binder& bind) override;
  void CreateChildren(const SharedList<PlayerActiveSkillInformation>& skills);

 private:
  Ref<Label> message;
};

// The selected team's skill, above the list of the others.
class CurrentActiveSkill : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initialize() {}
  void SetParameter(const std::shared_ptr<PlayerActiveSkillInformation>& skill) { item->SetParameter(skill); }

 private:
  Ref<ActiveSkillListViewItem> item;
};

}  // namespace Vantle
