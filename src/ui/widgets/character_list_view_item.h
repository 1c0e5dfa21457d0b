// The card of one member in a grid.
#pragma once

#include <memory>

#include "domain/member/member_payloads.h"
#include "ui/framework/list_view_item_base.h"

namespace Vantle {

class CharacterIcon;
class Image;
class Label;
class MemberLabel;
class RarityIcon;
class RectClip;

class CharacterListViewItem : public ListViewItemBase {
 public:
  int UserCharacterId = 0;
  std::shared_ptr<Vantle::MemberPayload> MemberPayload;

  void Bind(Binder& bind) override;
  void SetParameter(std::shared_ptr<Vantle::MemberPayload> payload, const Ref<RectClip>& mask);
  const MemberInformation& Member() const { return Deref(Deref(MemberPayload).MemberInformation); }
  Ref<Vantle::CharacterIcon> CharacterIcon() const { return icon; }

  bool Selectable() const { return selectable; }
  // Greys the icon of a card that cannot be picked.
  void SetSelectable(bool value);

  // The badge is only borrowed: clearing it puts it back where it came from.
  Ref<Image> SelectIcon() const { return selectIcon; }
  void SetSelectIcon(const Ref<Image>& badge);
  void ClearSelectIcon();
  void Clear() { ClearSelectIcon(); }

  // The marks of a training material that would raise the limit break and the skill.
  void limitBreakAndskillUpIcon(bool shown);
  void Dispose() override;

 private:
  Ref<Vantle::CharacterIcon> icon;
  Ref<Label> level;
  Ref<Node> protectionIcon;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> limitBreak;
  Ref<Node> limitBreakIcon;
  Ref<Node> skillUpIcon;
  Ref<MemberLabel> memberLabel;
  Ref<Image> selectIcon;
  Ref<Node> selectIconParent;
  bool selectable = true;
};

}  // namespace Vantle
