#include "battle/flow/replay/battle_record.h"

#include <memory>

#include "base/codec/value.h"
#include "base/compression.h"
#include "base/crypto.h"
#include "base/environment.h"
#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/require.h"
#include "base/text.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/outcome/defeat_services.h"
#include "battle/flow/start/battle_setup.h"
#include "battle/flow/turn/active_skill_services.h"
#include "battle/flow/turn/emergency_wave_answer.h"
#include "battle/flow/turn/gimmick_act_service.h"
#include "battle/flow/turn/turn_services.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/battle.h"
#include "battle/rules/board/board_services.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/application/build_settings.h"
#include "core/storage/message_pack_util.h"

namespace Vantle {
namespace {

std::string CheckpointOf(const Battle& battle) {
  InGameSuspendData checkpoint;
  checkpoint.SetData(battle);
  return MessagePackUtil::Pack(checkpoint);
}

// What a damaged record may inflate to at most.
constexpr size_t MostOpeningBytes = size_t{16} << 20;

[[noreturn]] void Refuse(std::string_view why) { throw DecodeError(Format("battle record: {0}", why)); }

}  // namespace

std::string BattleRecord::ToText() const {
  std::string text =
      "opening " + Crypto::ToBase64(Deflate(Opening)) + "\nend " + EndState + "\noutcome " + Outcome + "\n";
  for (const auto& input : Inputs) text += input.ToText() + "\n";
  return text;
}

BattleRecord BattleRecord::FromText(std::string_view text) {
  BattleRecord record;
  bool hasOpening = false;
  for (const auto& line : Split(text, '\n')) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) continue;
    const size_t blank = trimmed.find(' ');
    const std::string_view key = trimmed.substr(0, blank);
    const std::string_view rest = blank == std::string_view::npos ? std::string_view() : Trim(trimmed.substr(blank));
    if (key == "opening") {
      const auto bytes = Crypto::FromBase64(rest);
      const auto inflated = bytes ? Inflate(*bytes, MostOpeningBytes) : std::nullopt;
      if (!inflated) Refuse("the opening is not deflated Base64");
      record.Opening = *inflated;
      hasOpening = true;
    } else if (key == "end") {
      record.EndState = std::string(rest);
    } else if (key == "outcome") {
      record.Outcome = std::string(rest);
    } else {
      record.Inputs.push_back(BattleInput::FromText(trimmed));
    }
  }
  if (!hasOpening) Refuse("no opening");
  return record;
}

void StartBattleRecord(Battle& battle) {
  if constexpr (!BuildSettings::IsDevelopment) return;
  battle.Inputs = std::make_shared<BattleInputLog>(battle, CheckpointOf(battle));
}

std::optional<BattleRecord> BattleRecordOf(const Battle& battle) {
  if (!battle.Inputs) return std::nullopt;
  return BattleRecord{.Opening = battle.Inputs->Opening(),
                      .Inputs = battle.Inputs->InputsToEnd(battle),
                      .EndState = Crypto::ToHex(Crypto::Sha256(EndStateOf(battle))),
                      .Outcome = OutcomeOf(battle)};
}

void KeepBattleRecord(const Battle& battle) {
  const std::string folder = EnvironmentOr("VANTLE_BATTLE_RECORDS", "");
  const auto record = BattleRecordOf(battle);
  if (folder.empty() || !record || !battle.Status) return;
  Files::MakeDirectory(folder);
  std::string path;
  for (int number = 1; path.empty() || Files::Exists(path); ++number) {
    path = Format("{0}/area-{1}-{2}.battle", folder, battle.Status->MissionAreaId, number);
  }
  Files::Write(path, record->ToText());

  Log::Info("The battle's record is in {0}", path);
}

