// The rank tree of a characteristic: one row a rank, in which the node of the raised parameter is lit once the rank is
// reached and lines lead from each reached node to the next. The row of the next rank can be tapped to reinforce; a
// single lock chain hangs on the row behind a limit.
#pragma once

#include <array>
#include <memory>

#include "base/ordered_map.h"
#include "domain/characteristic/characteristic_rank_node.h"
#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "ui/framework/list_view_base.h"

namespace Vantle {

class Image;
class Label;

// One column of a row.
class CharacteristicRankNode : public Component, public PointerHandler {
 public:
  Handler<void()> OnPointerDownHandler;

  void Bind(Binder& bind) override;
  void Reset();
  void SetIconImage(SpritePtr sprite);
  void SetIconColor(Color color);
  void SetValueText(const std::string& text);
  void SetBackLight();
  void SetLeftEndConner();
  void SetRightEndConner();
  void SetSideLine();
  void SetLeftSideLine();
  void SetRightSideLine();
  void SetReinforcement(const Ref<Node>& marker);

  void OnPointerDown(const PointerEvent& /*event*/) override { OnPointerDownHandler(); }

 private:
  void PlaceSideLine(Vec2 position, Vec2 size);

  Ref<Image> backLight;
  Ref<Node> upLine;
  Ref<Node> cornerLeftLine;
  Ref<Node> cornerRightLine;
  Ref<Node> sideLine;
  Ref<Image> icon;
  Ref<Label> valueText;
};

class CharacteristicRankListLockChain : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const CharacteristicRankNodePayload& node);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void OnLockIconClick() { OnLockIconClickHandler(); }

  Handler<void()> OnLockIconClickHandler;

 private:
  Ref<Image> lockIcon;
  Ref<Label> message;
};

class CharacteristicRankListHeader : public Component {};

class CharacteristicRankListViewItem : public ListViewItemBase {
 public:
  static constexpr int NodeCount = 5;

  struct NumberFrameSprites {
    SpritePtr off;
    SpritePtr on;
  };
  struct IconSprites {
    SpritePtr hitpoint;
    SpritePtr attackPower;
    SpritePtr recoveryPower;
    SpritePtr defence;
    SpritePtr skillLevel;
    SpritePtr Of(CharacteristicRankNodeType type) const;
  };

  Handler<void(const Ref<CharacteristicRankListViewItem>&)> OnNodeIconClickHandler;

  void Bind(Binder& bind) override;
  void SetParameter(const std::shared_ptr<CharacteristicRankNodePayload>& node);
  void SetLineToNextNode(const std::shared_ptr<CharacteristicRankNodePayload>& nextNode);
  void SetChainLock(const Ref<CharacteristicRankListLockChain>& lockChain);
  using Component::GetNode;
  // Null outside the row's columns.
  Ref<CharacteristicRankNode> GetNode(int column) const;
  SpritePtr GetIconSprite(CharacteristicRankNodeType type) const { return iconSprites.Of(type); }
  const std::shared_ptr<CharacteristicRankNodePayload>& Value() const { return value; }

 private:
  void SetNomal();
  void SetNext();
  void SetDisable();
  void OnDisplayNodeDown();

  NumberFrameSprites numberFrameSprites;
  IconSprites iconSprites;
  Ref<Image> rankNumberFrame;
  Ref<Label> rankNumber;
  std::array<Ref<CharacteristicRankNode>, NodeCount> nodes;
  Ref<Node> reinforcement;
  Ref<CharacteristicRankNode> displayNode;
  std::shared_ptr<CharacteristicRankNodePayload> value;
};

class CharacteristicRankListView : public ListViewBase {
 public:
  Handler<void()> OnNodeIconClickHandler;
  Handler<void()> OnLockIconClickHandler;

  void Bind(Binder& bind) override;
  void Initialize() override;
  void CreateChildren(const SharedList<CharacteristicRankNodePayload>& nodes);
  Ref<CharacteristicRankListViewItem> CreateChild(const std::shared_ptr<CharacteristicRankNodePayload>& node);
  // After a reinforcement: the reached row, the line into it and the row after it.
  void UpdateItem(const std::shared_ptr<CharacteristicRankNodePayload>& node,
                  const std::shared_ptr<CharacteristicRankNodePayload>& nextNode);
  // After a limit break: the unlocked row, and the rows that follow it up to the next limit.
  void UpdateBreakLimit(const std::shared_ptr<CharacteristicRankNodePayload>& unlockedRankPayload,
                        const SharedList<CharacteristicRankNodePayload>& payloadList);
  void SetScrollPosition(int rank);
  void UpdateContentHeight();
  void Clear() override;
  void OnNodeIconClick(const Ref<CharacteristicRankListViewItem>& /*row*/) { OnNodeIconClickHandler(); }
  void OnLockIconClick() { OnLockIconClickHandler(); }

  Ref<CharacteristicRankListViewItem> RowOf(int rank) const { return table.Get(rank); }
  const Ref<CharacteristicRankListLockChain>& LockChain() const { return lockChain; }

 private:
  Ref<CharacteristicRankListLockChain> lockChain;
  OrderedMap<int, Ref<CharacteristicRankListViewItem>> table;
  float cellHeight = 112;  // Of a row, spacing included: the grid has none.
};

}  // namespace Vantle
