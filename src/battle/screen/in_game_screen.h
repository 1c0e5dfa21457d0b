// Conducts a battle. Each phase sets the status, lets the tutorial speak, has a service change the battle and hands
// the payload to a renderer, whose call back starts the next phase. Nothing else moves the battle on.
//
// The body is split by subject: in_game_screen.cpp opens and leaves the battle, and in_game_screen_*.cpp hold the
// turn, the skill queue, the waves, the tutorial and the way back from a failure.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/view/battle_conductor.h"
#include "core/board/puzzle_board_point.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

class ActiveSkillNavigation;
class BlockInputBoard;
class CanvasGroup;
class CBallTimerBoard;
class DropItemObjectContainer;
class EmergencyWaveEffect;
class EnemyInputBoard;
class EquipmentPassiveSkillInformationEffect;
class Field;
class HitpointGauges;
class InGameContinueWindow;
class InGameEnemyInfomation;
class InGameFooter;
class InGameHeader;
class InGameMenuWindow;
class InGameTelopEffectBase;
class InPlayerSkillInfomation;
class MissionCompleteEffect;
class MissionFailedEffect;
class MissionStartEffect;
class RootNavigation;
struct InGameResultPayload;
struct InGameStartPayload;
struct BattleSession;
struct InGameSuspendData;

class InGameScreen : public BattleConductor {
 public:
  using Route = std::optional<std::vector<PuzzleBoardPoint>>;

  // Each code is a step as on a numeric keypad, whose 8 leads to the next row.
  static Route getRoot(PuzzleBoardPoint startPos, const std::vector<float>& codes);

  void Bind(Binder& bind) override;
  Status GetStatus() const override { return mStatus; }

  void SetPayload(std::shared_ptr<InGameStartPayload> payload) { mPayload = std::move(payload); }
  void Initialize() override;
  void Show() override;
  // After a story, or the diamond shop.
  void OnFront() override;
  void Display() { content->SetActive(true); }
  void ShowFooter() override {}
  void SetVisibleField(bool flag);

  // 0 is high, 1 middle and 2 low.
  void SetResolution(int index) override;
  int ResolutionIndex() const { return mResolutionIndex; }
  void PlayBGM(const std::string& bgmName);
  void PlayBGM() override;

  void ChangeShopScene() override;
  void GameOver() override;

  void TurnStart();
  void OnPlayerCharacterTurnStartComplete() override { setPlayerInputWaitSatus(); }
  void RemovePuzzleBlock() override;
  void OnCompleteNonPlayerCharacterTurn() override;
  void OnCompleteGimmickTurn() override;
  void OnCompleteEnemyCharacterTurn() override;
  void TurnEnd() override;
  void OnCompleteTurnEnd() override;

  void OnMenuButtonClick();
  void OnAutoButtonClick();
  void OnReturnButtonClick() {}
  bool IsAutoPlaying() const { return mIsAutoPlaying; }

  bool ReserveMemberActiveSkill(int userCharacterId);
  bool ExistReserveActiveSkill(ReserveActiveSkillData::Type type, int characterId) const override;
  int GetReserveActiveSkillCount() const override { return static_cast<int>(mReserveActiveSkillList.size()); }
  bool IsInActiveSkill() const { return mStatus == Status::PlayerInActiveSkill; }
  void CompleteActiveSkill() override;
  void ResetReserveActiveSkill();

  void ChangeNextWave(bool force) override;
  void StartBossEffect();
  void StartConfirmEmergencyWave() override;
  void CompleteMission() override;
  void FailedMission() override;
  void ContinueComplete() override;

  bool ExecuteTutorial(PlayTiming timing, Handler<void()> callback, bool checkStep) override;

 private:
  using Step = void (InGameScreen::*)();

  static const char* NameOf(Status status);

  template <class Renderer>
  Ref<Renderer> RendererFor() const {
    return payloadRendererContainer->Get<Renderer>();
  }

