// The scrolling grid of member cards, and the picking of a base and of numbered cards in it.
#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "ui/framework/list_view_base.h"
#include "ui/widgets/character_list_view_item.h"

namespace Vantle {

class GridLayout;
class ImageButton;

class CharacterListView : public ListViewBase {
 public:
  using Card = Ref<CharacterListViewItem>;

  static constexpr float ITEM_HEIGHT = 130;

  // A layout sets these as attributes of the same names.
  struct SelectableCondition {
    int count = 20;           // The most cards picked at once, the base included.
    bool baseSelect = false;  // The first card picked becomes the base.
    bool displaySelectNumber = true;
    // Who may be picked.
    bool partyMember = true;
    bool notAwakening = true;
    bool protectedMember = true;  // Covers the support member too.
    bool maximizedMember = true;
    bool onlyNormal = false;
  };

  void Bind(Binder& bind) override;

  void CreateChildlen(const SharedList<MemberPayload>& payloads);
  void Clear() override;
  // Empty when the member has no card.
  Card GetItem(int userCharacterId) const { return itemTable.Get(userCharacterId); }
  int AllListCount() const { return ChildCount(); }
  // Call it after removing cards.
  void UpdateContentHeight();

  // A pick beyond the limit, or of a card that is not selectable, is ignored.
  void SelectItem(const Item& item) override;
  void SetSelectItem(const Card& card);
  // Unpicking the base unpicks everything.
  void DeselectItem(const Item& item) override;
  void ClearSelectedItems() override;
  // Raises no event.
  void ClearSelectItemesExceptBase();
  void BatchSelect();
  void UpdateSelectNumberIcons();
  void ClearSelectIcons();

  bool isMaxSelected() const { return SelectedCount() >= selectableCondition.count; }
  // 0 without a base.
  int GetBaseSelectUserCharacterId() const;
  // In the order picked.
  std::vector<int> GetSelectUserCharacterIds(bool excludeBaseCharacter) const;

  void RemoveSelectCharacters(bool excludeBaseCharacter);
  void RemoveCharacter(int userCharacterId);
  void UpdateBaseCharacter(std::shared_ptr<MemberPayload> payload);

  // The cards follow at the next UpdateSelectable.
  void SetSelectableCondition(bool partyMember, bool protectedMember, bool maximizedMember, bool onlyNormal);
  void SetSelectablePartyMember(bool value) { selectableCondition.partyMember = value; }
  void SetSelectableProtectedMember(bool value) { selectableCondition.protectedMember = value; }
  void SetSelectableMaximizedMember(bool value) { selectableCondition.maximizedMember = value; }
  void SetSelectableOnlyNormalMember(bool value) { selectableCondition.onlyNormal = value; }
  void UpdateSelectable();
  // The base is not counted.
  int CountSelectableItems() const;
  bool IsSelectable(const MemberPayload& payload) const;

  // On: marks the other members of that book number. Off: takes every mark away.
  void SetlimitBreakAndskillUpIcon(int bookNumber, int userCharacterId, bool flag);

 private:
  std::vector<Card> SelectedCards(bool excludeBaseCharacter) const;
  void ShowSelectNumber(CharacterListViewItem& card, size_t index) const;

  Ref<GridLayout> gridLayoutGroup;
  Ref<ImageButton> removeButton;  // A cell that is no member, kept first.
  Ref<Image> baseIcon;
  std::vector<Ref<Image>> selectNumberIcons;
  SelectableCondition selectableCondition;
  OrderedMap<int, Card> itemTable;  // By user character id.
  Card selectedBaseCharacter;
};

}  // namespace Vantle
