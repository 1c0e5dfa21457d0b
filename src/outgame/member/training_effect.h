// The effect after a training: the materials drawn into the base member, the grade's telop, and a panel that fills the
// experience gauge level by level before it shows the member's values before and after.
#pragma once

#include <array>
#include <vector>

#include "domain/member/training.h"
#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Vantle {

class Animator;
class HorizonGauge;
class Image;
class Label;
class RarityIcon;

class MemberTrainingInformation : public Component {
 public:
  // The eleven texts of one column.
  struct ParameterText {
    Ref<Label> level;
    Ref<Label> hitpoint;
    Ref<Label> attackPower;
    Ref<Label> defence;
    Ref<Label> recoveryPower;
    Ref<Label> luck;
    Ref<Label> skillLevel;
    Ref<Label> limitBreak;
    Ref<Label> LimitBreakAttackPower;
    Ref<Label> LimitBreakDefence;
    Ref<Label> LimitBreakRecoveryPower;
  };

  static constexpr int VOICE_ID_LEVEL_UP = 16;
  static constexpr int VOICE_ID_LIMIT_BREAK = 17;
  static constexpr int VOICE_ID_SKILL_LEVEL_UP = 18;

  // Called once, when the panel has shown everything.
  Handler<void()> OnHandler;

  void Bind(Binder& bind) override;
  void ShowExperience(std::shared_ptr<TrainingResultPayload> payload) { Initialize(std::move(payload)); }
  void Initialize(std::shared_ptr<TrainingResultPayload> result);
  void Hide();
  // Makes the remaining gauge steps immediate.
  void Skip() { isSkip = true; }
  bool IsComplete() const { return isComplete; }

 private:
  void PlayExperienceGuageAnimation();
  void OnCompleteExperienceGaugeHandler();
  void ShowParameters();
  void ShowbeforeParameters();
  void ShowArrow();
  void ShowafterParameters();
  void OnComplete();
  Routine LimitBreakUp(std::shared_ptr<MemberInformation> member);
  void SetParameterText(const ParameterText& column, const MemberInformation& member);
  void GetLimitBreakParameter(const MemberInformation& member);
  void TextAlphaZero();
  void FadeInColumn(const ParameterText& column);
  void ActiveLevelUpEffect(bool on);
  void ActiveLimitBreakEffect(bool on);
  void ActiveSkillLevelUpEffect(bool on);
  void PlayVoice(int voiceId);
  void StopPending();

  Ref<Node> common;
  Ref<Node> parameters;
  Ref<Node> skipButtonImage;
  Ref<Label> memberName;
  Ref<Label> level;
  Ref<Label> toNextLevel;
  Ref<HorizonGauge> experienceGauge;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> limitBreakNumber;
  Ref<Image> arrow;
  ParameterText before;
  ParameterText after;
  Ref<Node> limitBreakEffect;
  Ref<Node> levelUpEffect;
  Ref<Node> skillLevelUpEffect;

  bool isLevelUp = false;
  int maXLevelUpCount = 0;  // Levels still to fill.
  int LevelUpCount = 0;     // Levels filled so far.
  bool isLimitBreak = false;
  bool isSkillLevelUp = false;
  bool isComplete = false;
  bool isSkip = false;
  // The limit break's share of the stats of the member last written into a column.
  int LimitAttack = 0;
  int LimitDefense = 0;
  int LimitRecover = 0;
  std::shared_ptr<TrainingResultPayload> payload;
  std::shared_ptr<MemberInformation> beforeMemberInformation;
  std::shared_ptr<MemberInformation> afterMemberInformation;
  Tween tween;
  std::vector<Tween> pending;  // Delays and routines of the result shown.
  std::vector<int> playedVoiceIds;
};

class TrainingEffect : public Component, public PointerHandler {
 public:
  enum class Status : int { Stop = 1, Loading = 2, PlayingIntro = 3, PlayingSuccess = 4, Parameter = 5 };

  static constexpr const char* ANIMATION_STATE_NAME_INTRO_LOCK_ON = "Training@Intro_LockOn";
  static constexpr const char* ANIMATION_STATE_NAME_INTRO_ABSORB_CARDS = "Training@Intro_AbsorbCards";
  static constexpr const char* ANIMATION_STATE_NAME_INTRO_FLASH = "Training@Intro_Flash";

  void Bind(Binder& bind) override;
  // `iconSprites` are the materials' icons, in material order; those beyond the slots are not shown.
  void Play(std::shared_ptr<TrainingResultPayload> payload, const std::vector<SpritePtr>& iconSprites);
  Status CurrentStatus() const { return currentStatus; }
  void OnPointerDown(const PointerEvent& event) override;

 private:
  struct ResultTerops {
    Ref<Node> success;
    Ref<Node> greatSuccess;
    Ref<Node> superSuccess;
  };
  struct EttectTargets {
    std::vector<Ref<Image>> baseCharacter;
    std::vector<Ref<Image>> materialMemberIcons;
    std::vector<Ref<Image>> EffectFlashCharacters;  // One behind each material slot.
    std::vector<Ref<Image>> silhouette;
    ResultTerops successResultTerops;
  };

  void StartAnimation();
  Routine PlayAnimation();
  Routine PlayIntroState(const char* stateName);
  void ShowExperience();
  void SkipIntro();
  void Hide();
  void GoToNextStatus();

  Ref<Node> SuccessTraining;
  Ref<MemberTrainingInformation> memberTrainingInformation;
  Ref<Node> hitArea;
  Ref<Animator> Intro;
  Ref<Node> skipButtonImage;
  EttectTargets effectTargets;
  Ref<Image> SuccessBaseCharacter;
  Ref<Image> SuccessBaseCharacterSilhouette;
  std::shared_ptr<TrainingResultPayload> trainingResultPayload;
  Status currentStatus = Status::Stop;
  RoutineHandle intro;
};

}  // namespace Vantle
