// One block as it is drawn: its plain face, its lit face, and the halves of the route's links that start from it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/rules/battle_types.h"
#include "core/board/field_direction.h"
#include "core/enums/shared_enums.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace Vantle {

class Animator;
class Image;

// The pictures of the blocks. Those of the attribute None are the start point's.
class FieldBlockImageContainer : public Component {
 public:
  struct OnImageSet {
    SpritePtr frame;
    SpritePtr center;
  };
  struct BlockImageSet {
    Attribute attribute = Attribute::None;
    SpritePtr off;
    OnImageSet on;
  };

  void Bind(Binder& bind) override;
  std::optional<BlockImageSet> GetImageSet(Attribute attribute) const;

 private:
  // Each by the attribute's number.
  std::vector<SpritePtr> offImages;
  std::vector<SpritePtr> frameImages;
  std::vector<SpritePtr> centerImages;
};

class FieldBlock : public Component {
 public:
  enum class FieldBlockStatus : int {
    None = 0,
    Nomal = 1,
    Selected = 2,
    Selectable = 3,
    Unselectable = 4,
    Stay = 5,
    Vanish = 6
  };
  enum class FieldBlockAnimationStatus : int { Close = 0, Open = 1, OpenHalf = 2 };

  static constexpr int Width = 90;
  static constexpr int Height = 90;
  static constexpr float MoveBlockTime = 0.4f;
  static constexpr float InitMoveBlockTime = 0.6f;

  // The one shown, which lags behind the rules' until the refill is played.
  Vantle::Attribute Attribute = Vantle::Attribute::None;

  void Bind(Binder& bind) override;

  void Initialize();
  // The block that it shows, by its id, and the cell where that block stands; the board moves it on as the battle's
  // block moves.
  void SetBlock(int id, PuzzleBoardPoint cell) {
    blockId = id;
    position = cell;
  }
  void SetCell(PuzzleBoardPoint cell) { position = cell; }
  void SetImageContainer(const Ref<FieldBlockImageContainer>& container) { imageContainer = container; }
  bool HasBlock() const { return blockId != 0; }
  int Id() const { return blockId; }
  PuzzleBoardPoint Position() const { return position; }
  FieldBlockStatus Status() const { return status; }
  // A direction that the route leaves or enters by.
  bool IsConnected(FieldDirection direction) const;
  bool IsBlack() const;

  // The faces.
  void SetAttribute(Vantle::Attribute attribute);
  void SetImage(const std::optional<FieldBlockImageContainer::BlockImageSet>& set);
  void SetBlack(bool flag);
  void SetOn(bool on);

  // The place.
  void SetLocalPosition();
  void SetMoveStartPosition(int offsetY);  // In rows; negative is above.
  void Move() { FallIntoPlace(MoveBlockTime); }
  void InitMove() { FallIntoPlace(InitMoveBlockTime); }

  // The status. The start point (Stay) is left alone by SetNormal, but not by Show.
  void Show();
  void SetNormal();
  void SetSelected(std::optional<PuzzleBoardPoint> before);
  void SetSelectable();
  void SetUnselectable();
  void SetStay();
  void ResetStay();
  void Vanish();

  // The route goes on to `to`; no longer goes there; no longer holds this block; ends here again.
  void Connect(std::optional<PuzzleBoardPoint> to);
  void DisConnect(std::optional<PuzzleBoardPoint> to);
  void Disconnect();
  void DisconnectAfter();

 private:
  static constexpr size_t ConnectorCount = 8;

  static size_t SlotOf(FieldDirection direction) { return static_cast<size_t>(direction) - 1; }
  void FallIntoPlace(float seconds);
  void OpenConnector(FieldDirection direction);
  float CloseConnector(FieldDirection direction);
  void OnConnectorCloseComplete();
  void OnDisconnectComplete();

  Ref<Image> eOffImage;
  Ref<Image> eOnCenterImage;
  Ref<Image> eOnFrameImage;
  Ref<Animator> rootAnimator;
  Ref<Animator> centerAnimator;
  std::array<Ref<Animator>, ConnectorCount> connectorTable;  // Clockwise from Up.

  std::array<FieldBlockAnimationStatus, ConnectorCount> animationStatusTable{};
  std::vector<FieldDirection> connected;
  std::vector<FieldDirection> closeConnectorDirections;
  FieldBlockStatus status = FieldBlockStatus::None;
  Ref<FieldBlockImageContainer> imageContainer;
  int blockId = 0;  // 0 while it shows none.
  PuzzleBoardPoint position;
  Tween disconnect;
  Tween fall;
};

}  // namespace Vantle