  // Opening and leaving.
  void OnEnable() override { ApplyResolution(); }
  void OnDisable() override;
  void OnApplicationPause(bool pauseStatus) override;
  void ApplyResolution() const;
  void ListenToBoards();
  void ListenToFooter();
  Routine OpenScreenTransition(Handler<> callback);
  Routine CloseScreenTransition(Handler<> callback);
  void OnOpenScreenTransitionComplete();
  void startInitialPlacementBlock(Handler<> callback);
  void onMissionStartInitialPlacementBlockComplete();
  void PlayTelop(InGameTelopEffectBase& telop, Step then);
  void onStartEffectComplete();
  void playEquipmentPassiveSkillInformationEffect();
  void onPassiveSkillInformationEffectComplete() { TurnStart(); }
  bool isShowStartStory() const;
  bool playStory(int storyId, bool isResultStory);
  void changeStoryScene(int storyId, bool isResultStory);
  void ShowFrontUi(bool flag);
  void ReturnFromShop();
  void changeResultScene();
  void onCompleteChangeResultEffect();

  // The turn.
  void playerCharacterTurn();
  void setPlayerInputWaitSatus();
  void playerSleeping();
  void onPuzzleBlockRemoveComplete();
  void RenderBlockRemoval(Step then);
  void nonPlayerCharacterTurn();
  void gimmickTurn();
  void enemyCharacterTurn();

  // The player's input.
  void onBlockSelect(int x, int y);
  void onBlockDeselect();
  void onClearSelectBlock();
  void onRouteSelect();
  void DropRoute();
  void onSelectEnemy(int enemyId);
  void onSelectNpc(int npcId);
  void OpenCharacterInformation(const CharacterPtr& character);
  void switchAutoPlay();
  void StopAutoPlay();
  Routine PollAutoPlay();

  // The skill queue.
  bool TakesSkills() const { return mStatus == Status::PlayerInputWait || IsInActiveSkill(); }
  void onPlayerActiveSkillButton();
  void onEquipmentActiveSkillButton();
  void onMemberActiveSkillButton(int userCharacterId);
  void OnSkillFlicked(const Handler<bool()>& reserve);
  bool reservePlayerActiveSkill();
  bool reserveEquipmentSkill();
  bool reserveActiveSkill(ReserveActiveSkillData::Type type, int userCharacterId);
  void startActiveSkill();
  void startPlayerActiveSkill(int comboCount);
  void startEquipmentSkill(int comboCount);
  void startMemberActiveSkill(int userCharacterId, int comboCount);
  template <class Renderer, class Payload>
  void RenderActiveSkill(const std::shared_ptr<Payload>& payload);
  void EndSkillChain();
  void WaitForInputAfterSkill();
  void onPlayerActiveSkillInformationOpen();
  void onPlayerActiveSkillInformationClose();
  void onMemberActiveSkillInformationOpen(int userCharacterId);
  void onMemberActiveSkillInformationClose(int /*userCharacterId*/) { onPlayerActiveSkillInformationClose(); }
  void onSelectMemberIcon(int memberId);

  // Waves, and the two endings.
  void WaitDropEffectComplete(Step callback, float delay);
  Routine WaitForDrops(Step callback, float delay);
  void PlayWaveChangeEffect();
  void onWaveChangeEffectComplete();
  void onWaveChangeComplete();
  void onCompleteBossEffect();
  void BeginBossFight();
  void PlayEmergencyWaveEffect();
  void onCompleteEmergencyWaveEffect() { confirmEmergencyWave(); }
  void confirmEmergencyWave();
  void onYesConfirmEmergencyWaveHandler();
  void onNoConfirmEmergencyWaveHandler();
  void PlayCompleteMissionEffect();
  void onMissionCompleteEffectComplete();
  void ContinueRemovePuzzleBlock() { RenderBlockRemoval(&InGameScreen::onContinuePuzzleBlockRemoveComplete); }
  void onContinuePuzzleBlockRemoveComplete();
  void PlayMissionFailedEffect();
  void onFailedMissionEffectComplete();

