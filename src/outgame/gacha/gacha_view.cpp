/*
 * Moves between the pages of a scout group by drag or arrow, with the title turning alongside.
 * Pages sit inside gachaViewContent, and just one neighbour is placed beside the selected page
 * before the content slides by SlideWidth. When the slide ends, OnViewContentChange makes the
 * neighbour the selected page and sets the content back to its origin. The flags istouch,
 * dragEnable and dragStarted, together with InSlide, keep drags and slides from overlapping.
 * CreateChilden must fill the group table before ChangeGroup can select from it.
 */
#include "outgame/gacha/gacha_view.h"

#include <cmath>

#include "engine/layout/binder.h"
#include "engine/layout/template.h"
#include "engine/widgets/image.h"
#include "outgame/gacha/pick_up_member.h"

namespace Vantle {

VANTLE_COMPONENT(GachaTitle)
VANTLE_COMPONENT(GachaViewContent)
VANTLE_COMPONENT(GachaView)

void GachaTitle::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(titles, titleCenter, titleLeft, titleRight);
}

void GachaTitle::SetRotation(float degrees) { titles->EulerAngles.z = degrees; }

// Sets the rotation to 0 and the new sprite in the centre in one go, so the image that turned into
// place seems to stay there. A turn still under way is killed, or it would go on rotating the new
// title.
void GachaTitle::SetCurrentTitleImage(SpritePtr texture) {
  turn.Kill();
  SetRotation(0);
  titleCenter->Sprite = std::move(texture);
}

void GachaTitle::SetLeftTitleImage(SpritePtr texture) { titleLeft->Sprite = std::move(texture); }

void GachaTitle::SetRightTitleImage(SpritePtr texture) { titleRight->Sprite = std::move(texture); }

void GachaTitle::TurnTo(float degrees, float duration, const Ref<Image>& arriving) {
  turn.Kill();
  // The sprite is read when the turn ends, so a texture that arrives during the turn is still
  // used. The Ref is captured by value because the parameter is a reference that may be gone by
  // then.
  turn = Animate(titles).Rotate({0, 0, degrees}, duration).OnComplete([this, arriving] {
    SetCurrentTitleImage(arriving->Sprite);
  });
}

void GachaViewContent::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(gachaTitle);
}

void GachaViewContent::SetDefaultPosition() {
  tween.Kill();
  GetNode()->AnchoredPosition = {};
  dragEnable = dragStarted = false;
  istouch = true;
}

void GachaViewContent::OnInitializePotentialDrag(const PointerEvent& event) {
  // istouch is false from the first movement of a drag, or the press of an arrow, until the slide
  // has ended, so no new drag starts in between.
  if (!istouch) return;
  dragStartX = GetNode()->WorldPosition().x;
  dragX = event.Position.x;
  dragEnable = true;
}

void GachaViewContent::OnDrag(const PointerEvent& event) {
  // dragX advances even when the drag is ignored, so step is the distance since the last event and
  // can't build up into a jump.
  const float step = event.Position.x - std::exchange(dragX, event.Position.x);
  if (!dragEnable || InSlide()) return;
  const bool wasLeft = IsLeft();
  GetNode()->AnchoredPosition.x += step;
  // The first movement takes the else branch and has the neighbour placed. Later ones turn the
  // title, and call for the other neighbour when the drag crosses to the other side.
  if (std::exchange(dragStarted, true)) {
    gachaTitle->SetRotation(GetMoveDistanceValue() * -GachaTitle::PageAngle);
    if (IsLeft() != wasLeft) OnMoveDirectionChangeHandler();
  } else {
    istouch = false;
    OnMoveStartHandler();
  }

  const float moved = GetNode()->WorldPosition().x - dragStartX;
  if (std::abs(moved) < FlickDistance) return;
  // The flick is decided, so further movement is ignored and OnEndDrag won't pull the page back to
  // the centre.
  dragEnable = false;
  moved < 0 ? SlideLeft() : SlideRight();
}

void GachaViewContent::OnEndDrag(const PointerEvent& /*event*/) {
  dragStarted = false;
  if (dragEnable && !InSlide()) SlideCenter();
}

void GachaViewContent::SlideLeft() {
  SlideTo(-SlideWidth);
  gachaTitle->StartLeftRotation(SlideTime);
}

void GachaViewContent::SlideRight() {
  SlideTo(SlideWidth);
  gachaTitle->StartRightRotation(SlideTime);
}

void GachaViewContent::SlideCenter() {
  dragEnable = false;
  SlideTo(0);
  gachaTitle->StartCenterRotation(SlideTime);
}

void GachaViewContent::SlideTo(float x) {
  // A target of 0 is the spring back to the same page, so x != 0 tells OnSlideComplete whether the
  // page changed.
  tween = Animate().MoveAnchoredX(x, SlideTime).OnComplete([this, x] { OnSlideComplete(x != 0); });
}

