/*
 * Fills one grid card from a shared member payload and lends it a selection badge that belongs
 * elsewhere. SetParameter stores the payload and then refreshes the icon, labels and marks from
 * it, leaving the badge and the selectable state as they were. The badge is held together with its
 * former parent, so that ClearSelectIcon can hand it back.
 */
#include "ui/widgets/character_list_view_item.h"

#include "core/constants/game_color.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/member_label.h"
#include "ui/widgets/sprite_list_icons.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

VANTLE_COMPONENT(CharacterListViewItem)

void CharacterListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(icon, level, protectionIcon, rarityIcon, limitBreak, limitBreakIcon, skillUpIcon, memberLabel);
}

void CharacterListViewItem::SetParameter(std::shared_ptr<Vantle::MemberPayload> payload, const Ref<RectClip>& mask) {
  // Stored before Member() is called, because Member() dereferences this field.
  MemberPayload = std::move(payload);
  const MemberInformation& member = Member();
  UserCharacterId = member.UserCharacterId;
  icon->SetListMask(mask);
  icon->SetImage(member.CharacterId);
  memberLabel->SetLabels(MemberPayload->Organized, MemberPayload->Supported, member.IsNew);
  // Both marks go off with each new payload, so a caller that wants them shown has to ask after
  // SetParameter.
  limitBreakAndskillUpIcon(false);
  ShowMemberLevel(*level, member);
  ShowLimitBreak(*limitBreak, member.LimitBreak);
  protectionIcon->SetActive(member.IsProtected);
  rarityIcon->SetImage(member.Rarity, member.RarityIconColorId);
}

void CharacterListViewItem::SetSelectable(bool value) {
  selectable = value;
  icon->SetImageColor(value ? Color::White : GameColor::NotSelectColor);
}

void CharacterListViewItem::SetSelectIcon(const Ref<Image>& badge) {
  // Given the badge it already holds, the card first returns it, so that the parent recorded below
  // is the real one and not this card.
  ClearSelectIcon();
  selectIcon = badge;
  selectIconParent = badge->GetNode()->Parent();
  badge->GetNode()->SetParent(GetNode());
  // Behind the card's labels, so that a picked card's NEW or team label stays whole inside the frame.
  if (memberLabel->GetNode()->Parent() == GetNode())
    badge->GetNode()->SetSiblingIndex(memberLabel->GetNode()->SiblingIndex());
  badge->SetEnabled(true);
  badge->SetActive(true);
}

void CharacterListViewItem::ClearSelectIcon() {
  // Emptying the field first makes a second call do nothing, as when Dispose follows Clear.
  const auto badge = std::exchange(selectIcon, nullptr);
  if (!badge) return;
  badge->GetNode()->SetParent(std::exchange(selectIconParent, nullptr));
  badge->SetActive(false);
}

void CharacterListViewItem::limitBreakAndskillUpIcon(bool shown) {
  limitBreakIcon->SetActive(shown);
  skillUpIcon->SetActive(shown);
}

void CharacterListViewItem::Dispose() {
  // The borrowed badge has to leave this node before the base class disposes of the card.
  ClearSelectIcon();
  icon->Clear();
  ListViewItemBase::Dispose();
}

}  // namespace Vantle
