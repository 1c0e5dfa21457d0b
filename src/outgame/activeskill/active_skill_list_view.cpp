/*
 * Shows active skills as list rows, each filled from one skill, with a message in place of the
 * rows when there are none. Bind must have connected the widgets before a row or the list is
 * filled, since both write to them unchecked.
 */
#include "outgame/activeskill/active_skill_list_view.h"

#include "base/format.h"
#include "core/texts/equipment.h"
#include "core/texts/units.h"
#include "domain/skill/skill_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

VANTLE_COMPONENT(ActiveSkillListViewItem)
VANTLE_COMPONENT(ActiveSkillListView)
VANTLE_COMPONENT(CurrentActiveSkill)

void ActiveSkillListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(skillName, skillLevel, blockCount, description, attributeIcon);
}

// A null skill is allowed and gives a blank row; SkillInformation is then null too, so readers
// must check it.
void ActiveSkillListViewItem::SetParameter(const std::shared_ptr<PlayerActiveSkillInformation>& skill) {
  SkillInformation = skill;
  if (!skill) {
    for (const auto& label : {skillName, skillLevel, blockCount, description}) label->Text.clear();
    attributeIcon->SetActive(false);
    return;
  }
  skillName->Text = skill->SkillName;
  skillLevel->Text = Format(GameString::LevelFormat, skill->Level);
  blockCount->Text = Format(GameString::BlockCountFormat, skill->NeedPower);
  description->Text = skill->Description;
  // Needed because an earlier null skill may have hidden the icon on this same row.
  attributeIcon->SetActive(true);
  attributeIcon->SetImage(skill->Attribute);
}

void ActiveSkillListView::Bind(Binder& bind) {
  ListViewBase::Bind(bind);
  BIND_FIELDS(message);
}

void ActiveSkillListView::CreateChildren(const SharedList<PlayerActiveSkillInformation>& skills) {
  // Drops the old rows first, so that calling this again replaces the list instead of adding to
  // it.
  Clear();
  for (const auto& skill : skills) {
    const auto row = NewRow<ActiveSkillListViewItem>();
    row->SetParameter(skill);
    AddChild(row);
  }
  message->Text = GameString::ActiveSkillSelectListEmptyMessage;
  // Depends on the number of entries, not on their content: a list holding one null skill shows a
  // blank row and no message.
  message->SetActive(skills.empty());
}

void CurrentActiveSkill::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(item);
}

}  // namespace Vantle
