// A battle screen that only notes what the views ask of it.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/support/sortie.h"
#include "battle/view/battle_conductor.h"
#include "engine/layout/binder.h"

namespace Vantle {

// Holds the tests' session, as the battle scene does.
class RecordingScreen final : public BattleConductor, public BattleSessionOwner {
 public:
  // The views reach the battle through the scene's session owner, so this makes them read the same
  // session that the test sets up.
  std::shared_ptr<BattleSession> SharedSession() const override { return SharedTestSession(); }
  void Bind(Binder& bind) override {
    BattleConductor::Bind(bind);
    // Gives the layout's buttons an action that does nothing.
    for (const char* button : {"OnAutoButtonClick", "OnMenuButtonClick"}) bind.Action(button, [] {});
  }
  // Each call back appends its own text in order of arrival. Tests compare the whole list, so a
  // repeated or unexpected call fails them, and the texts here have to match theirs exactly.
  void OnPlayerCharacterTurnStartComplete() override { Calls.emplace_back("after start"); }
  void RemovePuzzleBlock() override { Calls.emplace_back("after walk"); }
  void CompleteActiveSkill() override { Calls.emplace_back("after skill"); }
  void OnCompleteNonPlayerCharacterTurn() override { Calls.emplace_back("after NPCs"); }
  void OnCompleteGimmickTurn() override { Calls.emplace_back("after gimmicks"); }
  void OnCompleteEnemyCharacterTurn() override { Calls.emplace_back("after enemies"); }
  void OnCompleteTurnEnd() override { Calls.emplace_back("after turn"); }
  void TurnEnd() override { Calls.emplace_back("turn end"); }
  // An emergency wave is noted in the same words as an ordinary one.
  void ChangeNextWave(bool /*isEmergency*/) override { Calls.emplace_back("next wave"); }
  void StartConfirmEmergencyWave() override { Calls.emplace_back("emergency"); }
  void CompleteMission() override { Calls.emplace_back("complete"); }
  void FailedMission() override { Calls.emplace_back("failed"); }
  void PlayBGM() override { Calls.emplace_back("music"); }
  void SetResolution(int /*index*/) override { Calls.emplace_back("resolution"); }
  void ContinueComplete() override { Calls.emplace_back("continued"); }
  void ChangeShopScene() override { Calls.emplace_back("shop"); }
  void GameOver() override { Calls.emplace_back("game over"); }

  Status GetStatus() const override { return CurrentStatus; }
  int GetReserveActiveSkillCount() const override { return 0; }
  // Answers by type alone, the same for each character.
  bool ExistReserveActiveSkill(ReserveActiveSkillData::Type type, int /*characterId*/) const override {
    return type == Reserved;
  }
  // Reports that no tutorial ran and drops the callback, so a caller goes on by itself.
  bool ExecuteTutorial(PlayTiming /*timing*/, Handler<> /*callback*/, bool /*checkStep*/) override { return false; }
  // Left empty, as the tests initialize the views they need themselves.
  void Initialize() override {}
  void ShowFooter() override {}

  // Grows until a test clears it.
  std::vector<std::string> Calls;
  // Set by the tests alone: no call back moves it on, so the views see one phase until a test
  // changes it.
  Status CurrentStatus = Status::PlayerInputWait;
  ReserveActiveSkillData::Type Reserved = ReserveActiveSkillData::Type::None;
};

}  // namespace Vantle
