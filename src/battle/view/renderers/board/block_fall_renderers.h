// Let blocks fall: all of them as a wave opens, and the refill after a route.
#pragma once

#include "battle/rules/board/board_payloads.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

class BlockInputBoard;
class FieldBlockBoard;
class FieldWall;

class BlockFallRendererBase : public PayloadRendererBase {
 public:
  // Not cleared by being called.
  Handler<> OnCompleteHandler;

  void Bind(Binder& bind) override;

 protected:
  void SetStartPoint(PuzzleBoardPoint point);

  Ref<FieldBlockBoard> blockBoard;
  Ref<BlockInputBoard> blockInputBoard;
};

class InitialPlacementBlockPayloadRenderer : public BlockFallRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const std::shared_ptr<InitialPlacementBlockPayload>& value);

 private:
  void DropBlocks();
  void Complete();

  Ref<FieldWall> fieldWall;
  std::shared_ptr<InitialPlacementBlockPayload> payload;
  PuzzleBoardPoint startPoint;
};

class RemoveBlockPayloadRenderer : public BlockFallRendererBase {
 public:
  // Without a payload nothing falls: the start point goes to the player's cell, and it completes at once.
  void Render(const std::shared_ptr<RemoveBlockPayload>& payload);

 private:
  void Refill(const BlockList& createdBlocks);
  void Complete();
};

}  // namespace Vantle
