/*
 * Plays the single steps of a skill's announcement, with one renderer for each type of step. The
 * base waits for the start time and then calls Play, which picks what its view needs from the step
 * and the payload. A renderer hooks its completion to the view before it starts the view, and
 * completes at once where there is nothing to show. Target and pattern steps start several effects
 * side by side and complete after the last of them. The views are shared peers in the scene, while
 * the steps' data comes in with each call.
 */
#include "battle/view/effects/stage_effect_step_renderers.h"

#include <vector>

#include "battle/view/effects/cut_in_effects.h"
#include "battle/view/effects/effect_playback.h"
#include "battle/view/effects/field_skill_effect_board_view.h"
#include "battle/view/effects/skill_stage_effect_views.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field_object_boards.h"
#include "battle/view/renderers/continuations.h"
#include "engine/layout/binder.h"

namespace Vantle {

void SkillStageEffectRendererBase::Render(const StepPtr& data, const PayloadPtr& payload) {
  // A start time of 0 or less plays inside this call, so the completion may come before Render
  // returns.
  if (data->StartTime <= 0) return Play(*data, *payload);
  // The pointers are captured by value, which keeps the step and the payload alive until the delay
  // is over.
  Delay(data->StartTime, [this, data, payload] { Play(*data, *payload); });
}

std::string SkillStageEffectRendererBase::EffectName(const InGameSkillStageEffectData& data) {
  // The id written as text is the key: 1203 is looked up as "1203". Effects have to be added to
  // the views under the same text.
  return ToText(data.PrefabAssetBundleId);
}

namespace {

template <SkillStageEffectType Type>
class StepRenderer : public SkillStageEffectRendererBase {
 public:
  // This value serves twice: GetActionRender finds the renderer by it, and Complete hands it to
  // the listener.
  SkillStageEffectType EffectType() const override { return Type; }
};

class CharacterCutInStageEffectRenderer final : public StepRenderer<SkillStageEffectType::CharacterCutIn> {
 public:
  void Bind(Binder& bind) override {
    Component::Bind(bind);
    BIND_PEERS(CharacterCutInEffect);
  }

 private:
  void Play(const InGameSkillStageEffectData& /*data*/, const SkillStageEffectPayload& payload) override {
    // An id below 1 stands for no cut-in. The step still has to complete, or the group would wait
    // for it forever.
    if (payload.CutinAssetBundleId < 1) return Complete();
    OnNext(CharacterCutInEffect->OnCompleteHandler, Completion());
    CharacterCutInEffect->Play(payload.CutinAssetBundleId, payload.VoiceAssetBundleId);
  }

  Ref<SkillCharacterCutInStageEffect> CharacterCutInEffect;
};

class EquipmentCutInStageEffectRenderer final : public StepRenderer<SkillStageEffectType::EquipmentCutIn> {
 public:
  void Bind(Binder& bind) override {
    Component::Bind(bind);
    BIND_PEERS(EquipmentCutInEffect);
  }

 private:
  void Play(const InGameSkillStageEffectData& /*data*/, const SkillStageEffectPayload& payload) override {
    // As with the character's cut-in, an id of 0 or less ends the step at once. The voice id is
    // not used here.
    if (payload.CutinAssetBundleId < 1) return Complete();
    OnNext(EquipmentCutInEffect->OnCompleteHandler, Completion());
    EquipmentCutInEffect->Play(payload.CutinAssetBundleId);
  }

  Ref<SkillEquipmentCutInStageEffect> EquipmentCutInEffect;
};

// Serves both full screen and character centre steps, which differ only in whether the view is
// told of an actor.
template <SkillStageEffectType Type>
class ScreenStepRenderer final : public StepRenderer<Type> {
 public:
  void Bind(Binder& bind) override {
    Component::Bind(bind);
    BIND_PEERS(skillScreenStageEffect);
  }

