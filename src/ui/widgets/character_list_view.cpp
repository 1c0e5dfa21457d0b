/*
 * Builds the grid of member cards and keeps track of which are picked. itemTable finds a card by
 * user character id, selectedItems from the base class holds the picks in order, and
 * selectedBaseCharacter marks the one that is the base. Picks and unpicks pass through SelectItem
 * and DeselectItem, which keep the icons in step with that order. The conditions read in Bind
 * decide which cards may be picked and how many.
 */
#include "ui/widgets/character_list_view.h"

#include <algorithm>

#include "base/format.h"
#include "core/constants/game_constant.h"
#include "engine/layout/binder.h"
#include "engine/widgets/layout_group.h"
#include "ui/widgets/card_grid_height.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/recommended_materials.h"

namespace Vantle {

namespace {

// Level, limit break, luck and active skill must all be at their maximum. A member without an
// active skill has nothing to grow there, so the other three decide.
bool IsFullyMaximized(const MemberInformation& member) {
  const bool skillCanGrow = member.ActiveSkill && !member.ActiveSkill->IsMaxLevel();
  return member.IsMaxLevel() && member.IsMaxLimitBreak() && member.IsMaxLuck() && !skillCanGrow;
}

}  // namespace

VANTLE_COMPONENT(CharacterListView)

void CharacterListView::Bind(Binder& bind) {
  ListViewBase::Bind(bind);
  BIND_FIELDS(gridLayoutGroup, baseIcon, selectNumberIcons);
  BIND_OPTIONAL(removeButton);
  bind.Field("count", selectableCondition.count);
  bind.Field("baseSelect", selectableCondition.baseSelect);
  bind.Field("displaySelectNumber", selectableCondition.displaySelectNumber);
  bind.Field("partyMember", selectableCondition.partyMember);
  bind.Field("notAwakening", selectableCondition.notAwakening);
  bind.Field("protectedMember", selectableCondition.protectedMember);
  bind.Field("maximizedMember", selectableCondition.maximizedMember);
  bind.Field("onlyNormal", selectableCondition.onlyNormal);
}

void CharacterListView::CreateChildlen(const SharedList<MemberPayload>& payloads) {
  Clear();
  for (const auto& payload : payloads) {
    const auto card = NewRow<CharacterListViewItem>();
    // SetParameter comes first, because the node's name and the table key below are read from the
    // card's UserCharacterId.
    card->SetParameter(payload, mask2D);
    card->GetNode()->Name = Format("CharacterListViewItem_{0}", card->UserCharacterId);
    card->SetSelectable(IsSelectable(*payload));
    itemTable[card->UserCharacterId] = card;
    AddChild(card);
  }
  // Done after the cards are added, so that the remove cell stands before them all.
  if (removeButton) removeButton->GetNode()->SetAsFirstSibling();
  UpdateContentHeight();
}

void CharacterListView::Clear() {
  itemTable.clear();
  ListViewBase::Clear();
}

void CharacterListView::UpdateContentHeight() {
  // The remove cell may push the last card into a row of its own, which must stay within reach.
  const int cellCount = AllListCount() + (removeButton && removeButton->GetNode()->IsActive() ? 1 : 0);
  // With 10 cards there are 2 rows; an active remove cell makes it 11 cells and 3 rows, so 3 * 130
  // = 390 plus two gaps.
  SetContentHeight(CardGridHeight(cellCount, ITEM_HEIGHT, gridLayoutGroup->Spacing.y));
}

void CharacterListView::SelectItem(const Item& item) {
  const auto card = item->GetComponent<CharacterListViewItem>();
  // A card already picked is ignored, so it cannot appear twice in the order or use up two
  // numbers.
  if (!card->Selectable() || IsSelectedItem(item)) return;
  // The base is settled before the limit and the numbers: the first pick gets the base icon and no
  // number. It still joins selectedItems below, so with a count of 20 there is room for 19 others.
  if (selectableCondition.baseSelect && !selectedBaseCharacter) {
    selectedBaseCharacter = card;
    card->SetSelectIcon(baseIcon);
  } else if (isMaxSelected()) {
    return;
  } else if (selectableCondition.displaySelectNumber) {
    // The card is not in selectedItems yet, so the number of earlier picks is its index: the first
    // card after the base gets index 0.
    ShowSelectNumber(*card, SelectedCards(true).size());
  }
  ListViewBase::SelectItem(item);
}

void CharacterListView::SetSelectItem(const Card& card) {
  if (card) SelectItem(card);
}

void CharacterListView::DeselectItem(const Item& item) {
  const auto card = item->GetComponent<CharacterListViewItem>();
  // The icon has to go now, since UpdateSelectNumberIcons reaches just the cards that are still
  // picked.
  card->ClearSelectIcon();
  // The other picks depend on the base, so they all go with it and no renumbering is needed.
  if (card == selectedBaseCharacter) return ClearSelectedItems();
  ListViewBase::DeselectItem(item);
  // Closes the gap in the numbers: when the second of three picks is removed, the third takes the
  // second icon.
  UpdateSelectNumberIcons();
}

void CharacterListView::ClearSelectedItems() {
  selectedBaseCharacter = nullptr;
  // Must run before the base class empties selectedItems, because the cards to clean are found
  // through that list.
  ClearSelectIcons();
  ListViewBase::ClearSelectedItems();
}

void CharacterListView::ClearSelectItemesExceptBase() {
  // SelectedCards returns a separate vector, so erasing from selectedItems inside the loop does
  // not disturb the iteration.
  for (const Card& card : SelectedCards(true)) {
    card->ClearSelectIcon();
    std::erase(selectedItems, Item(card));
  }
}

// Replaces the picks other than the base with the ones the filter proposes. Nothing happens while
// a required base is missing or when the limit is already reached, so a full selection is left
// alone. The proposals go through SelectItem, which still enforces the limit and whether a card is
// selectable.
void CharacterListView::BatchSelect() {
  if ((selectableCondition.baseSelect && !selectedBaseCharacter) || isMaxSelected()) return;
  ClearSelectItemesExceptBase();
  MemberTrainingRecomendedMaterialsFilterService filter;
  for (const Card& card : filter.Execute(selectedBaseCharacter, itemTable, selectableCondition.count)) SelectItem(card);
}

void CharacterListView::UpdateSelectNumberIcons() {
  if (!selectableCondition.displaySelectNumber) return;
  ClearSelectIcons();
  // ClearSelectIcons took the base's icon away too, so it is put back before the others are
  // numbered from index 0.
  if (selectedBaseCharacter) selectedBaseCharacter->SetSelectIcon(baseIcon);
  const std::vector<Card> cards = SelectedCards(true);
  for (size_t i = 0; i < cards.size(); ++i) ShowSelectNumber(*cards[i], i);
}

void CharacterListView::ShowSelectNumber(CharacterListViewItem& card, size_t index) const {
  // at() throws when the layout supplies too few icons. With numbers shown, a count of 20 needs 20
  // icons, or 19 when the first pick is the base.
  card.SetSelectIcon(selectNumberIcons.at(index));
}

void CharacterListView::ClearSelectIcons() {
  for (const Card& card : SelectedCards(false)) card->ClearSelectIcon();
}

// Keeps the order of selectedItems, on which the numbers and the returned ids rely. Without a base
// there is nothing to exclude, and both values of the flag give the same list.
std::vector<CharacterListView::Card> CharacterListView::SelectedCards(bool excludeBaseCharacter) const {
  std::vector<Card> cards;
  for (const Item& item : selectedItems) {
    const auto card = item->GetComponent<CharacterListViewItem>();
    if (!excludeBaseCharacter || card != selectedBaseCharacter) cards.push_back(card);
  }
  return cards;
}

int CharacterListView::GetBaseSelectUserCharacterId() const {
  return selectedBaseCharacter ? selectedBaseCharacter->UserCharacterId : 0;
}

std::vector<int> CharacterListView::GetSelectUserCharacterIds(bool excludeBaseCharacter) const {
  std::vector<int> ids;
  for (const Card& card : SelectedCards(excludeBaseCharacter)) ids.push_back(card->UserCharacterId);
  return ids;
}

void CharacterListView::RemoveSelectCharacters(bool excludeBaseCharacter) {
  // The ids are collected before the first removal, so the loop does not walk a list that
  // RemoveCharacter is changing.
  for (const int id : GetSelectUserCharacterIds(excludeBaseCharacter)) RemoveCharacter(id);
}

// An id without a card is ignored. The reference to the base is dropped along with its card, so
// that the next pick can become the base. The content height stays as it was until
// UpdateContentHeight is called.
void CharacterListView::RemoveCharacter(int userCharacterId) {
  const Card card = GetItem(userCharacterId);
  if (!card) return;
  if (card == selectedBaseCharacter) selectedBaseCharacter = nullptr;
  itemTable.Remove(userCharacterId);
  RemoveChild(card);
}

// Refreshes the base's card in place and does nothing without a base. The payload must be for the
// same member, because the card's key in itemTable is not changed.
void CharacterListView::UpdateBaseCharacter(std::shared_ptr<MemberPayload> payload) {
  if (selectedBaseCharacter) selectedBaseCharacter->SetParameter(std::move(payload), mask2D);
}

void CharacterListView::SetSelectableCondition(bool partyMember, bool protectedMember, bool maximizedMember,
                                               bool onlyNormal) {
  SetSelectablePartyMember(partyMember);
  SetSelectableProtectedMember(protectedMember);
  SetSelectableMaximizedMember(maximizedMember);
  SetSelectableOnlyNormalMember(onlyNormal);
}

void CharacterListView::UpdateSelectable() {
  for (const auto& [id, card] : itemTable) card->SetSelectable(IsSelectable(*card->MemberPayload));
}

int CharacterListView::CountSelectableItems() const {
  return static_cast<int>(std::count_if(itemTable.begin(), itemTable.end(), [this](const auto& entry) {
    return entry.second->Selectable() && entry.second != selectedBaseCharacter;
  }));
}

// A condition that is true lets its group through, and one that is false shuts it out: with
// partyMember false, an organized member cannot be picked. onlyNormal works the other way round
// and restricts when true. All five must pass, and the payload must carry its MemberInformation.
bool CharacterListView::IsSelectable(const MemberPayload& payload) const {
  const MemberInformation& member = Deref(payload.MemberInformation);
  const SelectableCondition& allows = selectableCondition;
  return (allows.partyMember || !payload.Organized) &&
         (allows.notAwakening || !member.AfterAwakeningCharacterIds.empty()) &&
         (allows.protectedMember || (!member.IsProtected && !payload.Supported)) &&
         (allows.maximizedMember || !IsFullyMaximized(member)) &&
         (!allows.onlyNormal || member.CharacterCategoryId == GameConstant::CHARACTER_CATEGORY_ID_NORMAL);
}

void CharacterListView::SetlimitBreakAndskillUpIcon(int bookNumber, int userCharacterId, bool flag) {
  for (const auto& [id, card] : itemTable) {
    // With the flag off, the two numbers are ignored. With it on, cards that do not match keep the
    // marks they have, so switch it off before marking another book number.
    if (!flag || (card->Member().BookNumber == bookNumber && id != userCharacterId))
      card->limitBreakAndskillUpIcon(flag);
  }
}

}  // namespace Vantle
