/*
 * Draws one block from three pieces of state: its status, an animation state for each of its eight
 * connectors, and the list of directions the route uses. Selecting lights the block and opens the
 * link back to the previous cell; Connect opens the link onward and closes the connectors left
 * unused. Disconnect plays the closing first and returns the block to normal after a delay.
 * Selecting or connecting it again cancels that delay, or the late callback would put out a block
 * that is back on the route.
 */
#include "battle/view/field/field_block.h"

#include <algorithm>

#include "base/log.h"
#include "battle/rules/board/puzzle_block.h"
#include "core/anim/animator_utility.h"
#include "core/board/puzzle_constant.h"
#include "core/board/puzzle_utility.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"

namespace Vantle {
namespace {

// How long Disconnect lets its closing animations run before the block is set back to normal.
constexpr float DeselectSeconds = 0.5f;
constexpr float ReverseBlend = 0.1f;
// IsBlack compares the face with exactly this colour, so a face tinted in another way does not
// count as black.
constexpr Color ShadedFace{0.5f, 0.5f, 0.5f, 1};
constexpr Color PlainFace{1, 1, 1, 1};

constexpr FieldDirection ConnectorDirections[] = {
    FieldDirection::UpLeft, FieldDirection::Up,       FieldDirection::UpRight, FieldDirection::Left,
    FieldDirection::Right,  FieldDirection::DownLeft, FieldDirection::Down,    FieldDirection::DownRight};

// Directions are numbered clockwise from Up as 1, so the straight ones are odd and the slanting
// ones even: Right is 3, DownRight is 4.
bool IsSlanting(FieldDirection direction) { return static_cast<int>(direction) % 2 == 0; }

}  // namespace

VANTLE_COMPONENT(FieldBlockImageContainer)
VANTLE_COMPONENT(FieldBlock)

void FieldBlockImageContainer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(offImages, frameImages, centerImages);
}

std::optional<FieldBlockImageContainer::BlockImageSet> FieldBlockImageContainer::GetImageSet(
    Attribute attribute) const {
  const auto index = static_cast<size_t>(attribute);
  // An attribute without a picture gives nothing, and SetImage then keeps the pictures shown so
  // far. The frame and centre lists are read with at, which throws if they are shorter than this
  // one.
  if (index >= offImages.size()) return std::nullopt;
  return BlockImageSet{attribute, offImages[index], {frameImages.at(index), centerImages.at(index)}};
}

void FieldBlock::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(eOffImage, eOnCenterImage, eOnFrameImage, rootAnimator, centerAnimator, connectorTable);
}

// Resets the bookkeeping only. Pictures, faces and animators are set when the board gives the view
// a block.
void FieldBlock::Initialize() {
  status = FieldBlockStatus::None;
  animationStatusTable.fill(FieldBlockAnimationStatus::Close);
  connected.clear();
  closeConnectorDirections.clear();
}

bool FieldBlock::IsConnected(FieldDirection direction) const {
  return std::find(connected.begin(), connected.end(), direction) != connected.end();
}

bool FieldBlock::IsBlack() const { return eOffImage->Color == ShadedFace; }

void FieldBlock::SetAttribute(Vantle::Attribute attribute) {
  // Must be stored before ResetStay, which picks the pictures by it. A view that was the start
  // point becomes an ordinary block here too.
  Attribute = attribute;
  ResetStay();
}

void FieldBlock::SetImage(const std::optional<FieldBlockImageContainer::BlockImageSet>& set) {
  if (!set) return;
  eOffImage->Sprite = set->off;
  eOnCenterImage->Sprite = set->on.center;
  eOnFrameImage->Sprite = set->on.frame;
}

void FieldBlock::SetBlack(bool flag) { eOffImage->Color = flag ? ShadedFace : PlainFace; }

void FieldBlock::SetOn(bool on) {
  eOffImage->SetActive(!on);
  // Emptied before the loop, so that switching off puts every connector back to its start.
  // Switching on leaves the connected ones as they are.
  if (!on) connected.clear();
  // These connectors are shown afresh, so an earlier closing must not hide them.
  closeConnectorDirections.clear();
  centerAnimator->SetActive(on);
  for (const FieldDirection direction : ConnectorDirections) {
    connectorTable[SlotOf(direction)]->SetActive(on);
    if (IsConnected(direction)) continue;
    connectorTable[SlotOf(direction)]->Play("Start");
    animationStatusTable[SlotOf(direction)] = FieldBlockAnimationStatus::Close;
  }
}

