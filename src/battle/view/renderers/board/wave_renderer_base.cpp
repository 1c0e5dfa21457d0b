/*
 * Puts the content of one wave onto the field, the gauges and the input panels, all from a single
 * payload. The two ways of laying out share the steps for objects and characters and differ in the
 * blocks: one hands them to the initial placement, the other shows them in their cells and also
 * sets the board's start point, the shadows and the player's gauge. Both work through the peers,
 * so Bind must have run before either is called.
 */
#include "battle/view/renderers/board/wave_renderer_base.h"

#include "battle/flow/turn/wave_payload.h"
#include "battle/rules/board/puzzle_block.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/field/field_object_boards.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/hud/in_game_header.h"
#include "battle/view/input/block_input_board.h"
#include "battle/view/input/enemy_input_board.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

void RebindGauges(CharacterGaugePool& gauges, const CharacterList& characters) {
  // The old entries are cleared before the new characters are set, and the gauges are shown only
  // once they are filled.
  gauges.AllReset();
  gauges.SetParameter(characters);
  gauges.AllShow();
}

}  // namespace

void WaveRendererBase::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(hitpointGauges, inGameHeader, footer, field, blockInputBoard, enemyInputBoard);
}

void WaveRendererBase::LayOutWave(const WavePayload& wave) {
  field->blockBoard->SetBlock(wave.Blocks, wave.UnusedBlocks);
  field->blockBoard->SetInitialPlacement(wave.Blocks);
  LayOutObjects(wave);
  LayOutCharacters(wave);
  blockInputBoard->SetStartPoint(wave.PlayerCharacter->Position.X, wave.PlayerCharacter->Position.Y);
}

void WaveRendererBase::LayOutAsItStands(const WavePayload& wave) {
  field->blockBoard->SetBlock(wave.Blocks, wave.UnusedBlocks);
  // Each view is looked up by its block's position, so SetBlock has to come first.
  for (const BlockPtr& block : wave.Blocks) field->blockBoard->GetBlock(block->Position.X, block->Position.Y)->Show();
  LayOutObjects(wave);
  LayOutCharacters(wave);
  const PuzzleBoardPoint start = wave.PlayerCharacter->Position;
  field->blockBoard->SetStartPoint(start.X, start.Y);
  field->blockBoard->SetCharacterShadows();
  blockInputBoard->SetStartPoint(start.X, start.Y);
  hitpointGauges->PlayerHitpoint()->SetChangeStatusData(wave.PlayerCharacter);
  hitpointGauges->PlayerHitpoint()->ShowChangeStatus();
}

void WaveRendererBase::LayOutObjects(const WavePayload& wave) {
  const Ref<GimmickHitpoint> gauges = hitpointGauges->GimmickHitpoint();
  field->gimmickBoard->ResetGimmicks();
  gauges->AllReset();
  // The three lists are added one after another to the same board and gauges. Both resets
  // therefore stand before the loop: inside it, they would leave only the wall gimmicks.
  for (const GimmickList* gimmicks : {&wave.FloorGimmicks, &wave.BuildingGimmicks, &wave.WallGimmicks}) {
    field->gimmickBoard->AddGimmicks(*gimmicks);
    gauges->AddParameter(*gimmicks);
  }
  gauges->AllShow();
  field->fieldItemBoard->SetItems(wave.Items);
  field->barricadeBoardView->SetBarricades(wave.Barricades);
}

void WaveRendererBase::LayOutCharacters(const WavePayload& wave) {
  field->characterBoard->SetPlayerCharacter(wave.PlayerCharacter);
  field->characterBoard->SetEnemyCharacters(wave.Enemies);
  field->characterBoard->SetNonPlayerCharacter(wave.NonPlayerCharacters);
  // Enemies and non-player characters share this one panel, while their gauges come from separate
  // pools.
  enemyInputBoard->SetParamater(wave.Enemies, wave.NonPlayerCharacters);
  RebindGauges(*hitpointGauges->EnemyHitpoint(), wave.Enemies);
  RebindGauges(*hitpointGauges->NpcHitpont(), wave.NonPlayerCharacters);
}

}  // namespace Vantle