  // A failure inside the battle.
  void ClaimFailures();
  // Whoever answered a failure, a phase that was taken back left the views on objects that the battle no longer holds:
  // they are built again from the battle once nothing holds the screen, and at the latest before the next input.
  void OnUpdate() override;
  void CatchUpWithUndos();
  void ShowBattleAsItStands();
  // The session of the scene that this screen belongs to.
  BattleSession& Session() const;
  // Where a failure takes the battle back to: the start of a turn, or of a wave.
  void KeepTurnStart();
  bool OnFailure(const std::exception& error);
  void GoBackToCheckpoint();
  void RetireAfterFailure();
  // A won battle whose ending broke off is reported without its result page, and the player told what it earned.
  void ReportWonBattle();
  void OnWonBattleReported(const std::shared_ptr<InGameResultPayload>& result);
  // For the result or home: the battle's checkpoint is no longer written, and its failures are forgotten.
  void LeaveBattle();

  // The tutorial. While it holds a step, the step must return; it is run again when the message closes.
  bool IsHeldByTutorial(PlayTiming timing, Step step) { return ExecuteTutorial(timing, {this, step}, true); }
  void RunTutorialCommand(const TutorialScriptParam& param, const Handler<>& callback, bool besideMove);
  void showRootNavigation(const Route& route);
  void hideRootNavigation();
  void forceMoveRoot(const Route& route);
  void clearForceMoveRoot();
  bool checkForceRoot(const Route& route) const { return !mForceRoot || route == mForceRoot; }
  void showActiveSkillNavigation(int index);
  void hideActiveSkillNavigation();
  void forceUseSkill(int index);
  void clearForceUseSkill();

  Ref<PayloadRendererContainer> payloadRendererContainer;
  Ref<InGameHeader> eHeader;
  Ref<InGameFooter> eFooter;
  Ref<Field> eField;
  Ref<InGameMenuWindow> eInGameMenuWindow;
  Ref<InGameContinueWindow> eInGameContinueWindow;
  Ref<BlockInputBoard> eBlockInputBoard;
  Ref<EnemyInputBoard> eEnemyInputBoard;
  Ref<HitpointGauges> eHitpointGauges;
  Ref<InGameEnemyInfomation> eInGameEnamyInfomation;
  Ref<InPlayerSkillInfomation> eInGamePlayerSkillInformation;
  Ref<DropItemObjectContainer> eDropItemObjectContainer;
  Ref<CBallTimerBoard> eCBallTimerBoard;
  Ref<ActiveSkillNavigation> eActiveSkillNavigation;
  Ref<RootNavigation> eRootNavigation;
  Ref<MissionStartEffect> eMissionStartEffect;
  Ref<MissionCompleteEffect> eMissionCompleteEffect;
  Ref<MissionFailedEffect> eMissionFailedEffect;
  Ref<EmergencyWaveEffect> eMmergencyWaveEffect;  // Announces a boss too.
  Ref<EquipmentPassiveSkillInformationEffect> eEquipmentPassiveSkillInformationEffect;
  Ref<CanvasGroup> eUIFrontCanvasGroup;

  std::shared_ptr<InGameStartPayload> mPayload;
  Status mStatus = Status::None;
  int mResolutionIndex = -1;
  std::string mBgmName;
  bool mIsShowPassiveSkill = false;
  std::vector<ReserveActiveSkillData> mReserveActiveSkillList;
  int mSkillComboCount = 0;
  Route mForceRoot;
  bool isUseCBall = false;
  bool isSleepingTurn = false;
  bool mPlayerTurnDead = false;  // The player fell on its own route, whose blocks are still to be removed.
  bool mIsAutoPlaying = false;
  RoutineHandle autoPlayPolling;
  bool mIsGoingBack = false;   // A failure has been told, and the battle waits to go back to its checkpoint.
  bool mIsLeavingWon = false;  // A failure cut the won battle's ending short, and its clear is being reported.
  int mShownUndos = 0;         // The battle's count of phases taken back, as the views were last built for it.
  std::shared_ptr<InGameSuspendData> mCheckpoint;
  std::shared_ptr<const Battle> mTurnStart;
};

}  // namespace Vantle
