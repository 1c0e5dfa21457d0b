/*
 * Draws the rank tree and keeps it up to date after a reinforcement or a limit break. Each row
 * resets its five columns, then lights, greys or marks the one column that matches its node type.
 * The sideways line to the following rank is drawn inside the earlier row, so it needs both nodes
 * and is added after the row has been filled. The view finds rows by rank number in a table and
 * passes taps on to its owner. One lock chain is shared by all rows and moves to the row that
 * needs it.
 */
#include "outgame/characteristic/characteristic_rank_list.h"

#include "base/format.h"
#include "core/constants/game_color.h"
#include "core/texts/equipment.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Vantle {
namespace {

// Shared by the full and the half lines, so that they join at the same height.
constexpr float SideLineY = -9;
constexpr Vec2 FullSideLine{113, 22};
constexpr Vec2 HalfSideLine{64, 22};
constexpr float HalfSideLineX = 24.5f;
constexpr Vec2 ChainPosition{0, -4};
constexpr Vec2 ReinforcementMarkerPosition{0, 47};

// Only nodes that count as reached get a line leading to them.
bool IsReached(const CharacteristicRankNodePayload& node) {
  return node.Status == CharacteristicRankNodeStatus::Current || node.Status == CharacteristicRankNodeStatus::Passed;
}

// The column of a node type, or -1 for a node that shows nothing.
int ColumnOf(CharacteristicRankNodeType type) {
  // Type value 1 gives column 0 and 5 gives column 4. Both 0 and 6 fall outside and give -1. The
  // enumerators must stay in the order of the columns.
  const int column = static_cast<int>(type) - 1;
  return column >= 0 && column < CharacteristicRankListViewItem::NodeCount ? column : -1;
}

}  // namespace

VANTLE_COMPONENT(CharacteristicRankNode)
VANTLE_COMPONENT(CharacteristicRankListLockChain)
VANTLE_COMPONENT(CharacteristicRankListHeader)
VANTLE_COMPONENT(CharacteristicRankListViewItem)
VANTLE_COMPONENT(CharacteristicRankListView)

void CharacteristicRankNode::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(backLight, upLine, cornerLeftLine, cornerRightLine, sideLine, icon, valueText);
}

// Hides everything and removes the tap handler, so a node that was next in line stops reacting
// once its row is filled again.
void CharacteristicRankNode::Reset() {
  for (const auto& line : {upLine, cornerLeftLine, cornerRightLine, sideLine}) line->SetActive(false);
  backLight->SetActive(false);
  icon->SetActive(false);
  valueText->SetActive(false);
  OnPointerDownHandler = nullptr;
}

void CharacteristicRankNode::SetIconImage(SpritePtr sprite) {
  icon->Sprite = std::move(sprite);
  icon->SetActive(true);
}

void CharacteristicRankNode::SetIconColor(Color color) { icon->Color = color; }

void CharacteristicRankNode::SetValueText(const std::string& text) {
  valueText->Text = text;
  valueText->SetActive(true);
}

// Lights the node together with the line above it, so both appear only on reached ranks.
void CharacteristicRankNode::SetBackLight() {
  backLight->SetActive(true);
  upLine->SetActive(true);
}

void CharacteristicRankNode::SetLeftEndConner() { cornerLeftLine->SetActive(true); }

void CharacteristicRankNode::SetRightEndConner() { cornerRightLine->SetActive(true); }

void CharacteristicRankNode::SetSideLine() { PlaceSideLine({0, SideLineY}, FullSideLine); }

void CharacteristicRankNode::SetLeftSideLine() { PlaceSideLine({-HalfSideLineX, SideLineY}, HalfSideLine); }

void CharacteristicRankNode::SetRightSideLine() { PlaceSideLine({HalfSideLineX, SideLineY}, HalfSideLine); }

void CharacteristicRankNode::PlaceSideLine(Vec2 position, Vec2 size) {
  sideLine->AnchoredPosition = position;
  sideLine->SetSize(size);
  sideLine->SetActive(true);
}

// Each row has a single marker, which moves under the icon of the column in use. The parent is set
// first because the position is relative to it.
void CharacteristicRankNode::SetReinforcement(const Ref<Node>& marker) {
  marker->SetParent(icon->GetNode());
  marker->AnchoredPosition = ReinforcementMarkerPosition;
  marker->SetActive(true);
}

void CharacteristicRankListLockChain::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(lockIcon, message);
  BIND_ACTIONS(OnLockIconClick);
}

// The message names the rank before the locked one: a locked node of rank 21 yields 20.
void CharacteristicRankListLockChain::SetParameter(const CharacteristicRankNodePayload& node) {
  const bool unlockable = node.Status != CharacteristicRankNodeStatus::LockedNotUnlock;
  message->Text = unlockable ? GameString::CharacteristicUnlockableMessage
                             : Format(GameString::CharacteristicNotUnlockMessageFormat, node.RankNumber - 1);
  // While the limit cannot be broken yet, the icon is greyed and lets no tap through to
  // OnLockIconClick.
  lockIcon->RaycastTarget = unlockable;
  lockIcon->Color = unlockable ? Color::White : GameColor::NotSelectColor;
}

