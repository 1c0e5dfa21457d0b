// What the four tabs of the member page share, the list tab, and the holder that switches among them.
#pragma once

#include <vector>

#include "ui/framework/screen_arguments.h"
#include "ui/widgets/character_list_view.h"

namespace Vantle {

class PossessionCount;

// Leaves for the detail page of one of the player's own members.
void OpenMemberDetail(int userCharacterId);

class MemberScreenContentBase : public Component {
 public:
  using Item = ListViewBase::Item;

  void Bind(Binder& bind) override;
  virtual void Initialize();
  virtual void Show();
  virtual void Hide() { SetActive(false); }
  virtual void BatchSelect() { characterListView->BatchSelect(); }
  virtual void ClearSelect();
  virtual void OnCharacterSelect(const Item& /*item*/) {}
  virtual void OnCharacterDeselect(const Item& /*item*/) {}
  virtual void OnClearSelectedItems() {}
  virtual void OnCharacterLongPress(const Item& item);
  // Picks that member's card, if the grid has one.
  virtual void SetSelectBaseCharacter(int userCharacterId);
  void UpdateSortList();

 protected:
  Ref<CharacterListView> characterListView;
  Ref<PossessionCount> memberCount;  // The page's own: the nearest in the scene.
  // Only on tabs that pick several members.
  Ref<ImageButton> batchSelectButton;
  Ref<ImageButton> selectClearButton;
  Ref<Node> boxMessage;  // Stands in for an empty grid.
  bool exceptNonAwakable = false;

 private:
  void Fill(const SharedList<MemberPayload>& members);
};

class MemberListContent : public MemberScreenContentBase {
 public:
  void OnCharacterSelect(const Item& item) override { OnCharacterLongPress(item); }
};

class MemberTabContents : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initialize();
  void Show(const MemberScreenArguments& arguments);
  void Change(int index);
  void HideTabContents();

  // These go to the tab that was shown last, if any.
  void UpdateSortResult();
  void BulkSelect();
  void ClearSelect();

  template <class T>
  Ref<T> Get() const {
    for (const auto& tab : tabContents) {
      if (auto* match = dynamic_cast<T*>(tab.Get())) return match;
    }
    return nullptr;
  }

 private:
  std::vector<Ref<MemberScreenContentBase>> tabContents;  // By MemberTabIndex.
  Ref<MemberScreenContentBase> currentContent;
};

}  // namespace Vantle