 private:
  void Play(const InGameSkillStageEffectData& data, const SkillStageEffectPayload& payload) override {
    // For a full screen step both are null, so the view falls back to the position of its content
    // node. Otherwise it gets both and prefers the character.
    constexpr bool OnActor = Type == SkillStageEffectType::CharacterCenter;
    // The base depends on the template parameter, so its members are found only through this->.
    OnNext(skillScreenStageEffect->OnCompleteHandler, this->Completion());
    skillScreenStageEffect->Play(this->EffectName(data), OnActor ? payload.Character : nullptr,
                                 OnActor ? payload.Gimmick : nullptr);
  }

  Ref<SkillScreenStageEffect> skillScreenStageEffect;
};

class TargetObjectStageEffectRenderer final : public StepRenderer<SkillStageEffectType::Target> {
 public:
  void Bind(Binder& bind) override {
    Component::Bind(bind);
    BIND_PEERS(characterBoard, gimmickBoard);
  }

  // Each effect waits for the start time itself, so a step without targets does not wait at all.
  void Render(const StepPtr& data, const PayloadPtr& payload) override { Play(*data, *payload); }

 private:
  void Play(const InGameSkillStageEffectData& data, const SkillStageEffectPayload& payload) override {
    // Captures the step by reference, so it must not be called once the step's data is gone.
    const auto launch = [&data](Vec3 position, const Handler<>& done) {
      const auto pool = TargetSkillStageEffectContainer::Instance();
      const Ref<TargetSkillStageEffect> effect = pool ? pool->GetUnusedSkillEffect() : nullptr;
      // With no pool or no free effect this target is skipped but counted as done, so the others
      // can still complete the step.
      if (!effect) return done();
      // Added before Play, so that an effect that ends at once is not missed.
      effect->OnCompleteHnadler.Add(done);
      PlaceInWorld(effect->GetNode(), position);
      effect->Play(EffectName(data), data.StartTime);
    };
    SideBySide(PositionsOfTargets(payload), launch, Completion());
  }

  std::vector<Vec3> PositionsOfTargets(const SkillStageEffectPayload& payload) const {
    std::vector<Vec3> positions;
    // The first number is the count of places found so far. With 2 characters and 1 gimmick the
    // two logs read 0/2 and 2/1.
    Log::Info("RenderToCharacter:{0}/{1}", positions.size(), payload.Targets.size());
    // A character without a view still takes a place, at Vec3(). A gimmick without a square,
    // below, takes none.
    for (const CharacterPtr& target : payload.Targets) positions.push_back(CenterOfCharacter(*characterBoard, target));
    Log::Info("RenderToGimmick:{0}/{1}", positions.size(), payload.TargetGimmicks.size());
    for (const GimmickPtr& gimmick : payload.TargetGimmicks) {
      if (const auto square = gimmickBoard->GetGimmick(gimmick)) positions.push_back(square->GetPosition());
    }
    return positions;
  }

  Ref<CharacterBoardView> characterBoard;
  Ref<GimmickBoardView> gimmickBoard;
};

class PatternStageEffectRenderer final : public StepRenderer<SkillStageEffectType::Pattern> {
 public:
  void Bind(Binder& bind) override {
    Component::Bind(bind);
    BIND_PEERS(fieldSkillEffectBoard);
  }

 private:
  // Joins a square with its own delay, so that SideBySide can treat the two as one item.
  struct TimedSquare {
    Ref<FieldSkillEffectSquare> Square;
    float Delay = 0;
  };

  void Play(const InGameSkillStageEffectData& data, const SkillStageEffectPayload& payload) override {
    // The pattern is laid around this position, so without it there is nothing to place.
    if (!payload.ActivePosition) return Complete();
    const auto launch = [&data](const TimedSquare& cell, const Handler<>& done) {
      cell.Square->OnCompleteHnadler.Add(done);
      // This delay runs on top of the step's start time, which Render has already waited out.
      cell.Square->Play(EffectName(data), cell.Delay);
    };
    SideBySide(SquaresOfPattern(data, *payload.ActivePosition), launch, Completion());
  }