// Gives null for a type without a column; the row has already returned by then, because ColumnOf
// gave -1.
SpritePtr CharacteristicRankListViewItem::IconSprites::Of(CharacteristicRankNodeType type) const {
  switch (type) {
    case CharacteristicRankNodeType::Hitpoint: return hitpoint;
    case CharacteristicRankNodeType::AttackPower: return attackPower;
    case CharacteristicRankNodeType::RecoveryPower: return recoveryPower;
    case CharacteristicRankNodeType::Defence: return defence;
    case CharacteristicRankNodeType::SkillLevel: return skillLevel;
    default: return nullptr;
  }
}

void CharacteristicRankListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(numberFrameSprites.off, numberFrameSprites.on, iconSprites.hitpoint, iconSprites.attackPower,
              iconSprites.recoveryPower, iconSprites.defence, iconSprites.skillLevel, rankNumberFrame, rankNumber,
              nodes, reinforcement);
}

// Redraws the row from nothing, so it can be called again when the status changes. It also wipes
// the sideways lines, which SetLineToNextNode has to restore.
void CharacteristicRankListViewItem::SetParameter(const std::shared_ptr<CharacteristicRankNodePayload>& node) {
  value = NotNull(node, "the rank node of the row");
  // Relies on the order of the status values: everything after Current gets the unlit frame. A new
  // status must be placed with this in mind.
  rankNumberFrame->Sprite = static_cast<int>(node->Status) > static_cast<int>(CharacteristicRankNodeStatus::Current)
                                ? numberFrameSprites.off
                                : numberFrameSprites.on;
  rankNumber->Text = std::to_string(node->RankNumber);
  for (const auto& column : nodes) column->Reset();
  reinforcement->SetActive(false);

  const int column = ColumnOf(node->Type);
  // Remembered for the drawing methods below, which expect it to be set.
  displayNode = column < 0 ? nullptr : nodes[column];
  if (!displayNode) return;
  switch (node->Status) {
    case CharacteristicRankNodeStatus::Passed:
    case CharacteristicRankNodeStatus::Current: return SetNomal();
    case CharacteristicRankNodeStatus::Next: return SetNext();
    case CharacteristicRankNodeStatus::Disable: return SetDisable();
    default: return;  // Behind a limit: only the frame and the number, above the chain.
  }
}

void CharacteristicRankListViewItem::SetNomal() {
  displayNode->SetIconImage(GetIconSprite(value->Type));
  displayNode->SetIconColor(Color::White);
  // A skill level shows its icon alone; the other types show the gain, so a value of 30 reads +30.
  if (value->Type != CharacteristicRankNodeType::SkillLevel) displayNode->SetValueText(Format("+{0}", value->Value));
  reinforcement->SetActive(false);
  displayNode->SetBackLight();
}

void CharacteristicRankListViewItem::SetNext() {
  displayNode->SetIconImage(GetIconSprite(value->Type));
  displayNode->SetIconColor(GameColor::NotSelectColor);
  // The only status that makes a node react to a tap. The tap goes through the row to the view.
  displayNode->OnPointerDownHandler = {this, &CharacteristicRankListViewItem::OnDisplayNodeDown};
  displayNode->SetReinforcement(reinforcement);
}

void CharacteristicRankListViewItem::SetDisable() {
  displayNode->SetIconImage(GetIconSprite(value->Type));
  displayNode->SetIconColor(GameColor::NotSelectColor);
}

void CharacteristicRankListViewItem::OnDisplayNodeDown() { OnNodeIconClickHandler(this); }

// Draws the sideways part of the path to the next rank in this row. Nothing is drawn while the
// next node is not reached, or when either node has no column.
void CharacteristicRankListViewItem::SetLineToNextNode(const std::shared_ptr<CharacteristicRankNodePayload>& nextNode) {
  if (!nextNode || !IsReached(*nextNode) || !value) return;
  const int next = ColumnOf(nextNode->Type);
  const int own = ColumnOf(value->Type);
  if (next < 0 || own < 0) return;
  // Leads to the left. With own column 3 and next column 1, column 1 gets the right corner, column
  // 2 a full line and column 3 the left half line. When both columns are equal, neither branch
  // runs, since no sideways line is needed.
  if (next < own) {
    for (int column = next; column <= own; ++column) {
      if (column == next) {
        nodes[column]->SetRightEndConner();
      } else if (column == own) {
        nodes[column]->SetLeftSideLine();
      } else {
        nodes[column]->SetSideLine();
      }
    }
  } else if (next > own) {
    // The half line out of the own node keeps the line whole; the columns between carry it on.
    nodes[own]->SetRightSideLine();
    // Leads to the right. With own column 1 and next column 4, columns 2 and 3 get full lines and
    // column 4 the left corner.
    for (int column = own + 1; column <= next; ++column) {
      if (column == next) {
        nodes[column]->SetLeftEndConner();
      } else {
        nodes[column]->SetSideLine();
      }
    }
  }
}