// The area is named by its id alone: the rest of its record is the player's progress, which the result changes.
std::string EndStateOf(const Battle& battle) {
  InGameSuspendData checkpoint;
  checkpoint.SetData(battle);
  checkpoint.InGameConfiguration = nullptr;
  checkpoint.SelectedMission = nullptr;
  if (battle.Status && battle.Status->MissionArea) {
    checkpoint.InGameStatus = std::make_shared<InGameStatus>(*battle.Status);
    checkpoint.InGameStatus->MissionArea =
        std::make_shared<MissionAreaInformation>(MissionAreaInformation{.AreaId = battle.Status->MissionArea->AreaId});
  }
  return MessagePackUtil::Pack(checkpoint);
}

std::string OutcomeOf(const Battle& battle) {
  if (!battle.Status || !battle.PlayerCharacter) return "no battle";
  const InGameStatus& status = *battle.Status;
  const char* standing = status.Completed ? "cleared" : status.Failed ? "lost" : "going on";
  return Format("wave {0} turn {1} {2}, continues {3}, player's hit points {4}", status.WaveNumber(), status.TurnCount,
                standing, status.ContinueCount, battle.PlayerCharacter->Hitpoint.Value);
}

std::string ReplayBattle(BattleSession& session, const BattleRecord& record) {
  const auto opening = MessagePackUtil::Unpack<InGameSuspendData>(record.Opening);
  if (!opening || !opening->IsWhole()) Refuse("the opening is no checkpoint of a whole battle");
  BattleSetup(session).Resume(*opening);
  for (const auto& input : record.Inputs) PlayBattleInput(session, input);
  return EndStateOf(session.Battle);
}

void PlayBattleInput(BattleSession& session, const BattleInput& input) {
  Battle& battle = session.Battle;
  Require(battle.Status != nullptr, "no battle is running.");
  if (input.CBallRemainingTime) battle.Status->SetCBallRemainingTime(*input.CBallRemainingTime);
  if (input.PendingContinueNonce) battle.Status->PendingContinueNonce = *input.PendingContinueNonce;
  if (input.PlayerHitpoint) Deref(battle.PlayerCharacter).Hitpoint.Value = *input.PlayerHitpoint;
  const auto cell = [&] {
    if (input.Cells.size() != 1) Refuse("a selection is of one cell");
    return input.Cells.front();
  };
  switch (input.Entry) {
    case BattleEntry::TurnStart: return TurnStartActService(battle).Act();
    case BattleEntry::PlayerTurnStart: PlayerActStartService(session).Start(); return;
    case BattleEntry::Sleeping: PlayerActService(session).Sleeping(); return;
    case BattleEntry::Select:
      SelectBlockService(battle).Select(cell().X, cell().Y, input.Forced, input.IsUseCBall);
      return;
    case BattleEntry::Deselect: DeselectBlockService(battle).Deselect(input.Forced, input.IsUseCBall); return;
    case BattleEntry::ClearSelection: ClearSelectBlockService(battle).Clear(); return;
    case BattleEntry::Route: PlayerActService(session).Move(input.Cells, input.IsUseCBall); return;
    case BattleEntry::RemoveBlocks: RemoveBlockService(battle).RemoveSelectedBlock(); return;
    case BattleEntry::NpcTurn: NonPlayerCharacterActService(session).Act(); return;
    case BattleEntry::GimmickTurn: GimmickActService(session).Act(false); return;
    case BattleEntry::EnemyTurn: EnemyActService(session).Act(); return;
    case BattleEntry::TurnEnd: TurnEndActService(session).Act(); return;
    case BattleEntry::PlayerSkill: UsePlayerActiveSkillService(session).Use(input.Count); return;
    case BattleEntry::EquipmentSkill: UseEquipmentActiveSkillService(session).Use(input.Count); return;
    case BattleEntry::MemberSkill: UseMemberActiveSkillService(session).Use(input.CharacterId, input.Count); return;
    case BattleEntry::WaveAdvance: WaveAdvanceService(session).Advance(false); return;
    case BattleEntry::EmergencyAnswer: EmergencyWaveAnswerService(session).Answer(input.Answer); return;
    case BattleEntry::Continue: return InGameContinueService::Revive(battle, input.Count);
    case BattleEntry::End: return;
  }
}

}  // namespace Vantle
