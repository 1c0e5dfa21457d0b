// The unseen panels over the cells that turn a drag into a route. The board knows no linking rule: after each step
// it is told which panels to arm next.
#pragma once

#include <optional>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/view/field/cell_table.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Vantle {

class CharacterBoardView;
class FieldPlayerCharacter;
class Image;

// Takes touches in a circle, and only while it is armed.
class BlockInputPanel : public Component, public PointerHandler, public HitFilter {
 public:
  static constexpr float StartRadius = 48;
  static constexpr float LinkedRadius = 53;

  int X = 0;
  int Y = 0;
  // Neighbouring circles overlap. The way back leaves the overlap to the route's end, or every move of the finger
  // across it would take the step back and make it again.
  Ref<BlockInputPanel> GivesWayTo;
  Handler<void(Ref<BlockInputPanel>)> OnPointerDownHandler;
  Handler<void(Ref<BlockInputPanel>)> OnPointerUpHandler;
  Handler<void(Ref<BlockInputPanel>)> OnPointerEnterHandler;

  void Bind(Binder& bind) override;

  // `count` is the length of the route so far.
  void SetEnable(bool value, int count);
  bool IsArmed() const;

  bool AcceptsPoint(Vec2 screenPoint) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;

 private:
  bool IsWithin(float radius, Vec2 screenPoint) const;

  Ref<Image> image;
  int linkCount = 0;
};

class BlockInputBoard : public Component {
 public:
  enum class BlockInputBoardStatus : int { InputWait = 1, Start = 2, InProcess = 3 };

  static constexpr float DoubleTapTime = 0.5f;

  Handler<void(int, int)> OnBlockSelectHandler;
  Handler<> OnBlockDeselectHandler;
  Handler<> OnClearSelectHandler;
  Handler<> OnRouteSelectHandler;

  void Bind(Binder& bind) override;

  void Initialize();
  void Enable();
  void Disable();
  void SetEnableEightDirectionArrows();

  void SetStartPoint(int x, int y);
  void SetSelectableBlocks(const BlockList& blocks);
  // The block that takes the last step back.
  void SetDeselectBlock(const BlockPtr& block);
  void SetWait();
  // Drops whatever was being drawn.
  void Resume();

  // From the start cell on.
  std::vector<PuzzleBoardPoint> GetMoveRoute() const;
  // The only route that the tutorial allows, with its start cell.
  void SetForceRoot(std::optional<std::vector<PuzzleBoardPoint>> list) { mForceList = std::move(list); }
  const std::optional<std::vector<PuzzleBoardPoint>>& ForceRoot() const { return mForceList; }
  Ref<BlockInputPanel> GetPanel(int x, int y) const { return table.At({x, y}); }

  // Auto-play's way to draw a route, without touches or events.
  void AutoClearSelectPanel() { selectPanels.clear(); }
  void AutoSelectPanel(int x, int y);
  void AutoDecideRoute() { DecideRoute(); }

 private:
  using Panel = Ref<BlockInputPanel>;

  void OnStartPointTap(Panel panel);
  void OnStartPanelPointerUp(Panel panel);
  void OnPanelPointerEnter(Panel panel);
  void OnDeselectPanelPointerEnter(Panel panel);

  void SelectPanel(const Panel& panel);
  void DeselectPanel();
  bool IsDoubleTap();
  void DecideRoute();
  void Cancel();

  void ReleaseStartPanel();
  void ClearStartPoint();
  void ClearSelectPanels();
  void ClearSelectablePanels();
  void ClearDeselectBlock();
  void DisarmAll();
  int LinkCount() const { return static_cast<int>(selectPanels.size()); }

  Ref<CharacterBoardView> characterBoard;
  Ref<FieldPlayerCharacter> fieldPlayerCharacter;
  std::vector<Panel> panels;

  BlockInputBoardStatus status{};
  CellTable<BlockInputPanel> table;
  std::vector<Panel> selectPanels;
  std::vector<Panel> candidatePanels;
  Panel startPanel;
  Panel deselectPanel;
  bool isStartTap = false;
  double startTime = 0;  // Of the last tap's release, in real seconds.
  std::optional<std::vector<PuzzleBoardPoint>> mForceList;
};

}  // namespace Vantle