void GachaViewContent::OnSlideComplete(bool changedPage) {
  // Emptied before OnChangeHandler, which leads to SetDefaultPosition and its tween.Kill().
  tween = {};
  dragStarted = false;
  if (changedPage) OnChangeHandler();
  istouch = true;
}

void GachaView::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(gachaViewContent, listViewItemPrefab, rightArrowButton, leftArrowButton);
  BIND_PEERS(gachaTitle, pickUpMember);
}

void GachaView::Initialize() {
  gachaViewContent->OnChangeHandler = {this, &GachaView::OnViewContentChange};
  gachaViewContent->OnMoveDirectionChangeHandler = {this, &GachaView::OnMoveDirectionChange};
  // The start of a drag and a change of its direction need the same work, so they share one
  // handler.
  gachaViewContent->OnMoveStartHandler = gachaViewContent->OnMoveDirectionChangeHandler;
}

void GachaView::CreateChilden(const SharedList<GachaPageInformation>& pages) {
  Clear();
  for (const auto& page : pages) CreateChild(page);
}

void GachaView::CreateChild(const std::shared_ptr<GachaPageInformation>& page) {
  const auto item = listViewItemPrefab->Instantiate<GachaViewItem>(gachaViewContent->GetNode());
  item->SetParameter(page);
  item->Hide();
  gachaViewItemGroupTable[page->PageGroupType].push_back(item);
}

void GachaView::Clear() {
  for (const auto& group : gachaViewItemGroupTable) {
    for (const auto& item : group.second) item->Dispose();
  }
  gachaViewItemGroupTable.clear();
  gachaViewItems.clear();
}

void GachaView::LoadAllTitle() {
  for (const auto& group : gachaViewItemGroupTable) {
    for (const auto& item : group.second) item->LoadTitleImage();
  }
}

void GachaView::ChangeGroup(GachaPageGroupType group) {
  if (selectItem) selectItem->Hide();
  if (const auto beside = std::exchange(nextPageItem, nullptr)) beside->Hide();
  // at() throws for a group without pages. A group enters the table together with its first item,
  // so front() below has something to return.
  gachaViewItems = gachaViewItemGroupTable.at(group);
  selectIndex = 0;
  selectItem = gachaViewItems.front();
  selectItem->SetPositionX(0);  // A drag that sprang back may have left it at the side.
  selectItem->Show();
  gachaViewContent->SetDefaultPosition();
  gachaViewContent->SetEnabled(PageCount() > 1);
  leftArrowButton->SetActive(PageCount() > 1);
  rightArrowButton->SetActive(PageCount() > 1);
}

void GachaView::ChangePrev() {
  // A press during a slide would swap nextPageItem while it is still moving in.
  if (gachaViewContent->InSlide()) return;
  gachaViewContent->istouch = false;
  SetNextPageViewItem(true);
  gachaViewContent->SlideLeft();
}

void GachaView::ChangeNext() {
  if (gachaViewContent->InSlide()) return;
  gachaViewContent->istouch = false;
  SetNextPageViewItem(false);
  gachaViewContent->SlideRight();
}

// isLeft is the way the content moves, not the side the page comes from. Moving left, the
// neighbour waits at +SlideWidth, so once the content stands at -SlideWidth it appears at 0.
void GachaView::SetNextPageViewItem(bool isLeft) {
  // After a drag that sprang back, the earlier neighbour is still showing at its side.
  if (nextPageItem) nextPageItem->Hide();
  nextInxex = isLeft ? GetNextIndex(selectIndex) : GetPrevIndex(selectIndex);
  nextPageItem = gachaViewItems.at(nextInxex);
  nextPageItem->SetPositionX(isLeft ? GachaViewContent::SlideWidth : -GachaViewContent::SlideWidth);
  nextPageItem->Show();
  isLeft ? gachaTitle->SetRightTitleImage(nextPageItem->TitleTexture())
         : gachaTitle->SetLeftTitleImage(nextPageItem->TitleTexture());
}

void GachaView::OnViewContentChange() {
  selectItem->Hide();
  selectItem = std::exchange(nextPageItem, nullptr);
  selectIndex = nextInxex;
  // The item goes from the side to 0 and SetDefaultPosition takes the content back to 0 as well.
  // The two shifts cancel out, so the page doesn't move on the screen.
  selectItem->SetPositionX(0);
  if (selectIndex == 0) pickUpMember->Show(PickUpMember::State::premiumScout);
  if (selectIndex == 1) pickUpMember->Show(PickUpMember::State::eventScout);
  gachaViewContent->SetDefaultPosition();
  // Comes last, so that listeners find the new selection in place.
  OnChangeGachaPageHandler();
}

}  // namespace Vantle