// Takes the chain away from whichever node held it before. The position comes after the parent, as
// it is relative to the row.
void CharacteristicRankListViewItem::SetChainLock(const Ref<CharacteristicRankListLockChain>& lockChain) {
  lockChain->GetNode()->SetParent(GetNode());
  lockChain->GetNode()->AnchoredPosition = ChainPosition;
  lockChain->Show();
}

Ref<CharacteristicRankNode> CharacteristicRankListViewItem::GetNode(int column) const {
  return column >= 0 && column < NodeCount ? nodes[column] : nullptr;
}

void CharacteristicRankListView::Bind(Binder& bind) {
  ListViewBase::Bind(bind);
  BIND_FIELDS(lockChain, cellHeight);
}

void CharacteristicRankListView::Initialize() {
  ListViewBase::Initialize();
  // Set once for the view, since the same chain serves every row.
  lockChain->OnLockIconClickHandler = {this, &CharacteristicRankListView::OnLockIconClick};
}

// The list must be sorted by rank, because each row draws its line to the entry that follows it.
void CharacteristicRankListView::CreateChildren(const SharedList<CharacteristicRankNodePayload>& nodes) {
  Clear();
  // Clear leaves the table alone, so the entries of the old rows are removed here.
  table.clear();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto row = CreateChild(nodes[i]);
    table[nodes[i]->RankNumber] = row;
    // The last row has no following node and gets no line.
    if (i + 1 < nodes.size()) row->SetLineToNextNode(nodes[i + 1]);
  }
  UpdateContentHeight();
}

Ref<CharacteristicRankListViewItem> CharacteristicRankListView::CreateChild(
    const std::shared_ptr<CharacteristicRankNodePayload>& node) {
  const auto row = NewRow<CharacteristicRankListViewItem>();
  row->OnNodeIconClickHandler = {this, &CharacteristicRankListView::OnNodeIconClick};
  row->SetParameter(node);
  // If several nodes are locked, the chain ends up on the last one created, with that node's
  // message.
  if (node->IsLocked()) {
    lockChain->SetParameter(*node);
    row->SetChainLock(lockChain);
  }
  AddChild(row);
  return row;
}

// Expects rows that already exist, and does nothing when the reached rank has none.
void CharacteristicRankListView::UpdateItem(const std::shared_ptr<CharacteristicRankNodePayload>& node,
                                            const std::shared_ptr<CharacteristicRankNodePayload>& nextNode) {
  const auto row = table.Get(Deref(node, "the reached rank").RankNumber);
  if (!row) return;
  row->SetParameter(node);
  const int index = IndexOf(row);
  // The line into the reached rank belongs to the row above, which could not draw it before. The
  // first row has none above it.
  if (index > 0) {
    if (const auto previous = GetChildAt(index - 1)->GetComponent<CharacteristicRankListViewItem>()) {
      previous->SetLineToNextNode(node);
    }
  }
  if (!nextNode) return;
  if (const auto nextRow = table.Get(nextNode->RankNumber)) {
    nextRow->SetParameter(nextNode);
    // The chain already hangs on that row, so only its text and icon change, for instance when the
    // limit becomes breakable.
    if (nextNode->IsLocked()) lockChain->SetParameter(*nextNode);
  }
}

void CharacteristicRankListView::UpdateBreakLimit(
    const std::shared_ptr<CharacteristicRankNodePayload>& unlockedRankPayload,
    const SharedList<CharacteristicRankNodePayload>& payloadList) {
  // Hidden first, because CreateChild below shows it again if one of the new rows is locked.
  lockChain->Hide();
  if (const auto row = table.Get(Deref(unlockedRankPayload, "the unlocked rank").RankNumber)) {
    // The unlocked row keeps its place; only its contents change.
    row->SetParameter(unlockedRankPayload);
  }
  // The new rows go to the end, so the list must hold only ranks after those already shown.
  for (const auto& node : payloadList) table[node->RankNumber] = CreateChild(node);
  UpdateContentHeight();
}

void CharacteristicRankListView::SetScrollPosition(int rank) {
  const auto row = table.Get(rank);
  if (!row) return;
  // The offset is the row's index times the cell height: index 3 gives 3 * 112 = 336 with the
  // default height. An unknown rank leaves the scroll position unchanged.
  SetContentPositionY(static_cast<float>(IndexOf(row)) * cellHeight);
}

// The grid of the content takes the height of its rows and spacing by itself, at the end of the frame.
void CharacteristicRankListView::UpdateContentHeight() {}

// The chain may hang on a row, so it is moved back to the view before the rows are cleared. In the
// reverse order it could be lost with its row.
void CharacteristicRankListView::Clear() {
  lockChain->Hide();
  lockChain->GetNode()->SetParent(GetNode());
  ListViewBase::Clear();
}

}  // namespace Vantle