void FieldBlock::SetLocalPosition() { SetMoveStartPosition(0); }

void FieldBlock::SetMoveStartPosition(int offsetY) {
  // A fall still running would go on pulling the node away from the place set here.
  fall.Kill();
  // Only the node is moved, not the stored cell. With cell (3,2) and an offset of -10 it is drawn
  // at row -8, and a later fall still ends at row 2.
  GetNode()->SetLocalPosition(PuzzleUtility::PointToVector3({Position().X, Position().Y + offsetY}));
}

void FieldBlock::FallIntoPlace(float seconds) {
  fall.Kill();
  fall = Animate().MoveLocal(PuzzleUtility::PointToVector3(Position()), seconds);
}

void FieldBlock::Show() {
  // Clearing the status first gets past the check for Stay in SetNormal.
  status = FieldBlockStatus::None;
  SetNormal();
}

void FieldBlock::SetNormal() {
  if (status == FieldBlockStatus::Stay) {
    // The start point stays lit, but a route that was dropped must not leave its first link behind.
    for (const FieldDirection direction : std::exchange(connected, {})) CloseConnector(direction);
    return;
  }
  status = FieldBlockStatus::Nomal;
  SetBlack(false);
  SetOn(false);
  rootAnimator->Play("Off");
}

void FieldBlock::SetSelected(std::optional<PuzzleBoardPoint> before) {
  disconnect.Kill();
  SetOn(true);
  rootAnimator->Play("On");
  // The start point is only lit: it has no link back, and it must keep its status for SetNormal to
  // spare it.
  if (status == FieldBlockStatus::Stay) return;

  // Without a previous cell this is None, which matches no connector, so no link back is opened.
  const FieldDirection back = before ? FieldDirectionUtil::GetDirection(Position(), *before) : FieldDirection::None;
  for (const FieldDirection direction : ConnectorDirections) {
    FieldBlockAnimationStatus& state = animationStatusTable[SlotOf(direction)];
    if (direction == back) {
      // Besides the link back, the slanting connectors open halfway while the straight ones stay
      // shut. One that is already half open is not started again.
      OpenConnector(direction);
    } else if (IsSlanting(direction) && state != FieldBlockAnimationStatus::OpenHalf) {
      connectorTable[SlotOf(direction)]->Play("OpenHalf");
      state = FieldBlockAnimationStatus::OpenHalf;
    }
  }
  status = FieldBlockStatus::Selected;
  // Splits the cells by parity to vary the animation: in row 2, X = 3 gives an odd sum and plays
  // Left, X = 4 an even one and plays Right.
  const bool isOddCell = (Position().X + PuzzleConstant::MaxX * Position().Y) % 2 != 0;
  centerAnimator->Restart(isOddCell ? "Left" : "Right");
}

void FieldBlock::SetSelectable() {
  // Switching off now would cut short the closing that Disconnect began. The block then ends as
  // Nomal through OnDisconnectComplete, not as Selectable.
  if (disconnect) return;
  rootAnimator->Play("Off");
  SetOn(false);
  status = FieldBlockStatus::Selectable;
}

void FieldBlock::SetUnselectable() {
  // Blocks on the route and the start point stay lit; the call is only logged.
  if (status == FieldBlockStatus::Selected || status == FieldBlockStatus::Stay) {
    Log::Info("SetUnselectable 反映しない:{0}", status == FieldBlockStatus::Stay ? "Stay" : "Selected");
    return;
  }
  rootAnimator->Play("Black");
}

void FieldBlock::SetStay() {
  status = FieldBlockStatus::Stay;
  // Shows the start point's pictures but leaves the Attribute member alone, so that ResetStay can
  // bring the block's own pictures back.
  SetImage(imageContainer->GetImageSet(Attribute::None));
  SetOn(true);
  rootAnimator->Play("On");
  centerAnimator->Play("Start");
}

void FieldBlock::ResetStay() {
  SetImage(imageContainer->GetImageSet(Attribute));
  SetOn(false);
  rootAnimator->Play("Off");
  status = FieldBlockStatus::Nomal;
}

