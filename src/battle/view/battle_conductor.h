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
  // The phases, numbered from 0 in this order. The one list gives the enumeration and NameOf its names.
#define VANTLE_BATTLE_STATUSES(X) \
  X(None)                /* 0 */  \
  X(Initialize)          /* 1 */  \
  X(TurnStart)           /* 2 */  \
  X(PlayerTurn)          /* 3 */  \
  X(PlayerInputWait)     /* 4 */  \
  X(PlayerInAction)      /* 5 */  \
  X(PlayerInActiveSkill) /* 6 */  \
  X(NpcTurn)             /* 7 */  \
  X(GimmickTurn)         /* 8 */  \
  X(EnemyTurn)           /* 9 */  \
  X(TurnEnd)             /* 10 */ \
  X(WaveChange)          /* 11 */ \
  X(CompleteMission)     /* 12 */ \
  X(FailedMission)       /* 13 */ \
  X(BossEffect)          /* 14 */
#define VANTLE_STATUS_VALUE(name) name,
  enum class Status : int { VANTLE_BATTLE_STATUSES(VANTLE_STATUS_VALUE) };
#undef VANTLE_STATUS_VALUE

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
