// Draws one planned route on the board as a finger would, leaves it to be seen for a second, and decides it.
#pragma once

#include "core/board/puzzle_board_point.h"
#include "engine/scene/component.h"

namespace Vantle {

class BlockInputBoard;
class PayloadRendererContainer;

class AutoPlay : public Component {
 public:
  static constexpr float SELECTED_WAIT_DURATION = 1.0f;

  // `onRouteSelectListener` decides the route, and is told whether its selection was made in C-Ball time, which the
  // route must be run with. `endCallback` is told true once the route is decided, or false at once while another is
  // being played on that node. Nothing cancels a route that has been started.
  static void Start(const Ref<Node>& gameObj, const Ref<BlockInputBoard>& blockInputBoard,
                    const Ref<PayloadRendererContainer>& payloadRendererContainer,
                    Handler<void(bool)> onRouteSelectListener, Handler<void(bool)> endCallback);

 private:
  void DrawRoute();
  void Select(PuzzleBoardPoint cell);
  void Decide();

  Ref<BlockInputBoard> mBlockInputBoard;
  Ref<PayloadRendererContainer> mPayloadRendererContainer;
  Handler<void(bool)> mOnRouteSelectListener;
  Handler<void(bool)> mEndCallback;
  bool isUseCBall = false;  // Of the last selection.
  Tween wait;
};

}  // namespace Vantle
