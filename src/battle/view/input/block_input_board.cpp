/*
 * Turns a finger's drag over armed panels into an ordered list of cells. A press on the start
 * panel opens the route, entering a candidate panel adds a step, and entering the deselect panel
 * takes the last one back. Each step is reported through a handler, whose listener arms the panels
 * for the next one. Releasing the start panel either decides the route or cancels it. Initialize
 * has to run first, because it fills the table through which cells are looked up.
 */
#include "battle/view/input/block_input_board.h"

#include "base/log.h"
#include "battle/flow/battle_session.h"
#include "battle/rules/board/block_selection_rules.h"
#include "battle/rules/current_battle.h"
#include "battle/view/field/character_board_view.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"

namespace Vantle {

VANTLE_COMPONENT(BlockInputPanel)
VANTLE_COMPONENT(BlockInputBoard)

void BlockInputPanel::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(image);
}

// Each call also clears GivesWayTo, so a caller that wants it must set it afterwards, as
// SetDeselectBlock does.
void BlockInputPanel::SetEnable(bool value, int count) {
  image->RaycastTarget = value;
  linkCount = value ? count : 0;
  GivesWayTo = nullptr;
}

bool BlockInputPanel::IsArmed() const { return image->RaycastTarget; }

bool BlockInputPanel::AcceptsPoint(Vec2 screenPoint) const {
  if (GivesWayTo && GivesWayTo->IsWithin(LinkedRadius, screenPoint)) return false;
  // With only the start cell linked the radius is 48, and from two cells on it is 53. A touch 50
  // away from the centre is therefore refused for the first step but taken for later ones.
  return IsWithin(linkCount < 2 ? StartRadius : LinkedRadius, screenPoint);
}

bool BlockInputPanel::IsWithin(float radius, Vec2 screenPoint) const {
  const Vec3 centre = GetNode()->WorldPosition();
  return (screenPoint - Vec2{centre.x, centre.y}).Length() < radius;
}

void BlockInputPanel::OnPointerDown(const PointerEvent& /*event*/) {
  Log::Info("パネルのタッチ x:{0} y:{1}", X, Y);
  OnPointerDownHandler(this);
}

void BlockInputPanel::OnPointerUp(const PointerEvent& /*event*/) {
  Log::Info("OnPointerUp");
  OnPointerUpHandler(this);
}

void BlockInputPanel::OnPointerEnter(const PointerEvent& /*event*/) {
  Log::Info("OnPointerEnter x:{0} y:{1}", X, Y);
  OnPointerEnterHandler(this);
}

void BlockInputBoard::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(characterBoard, fieldPlayerCharacter);
  BIND_FIELDS(panels);
}

void BlockInputBoard::Initialize() {
  SetActive(false);
  for (size_t index = 0; index < panels.size(); ++index) {
    const PuzzleBoardPoint cell = CellOfIndex(index);
    panels[index]->X = cell.X;
    panels[index]->Y = cell.Y;
    table.Put(cell, panels[index]);
  }
  DisarmAll();
  selectPanels.clear();
  candidatePanels.clear();
  status = BlockInputBoardStatus::InputWait;
}

void BlockInputBoard::Enable() {
  fieldPlayerCharacter->ResetAnimation();
  SetActive(true);
  characterBoard->ShowEightDirection();
  isStartTap = false;
}

void BlockInputBoard::Disable() {
  SetActive(false);
  characterBoard->HideEightDirection();
  isStartTap = false;
}

void BlockInputBoard::SetEnableEightDirectionArrows() {
  const CurrentBattle battle(SessionOf(*this).Battle);
  const PuzzleBoardPoint cell = battle.Player->Position;
  characterBoard->SetEnableEightDirectionArrows(
      cell,
      PuzzleBlockExtractService().Extract(cell.X, cell.Y, battle.Status, battle.Board, battle.Field, battle.Player));
}

void BlockInputBoard::SetStartPoint(int x, int y) {
  ClearStartPoint();
  startPanel = GetPanel(x, y);
  startPanel->SetEnable(true, 0);
  startPanel->OnPointerDownHandler.Add(this, &BlockInputBoard::OnStartPointTap);
}

void BlockInputBoard::SetSelectableBlocks(const BlockList& blocks) {
  ClearSelectablePanels();
  for (const BlockPtr& block : blocks) {
    const Panel panel = table.At(block->Position);
    panel->SetEnable(true, LinkCount());
    panel->OnPointerEnterHandler.Add(this, &BlockInputBoard::OnPanelPointerEnter);
    candidatePanels.push_back(panel);
  }
}

void BlockInputBoard::SetDeselectBlock(const BlockPtr& block) {
  if (!block) return;
  ClearDeselectBlock();
  deselectPanel = table.At(block->Position);
  deselectPanel->SetEnable(true, LinkCount());
  // A panel that gave way to itself would refuse every point, so the route's own end is left out.
  if (!selectPanels.empty() && selectPanels.back() != deselectPanel) deselectPanel->GivesWayTo = selectPanels.back();
  deselectPanel->OnPointerEnterHandler.Add(this, &BlockInputBoard::OnDeselectPanelPointerEnter);
}

void BlockInputBoard::SetWait() {
  // Waiting can only follow a drag or a decided route. From another status this logs an error and
  // leaves the deselect panel as it was.
  if (status != BlockInputBoardStatus::Start && status != BlockInputBoardStatus::InProcess) {
    return Log::Error("status error. status={0}", status == BlockInputBoardStatus::InputWait ? "InputWait" : "0");
  }
  ClearDeselectBlock();
  status = BlockInputBoardStatus::InputWait;
}

