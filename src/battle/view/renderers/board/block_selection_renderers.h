// Show a route while it is drawn: a block added, a block taken back, the whole route dropped. None of them waits.
#pragma once

#include "battle/rules/board/board_payloads.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

class BlockInputBoard;
class CharacterBoardView;
class ChargeCount;
class ChargeSkillAttackRangeFrames;
class FieldBlockBoard;
class InGameFooter;

// Holds the views that the three renderers share and the steps common to adding and taking back a
// block. Clearing uses just the views.
class BlockSelectionRendererBase : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;

 protected:
  // Tells the input board which blocks may come next and which one precedes the end. BeforeBlock
  // may be null.
  void ArmPanels(const RouteSelectionPayload& payload);
  // Needs a CurrentBlock, as the ranges are placed at its position. The player's skill may be
  // null.
  void ShowChargeSkills(const RouteSelectionPayload& payload);
  // Reads MobileBlocks, where a negative entry marks a cell to darken.
  void DarkenUnreachableBlocks(const RouteSelectionPayload& payload);

  Ref<InGameFooter> inGameFooter;
  Ref<BlockInputBoard> blockInputBoard;
  Ref<FieldBlockBoard> fieldBlockBoard;
  Ref<CharacterBoardView> characterBoard;
  Ref<ChargeCount> chargeCount;
  Ref<ChargeSkillAttackRangeFrames> chargeSkillSttackRangeFrames;
};

class SelectBlockPayloadRenderer : public BlockSelectionRendererBase {
 public:
  void Render(const std::shared_ptr<SelectBlockPayload>& payload);
};

class DeselectBlockPayloadRenderer : public BlockSelectionRendererBase {
 public:
  void Render(const std::shared_ptr<DeselectBlockPayload>& payload);
};

class ClearSelectBlockPayloadRenderer : public BlockSelectionRendererBase {
 public:
  // Does not read the payload, so a null one will do.
  void Render(const std::shared_ptr<ClearSelectBlockPayload>& payload);
};

}  // namespace Vantle
