// The carousel of one group's scout pages: a strip of banners under a wheel of titles. The pages wrap around.
#pragma once

#include <map>

#include "engine/input/pointer.h"
#include "outgame/gacha/gacha_view_item.h"

namespace Vantle {

class PickUpMember;

// Three titles, a third of a turn apart.
class GachaTitle : public Component {
 public:
  static constexpr float PageAngle = 120;

  void Bind(Binder& bind) override;
  void SetRotation(float degrees);
  void SetCurrentTitleImage(SpritePtr texture);
  void SetLeftTitleImage(SpritePtr texture);
  void SetRightTitleImage(SpritePtr texture);
  void StartCenterRotation(float duration) { TurnTo(0, duration, titleCenter); }
  void StartLeftRotation(float duration) { TurnTo(PageAngle, duration, titleRight); }
  void StartRightRotation(float duration) { TurnTo(-PageAngle, duration, titleLeft); }

 private:
  void TurnTo(float degrees, float duration, const Ref<Image>& arriving);

  Ref<Node> titles;
  Ref<Image> titleCenter;
  Ref<Image> titleLeft;
  Ref<Image> titleRight;
  Tween turn;
};

// The strip. It follows the finger, and slides on by itself once it is far enough out.
class GachaViewContent : public Component, public DragHandler {
 public:
  static constexpr float SlideTime = 0.3f;
  static constexpr float SlideWidth = 820;
  static constexpr float FlickDistance = 200;

  Handler<void()> OnMoveStartHandler;
  Handler<void()> OnMoveDirectionChangeHandler;
  Handler<void()> OnChangeHandler;
  bool istouch = true;  // A new touch may take hold of it.

  void Bind(Binder& bind) override;
  bool IsLeft() const { return GetNode()->AnchoredPosition.x < 0; }
  bool InSlide() const { return tween.IsActive(); }
  float GetMoveDistanceValue() const { return GetNode()->WorldPosition().x / SlideWidth; }
  // Also ends a slide or a drag, without a change of page.
  void SetDefaultPosition();
  void SlideLeft();
  void SlideRight();
  void SlideCenter();

  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void SlideTo(float x);
  void OnSlideComplete(bool changedPage);

  Ref<GachaTitle> gachaTitle;
  float dragStartX = 0;  // Of the strip.
  float dragX = 0;       // Of the finger.
  bool dragEnable = false;
  bool dragStarted = false;
  Tween tween;
};

class GachaView : public Component {
 public:
  Handler<void()> OnChangeGachaPageHandler;

  void Bind(Binder& bind) override;
  void Initialize();
  void CreateChilden(const SharedList<GachaPageInformation>& pages);
  void CreateChild(const std::shared_ptr<GachaPageInformation>& page);
  void Clear();
  void LoadAllTitle();
  // Shows the group's first page.
  void ChangeGroup(GachaPageGroupType group);
  Ref<GachaViewItem> SelectItem() const { return selectItem; }

  // These are named for the way that the strip moves: the first brings in the following page, from the right.
  void ChangePrev();
  void ChangeNext();

 private:
  int PageCount() const { return static_cast<int>(gachaViewItems.size()); }
  int GetNextIndex(int index) const { return (index + 1) % PageCount(); }
  int GetPrevIndex(int index) const { return (index + PageCount() - 1) % PageCount(); }
  void SetNextPageViewItem(bool isLeft);
  void OnMoveDirectionChange() { SetNextPageViewItem(gachaViewContent->IsLeft()); }
  void OnViewContentChange();

  Ref<GachaViewContent> gachaViewContent;
  TemplatePtr listViewItemPrefab;
  Ref<GachaTitle> gachaTitle;
  Ref<PickUpMember> pickUpMember;
  Ref<Node> rightArrowButton;
  Ref<Node> leftArrowButton;
  std::map<GachaPageGroupType, std::vector<Ref<GachaViewItem>>> gachaViewItemGroupTable;
  std::vector<Ref<GachaViewItem>> gachaViewItems;
  int selectIndex = 0;
  int nextInxex = 0;
  Ref<GachaViewItem> selectItem;
  Ref<GachaViewItem> nextPageItem;  // Beside the shown page during a move.
};

}  // namespace Vantle
