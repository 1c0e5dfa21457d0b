// The battle screen as the views and renderers know it: what they may ask of it, and how they report the end of a
// phase.
#pragma once

#include "core/enums/battle_enums.h"
#include "domain/activeskill/reserve_active_skill_data.h"
#include "domain/tutorial/tutorial_script_data.h"
#include "ui/framework/screen_base.h"

namespace Vantle {

// Any of the phase calls may start the next phase, and with it another renderer, before it returns.
class BattleConductor : public ScreenBase {
 public:
  enum class Status : int {
    None = 0,
    Initialize = 1,
    TurnStart = 2,
    PlayerTurn = 3,
    PlayerInputWait = 4,
    PlayerInAction = 5,
    PlayerInActiveSkill = 6,
    NpcTurn = 7,
    GimmickTurn = 8,
    EnemyTurn = 9,
    TurnEnd = 10,
    WaveChange = 11,
    CompleteMission = 12,
    FailedMission = 13,
    BossEffect = 14,
  };

  virtual Status GetStatus() const = 0;

  // A phase has been shown, and the wave goes on.
  virtual void OnPlayerCharacterTurnStartComplete() = 0;
  virtual void RemovePuzzleBlock() = 0;
  virtual void CompleteActiveSkill() = 0;
  virtual void OnCompleteNonPlayerCharacterTurn() = 0;
  virtual void OnCompleteGimmickTurn() = 0;
  virtual void OnCompleteEnemyCharacterTurn() = 0;
  virtual void OnCompleteTurnEnd() = 0;

  // A phase has been shown, and it ended the turn, the wave or the battle.
  virtual void TurnEnd() = 0;
  virtual void ChangeNextWave(bool isEmergency) = 0;
  virtual void StartConfirmEmergencyWave() = 0;
  virtual void CompleteMission() = 0;
  virtual void FailedMission() = 0;

  // The skills that wait for their turn to be played.
  virtual int GetReserveActiveSkillCount() const = 0;
  virtual bool ExistReserveActiveSkill(ReserveActiveSkillData::Type type, int characterId) const = 0;

  // True when the tutorial holds the battle; it calls `callback` when it lets go.
  virtual bool ExecuteTutorial(PlayTiming timing, Handler<void()> callback, bool checkStep) = 0;

  // Back to the battle's own music.
  virtual void PlayBGM() = 0;

  // For the menu and the continue window.
  virtual void SetResolution(int index) = 0;
  virtual void ContinueComplete() = 0;
  virtual void ChangeShopScene() = 0;
  virtual void GameOver() = 0;
};

}  // namespace Vantle