  std::vector<TimedSquare> SquaresOfPattern(const InGameSkillStageEffectData& data, PuzzleBoardPoint center) const {
    using Window = SkillEffectTimingData;
    std::vector<TimedSquare> squares;
    // Walks the whole window of offsets around the centre. For a centre of (3, 2), the offset dx =
    // -1, dy = 1 stands for the square (2, 3).
    for (int dy = -Window::MaxRowOffset; dy <= Window::MaxRowOffset; ++dy) {
      for (int dx = -Window::MaxColumnOffset; dx <= Window::MaxColumnOffset; ++dx) {
        const auto square = fieldSkillEffectBoard->GetEffect(center.X + dx, center.Y + dy);
        const float delay = data.GetTiming(dx, dy);
        // A timing of 0 or less means that the square is not part of the pattern, not that it
        // starts at once. Points without a square are dropped too.
        if (square && delay > 0) squares.push_back({square, delay});
      }
    }
    return squares;
  }

  Ref<FieldSkillEffectBoardView> fieldSkillEffectBoard;
};

// Both skill motions go through the same view. The second parameter only chooses which animation
// the user plays.
template <SkillStageEffectType Type, SkillMotionStageEffect::Type Motion>
class MotionStepRenderer final : public StepRenderer<Type> {
 public:
  void Bind(Binder& bind) override {
    Component::Bind(bind);
    BIND_PEERS(skillMotionStageEffect);
  }

 private:
  void Play(const InGameSkillStageEffectData& data, const SkillStageEffectPayload& payload) override {
    // Without a user the step ends here, and its effect is not shown either.
    if (!payload.Character) return this->Complete();
    OnNext(skillMotionStageEffect->OnCompleteHandler, this->Completion());
    skillMotionStageEffect->Play(this->EffectName(data), Motion, payload.Character, payload.Targets);
  }

  Ref<SkillMotionStageEffect> skillMotionStageEffect;
};

// Plays only the user's attack animation. The step's data is not read beyond its start time, so it
// needs no named effect.
class AttackMotionStageEffectRenderer final : public StepRenderer<SkillStageEffectType::AttackMotion> {
 public:
  void Bind(Binder& bind) override {
    Component::Bind(bind);
    BIND_PEERS(characterBoard);
  }

 private:
  void Play(const InGameSkillStageEffectData& /*data*/, const SkillStageEffectPayload& payload) override {
    if (!payload.Character) return Complete();
    const auto actor = characterBoard->GetCharacter(payload.Character);
    // Nobody would report the end of an animation without a view, so the step has to complete
    // itself.
    if (!actor) return Complete();
    // The targets turn to the attacker before the blow starts.
    FaceTowards(*characterBoard, payload.Targets, actor->GetNode()->LocalPosition());
    // An assignment, so it replaces the listener of an earlier attack.
    actor->OnAttackCompleteHandler = Completion();
    actor->PlayAttackAnimation();
  }

  Ref<CharacterBoardView> characterBoard;
};

using FullScreenStageEffectRenderer = ScreenStepRenderer<SkillStageEffectType::FullScreen>;
using CharacterCenterStageEffectRenderer = ScreenStepRenderer<SkillStageEffectType::CharacterCenter>;
using SkillMotionStageEffectRenderer =
    MotionStepRenderer<SkillStageEffectType::SkillMotion, SkillMotionStageEffect::Type::Skill1>;
using SkillMotion2StageEffectRenderer =
    MotionStepRenderer<SkillStageEffectType::SkillMotion2, SkillMotionStageEffect::Type::Skill2>;

}  // namespace

// The template renderers are registered through their aliases, as a macro would split a template
// argument list at its comma.
VANTLE_COMPONENT(CharacterCutInStageEffectRenderer)
VANTLE_COMPONENT(EquipmentCutInStageEffectRenderer)
VANTLE_COMPONENT(FullScreenStageEffectRenderer)
VANTLE_COMPONENT(CharacterCenterStageEffectRenderer)
VANTLE_COMPONENT(TargetObjectStageEffectRenderer)
VANTLE_COMPONENT(PatternStageEffectRenderer)
VANTLE_COMPONENT(SkillMotionStageEffectRenderer)
VANTLE_COMPONENT(AttackMotionStageEffectRenderer)
VANTLE_COMPONENT(SkillMotion2StageEffectRenderer)

}  // namespace Vantle