void BlockInputBoard::Resume() {
  // Disarming comes first because Cancel arms the start panel again. In the other order the start
  // panel would stay dead to the next press.
  DisarmAll();
  Cancel();
}

std::vector<PuzzleBoardPoint> BlockInputBoard::GetMoveRoute() const {
  std::vector<PuzzleBoardPoint> route;
  for (const Panel& panel : selectPanels) route.emplace_back(panel->X, panel->Y);
  return route;
}

void BlockInputBoard::AutoSelectPanel(int x, int y) {
  if (const Panel panel = GetPanel(x, y)) selectPanels.push_back(panel);
}

void BlockInputBoard::OnStartPointTap(Panel panel) {
  status = BlockInputBoardStatus::Start;
  selectPanels.clear();
  panel->OnPointerUpHandler.Add(this, &BlockInputBoard::OnStartPanelPointerUp);
  panel->OnPointerEnterHandler.Add(this, &BlockInputBoard::OnPanelPointerEnter);
  // The start cell is selected directly, since OnPanelPointerEnter ignores the start panel.
  SelectPanel(panel);
}

void BlockInputBoard::OnStartPanelPointerUp(Panel /*panel*/) {
  // A route of the start cell alone counts only on a double tap. After a real drag the tap check
  // is skipped, so its time and flag stay unchanged.
  if (selectPanels.size() > 1 || IsDoubleTap()) {
    DecideRoute();
  } else {
    Cancel();
  }
}

void BlockInputBoard::OnPanelPointerEnter(Panel panel) {
  if (panel != startPanel) SelectPanel(panel);
}

void BlockInputBoard::OnDeselectPanelPointerEnter(Panel /*panel*/) {
  // Unhooked before the step is undone, because the deselect event may already lead to a new
  // deselect panel, which a later clear would drop.
  ClearDeselectBlock();
  DeselectPanel();
}

void BlockInputBoard::SelectPanel(const Panel& panel) {
  // The route's length is the index of the next forced cell. With a forced list of three cells and
  // two selected, only the entry at index 2 is accepted, and once all three are in, further panels
  // are ignored. Refused panels raise no select event.
  if (mForceList) {
    if (selectPanels.size() >= mForceList->size()) return;
    if (!(*mForceList)[selectPanels.size()].Equals(panel->X, panel->Y)) return Log::Warning("No Match");
  }
  selectPanels.push_back(panel);
  OnBlockSelectHandler(panel->X, panel->Y);
}

void BlockInputBoard::DeselectPanel() {
  // The start cell is never taken back, so a route in progress keeps at least one cell.
  if (selectPanels.size() < 2) return;
  selectPanels.pop_back();
  OnBlockDeselectHandler();
}

bool BlockInputBoard::IsDoubleTap() {
  const double sinceLastTap = Time::RealNow() - std::exchange(startTime, Time::RealNow());
  const bool isSecondTap = isStartTap && sinceLastTap <= DoubleTapTime + Time::Tolerance;
  // A completed pair resets the flag, so three quick taps give one double tap and the start of a
  // new pair. A second tap 0.3 seconds after the first completes the pair, while one after 0.8
  // seconds counts as a first tap again.
  isStartTap = !isSecondTap;
  return isSecondTap;
}

void BlockInputBoard::DecideRoute() {
  ClearStartPoint();
  ClearSelectablePanels();
  // Has to follow ClearStartPoint, which arms the start panel once more while releasing it. The
  // selected panels stay in the list, so that the route can still be read with GetMoveRoute when
  // the event fires.
  DisarmAll();
  OnRouteSelectHandler();
  status = BlockInputBoardStatus::InProcess;
}

void BlockInputBoard::Cancel() {
  ClearSelectPanels();
  ClearSelectablePanels();
  // Comes after ClearSelectPanels, which disarms the start panel along with the rest of the route.
  // The clear event is raised last, when the route is already empty.
  ReleaseStartPanel();
  ClearDeselectBlock();
  SetWait();
  OnClearSelectHandler();
}

// Ends the drag, but leaves the start panel ready for the next press.
void BlockInputBoard::ReleaseStartPanel() {
  if (!startPanel) return;
  startPanel->OnPointerUpHandler.Remove(this, &BlockInputBoard::OnStartPanelPointerUp);
  startPanel->OnPointerEnterHandler.Remove(this, &BlockInputBoard::OnPanelPointerEnter);
  startPanel->SetEnable(true, 0);
}

void BlockInputBoard::ClearStartPoint() {
  ReleaseStartPanel();
  if (startPanel) startPanel->OnPointerDownHandler.Remove(this, &BlockInputBoard::OnStartPointTap);
  startPanel = nullptr;
}

void BlockInputBoard::ClearSelectPanels() {
  for (const Panel& panel : selectPanels) panel->SetEnable(false, 0);
  selectPanels.clear();
}

void BlockInputBoard::ClearSelectablePanels() {
  for (const Panel& panel : candidatePanels) {
    panel->SetEnable(false, 0);
    panel->OnPointerEnterHandler.Remove(this, &BlockInputBoard::OnPanelPointerEnter);
  }
  candidatePanels.clear();
}

void BlockInputBoard::ClearDeselectBlock() {
  if (deselectPanel) deselectPanel->OnPointerEnterHandler.Remove(this, &BlockInputBoard::OnDeselectPanelPointerEnter);
  deselectPanel = nullptr;
}

void BlockInputBoard::DisarmAll() {
  for (const Panel& panel : panels) panel->SetEnable(false, 0);
}

}  // namespace Vantle
