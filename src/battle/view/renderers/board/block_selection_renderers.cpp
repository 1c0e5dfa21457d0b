/*
 * Redraws the board, the skill ranges, the step count and the footer label after a change to the
 * route. A payload describes the route as it now stands, with CurrentBlock as its end, and both
 * adding and taking back a block pass it through the shared helpers of the base class. Clearing
 * undoes the same displays without reading its payload. All of it happens within Render, with no
 * callback.
 */
#include "battle/view/renderers/board/block_selection_renderers.h"

#include <algorithm>

#include "base/log.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/field/range_frames.h"
#include "battle/view/hud/charge_count.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/input/block_input_board.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

// The first block of a route is not a step: 1 block gives 0 and 4 blocks give 3. The cast comes
// before the subtraction, so an empty route gives -1 instead of wrapping round.
int StepCount(const RouteSelectionPayload& route) { return static_cast<int>(route.SelectedBlocks.size()) - 1; }

bool ReachesNewChargeSkill(const RouteSelectionPayload& route) {
  // Equal, not at least, so that the sound marks the step that reaches the skill. With a BootCount
  // of 5 the sixth block plays it and the seventh does not. Null skills are passed over.
  const auto bootsNow = [&](const auto& skill) { return skill && skill->BootCount == StepCount(route); };
  return bootsNow(route.PlayerChargeSkill) ||
         std::any_of(route.MemberChargeSkills.begin(), route.MemberChargeSkills.end(), bootsNow);
}

}  // namespace

VANTLE_COMPONENT(SelectBlockPayloadRenderer)
VANTLE_COMPONENT(DeselectBlockPayloadRenderer)
VANTLE_COMPONENT(ClearSelectBlockPayloadRenderer)

void BlockSelectionRendererBase::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(inGameFooter, blockInputBoard, fieldBlockBoard, characterBoard, chargeCount, chargeSkillSttackRangeFrames);
}

void BlockSelectionRendererBase::ArmPanels(const RouteSelectionPayload& payload) {
  blockInputBoard->SetSelectableBlocks(payload.SelectableBlocks);
  blockInputBoard->SetDeselectBlock(payload.BeforeBlock);
}

void BlockSelectionRendererBase::ShowChargeSkills(const RouteSelectionPayload& payload) {
  const PuzzleBoardPoint end = payload.CurrentBlock->Position;
  // The player's skill may be null and is then not set below, so without this the frames of the
  // route before would stay.
  chargeSkillSttackRangeFrames->Clear();
  if (const auto& skill = payload.PlayerChargeSkill)
    chargeSkillSttackRangeFrames->SetPlayerSkill(end, skill->AttackRange, skill->Attribute);
  // Ranges are laid out around the end of the route, which is why they are set anew whenever the
  // end moves.
  chargeSkillSttackRangeFrames->SetMemberSkills(end, payload.MemberChargeSkills);
  chargeSkillSttackRangeFrames->StartShowAnimation();
  inGameFooter->SetChargeSkillLabel(payload.PlayerChargeSkill, payload.UseChargeSkillMembers);
}

void BlockSelectionRendererBase::DarkenUnreachableBlocks(const RouteSelectionPayload& payload) {
  // Goes over the whole board, so the same pass darkens cells with a negative entry and clears the
  // shadow of those at 0 or more that an earlier route had darkened.
  for (const PuzzleBoardPoint cell : AllBoardCells())
    fieldBlockBoard->SetShadow(payload.MobileBlocks[cell] < 0, cell.X, cell.Y);
}

void SelectBlockPayloadRenderer::Render(const std::shared_ptr<SelectBlockPayload>& payload) {
  const SelectBlockPayload& route = Deref(payload);
  ArmPanels(route);
  fieldBlockBoard->SetSelectableBlocks(route.SelectableBlocks);
  // The first block of a route has no block before it, and so no link to draw.
  if (route.BeforeBlock) fieldBlockBoard->Connection(route.BeforeBlock->Position, route.CurrentBlock->Position);
  fieldBlockBoard->SelectBlock(route.CurrentBlock, route.BeforeBlock);
  fieldBlockBoard->SetUnselectable(route.UnselectableBlocks);
  characterBoard->HideEightDirection();
  // The first block shows no count and makes no link sound.
  if (StepCount(route) > 0) {
    chargeCount->Show(StepCount(route), route.CurrentBlock->Position);
    InGameSound::PlaySe(InGameSound::SE_BLOCK_LINK);
  }
  ShowChargeSkills(route);
  // Can sound in the same call as the link sound, when the new step is also the one that reaches a
  // skill.
  if (ReachesNewChargeSkill(route)) InGameSound::PlaySe(InGameSound::SE_USEBLE_CHARGE_SKILL);
  DarkenUnreachableBlocks(route);
}

void DeselectBlockPayloadRenderer::Render(const std::shared_ptr<DeselectBlockPayload>& payload) {
  Log::Info("DeselectBlockPayloadRenderer.Render");
  const DeselectBlockPayload& route = Deref(payload);
  // CurrentBlock is already the new end of the route and DeselectBlock the one that was dropped,
  // so this removes the link between them.
  fieldBlockBoard->DisConnection(route.CurrentBlock->Position, route.DeselectBlock->Position);
  fieldBlockBoard->DeselectBlock(route.DeselectBlock);
  ArmPanels(route);
  fieldBlockBoard->SetSelectableBlocks(route.SelectableBlocks);
  // The block that is now the end is selected again with its own predecessor, since the end has
  // moved back to it.
  fieldBlockBoard->SelectBlock(route.CurrentBlock, route.BeforeBlock);
  fieldBlockBoard->SetUnselectable(route.UnselectableBlocks);
  // Going from two blocks to one leaves 0 steps. The count goes, and the eight directions that
  // selecting a block had hidden come back.
  if (StepCount(route) > 0) {
    chargeCount->Show(StepCount(route), route.CurrentBlock->Position);
  } else {
    characterBoard->ShowEightDirection();
    chargeCount->Hide();
  }
  ShowChargeSkills(route);
  DarkenUnreachableBlocks(route);
  // Unlike on selecting, this sounds even when the route is back to its first block. No skill
  // sound is played on the way back.
  InGameSound::PlaySe(InGameSound::SE_BLOCK_LINK);
}

void ClearSelectBlockPayloadRenderer::Render(const std::shared_ptr<ClearSelectBlockPayload>& /*payload*/) {
  // The normal look is restored first and the character shadows are set on top of it.
  fieldBlockBoard->SetNormal();
  fieldBlockBoard->SetCharacterShadows();
  chargeSkillSttackRangeFrames->Clear();
  inGameFooter->SetChargeSkillLabel(nullptr, {});
  characterBoard->ShowEightDirection();
  chargeCount->Hide();
}

}  // namespace Vantle