void FieldBlock::Vanish() {
  // A second call must not start the animation over. Setting an attribute ends this status, so the
  // view can be used for another block.
  if (status == FieldBlockStatus::Vanish) return;
  status = FieldBlockStatus::Vanish;
  for (const Ref<Animator>& connector : connectorTable) connector->SetActive(false);
  centerAnimator->Play("Vanish");
  connected.clear();
}

void FieldBlock::Connect(std::optional<PuzzleBoardPoint> to) {
  if (!to) return;
  disconnect.Kill();
  const FieldDirection onward = FieldDirectionUtil::GetDirection(Position(), *to);
  // Opened before the loop below, which closes whatever is not in the connected list.
  if (onward != FieldDirection::None) OpenConnector(onward);

  float longest = 0;
  for (const FieldDirection direction : ConnectorDirections) {
    if (IsConnected(direction)) continue;
    connectorTable[SlotOf(direction)]->SetActive(true);
    // For a block entered from the left and left to the right, Up and Down are already shut and
    // are passed over. The four slanting connectors are half open, so they close, and are hidden
    // once the longest of those animations has ended.
    if (animationStatusTable[SlotOf(direction)] == FieldBlockAnimationStatus::Close) continue;
    closeConnectorDirections.push_back(direction);
    longest = std::max(longest, CloseConnector(direction));
  }
  Delay(longest, {this, &FieldBlock::OnConnectorCloseComplete});
}

void FieldBlock::DisConnect(std::optional<PuzzleBoardPoint> to) {
  if (!to) return;
  const FieldDirection direction = FieldDirectionUtil::GetDirection(Position(), *to);
  // Closes only a link that the list really held, so a direction the route never took changes
  // nothing.
  if (std::erase(connected, direction) > 0) CloseConnector(direction);
}

void FieldBlock::Disconnect() {
  Log::Info("Disconnect connectorTable.Count={0}", connectorTable.size());
  // Goes by the animation states and not by the connected list, so the half-open slanting
  // connectors close as well.
  for (const FieldDirection direction : ConnectorDirections) CloseConnector(direction);
  Log::Info("クローズアニメーション");
  centerAnimator->CrossFade("Reverse", ReverseBlend);
  // The lit face shrinks away, and must uncover the plain one and not a hole.
  eOffImage->SetActive(true);
  connected.clear();
  disconnect.Kill();
  disconnect = Delay(DeselectSeconds, {this, &FieldBlock::OnDisconnectComplete});
}

// The route has been drawn on meanwhile, and whether it can still reach this block must stay visible.
void FieldBlock::OnDisconnectComplete() {
  // Read before SetNormal, which removes the shade.
  const bool wasBlack = IsBlack();
  SetNormal();
  SetBlack(wasBlack);
}

void FieldBlock::DisconnectAfter() {
  // The list keeps the order of opening: for a block entered from the left and left to the right
  // it is Left, Right, and the last entry is the link onward. A single entry is left alone.
  if (connected.size() > 1) connectorTable[SlotOf(connected.back())]->Play("Close");
}

void FieldBlock::OpenConnector(FieldDirection direction) {
  FieldBlockAnimationStatus& state = animationStatusTable[SlotOf(direction)];
  if (state != FieldBlockAnimationStatus::Open) connectorTable[SlotOf(direction)]->Play("Open");
  state = FieldBlockAnimationStatus::Open;
  // No direction is listed twice, which keeps the count and the last entry meaningful for
  // DisconnectAfter.
  if (!IsConnected(direction)) connected.push_back(direction);
}

// Gives the seconds that the closing takes.
float FieldBlock::CloseConnector(FieldDirection direction) {
  // Marked as closed before the animation has run, so a second call in the meantime plays nothing
  // and gives 0.
  const auto was = std::exchange(animationStatusTable[SlotOf(direction)], FieldBlockAnimationStatus::Close);
  if (was == FieldBlockAnimationStatus::Close) return 0;
  return AnimatorUtility::Play(connectorTable[SlotOf(direction)],
                               was == FieldBlockAnimationStatus::Open ? "Close" : "CloseHalf");
}

void FieldBlock::OnConnectorCloseComplete() {
  for (const FieldDirection direction : closeConnectorDirections) connectorTable[SlotOf(direction)]->SetActive(false);
  closeConnectorDirections.clear();
}

}  // namespace Vantle
