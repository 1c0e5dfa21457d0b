// The attacks of the player's side. Enemies that they kill only flinch here, and fall with the phase's reactions.
#include "base/log.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/rules/actions/player_attack_records.h"
#include "battle/view/effects/cut_in_effects.h"
#include "battle/view/effects/member_attack_ball.h"
#include "battle/view/effects/member_attack_effect.h"
#include "battle/view/field/field_object_boards.h"
#include "battle/view/hud/active_skill_buttons.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/renderers/battle_views.h"
#include "battle/view/renderers/effect_renderers.h"
#include "engine/layout/binder.h"

namespace Vantle {

// One step of the route. It lasts as long as the members' attack if any of them joins, else as the player's swing.
class PlayerCharacterAttackRenderer final : public CharacterActionRendererBase {
 public:
  std::string_view ActionName() const override { return PlayerCharacterAttack::RecordName; }

  void Render(const ActionPtr& action) override {
    const auto attack = std::static_pointer_cast<PlayerCharacterAttack>(action);
    const ShownCharacter player(attack->Character);
    // Shows the hits on everyone struck before the swing starts. The result is empty when nothing
    // that was hit has a place.
    const std::optional<Vec3> target = StrikeAll(*attack, player.Place());
    // Without members, the end of the swing completes the record. With no place to swing at
    // either, it completes at once.
    if (attack->MemberAttackResults.empty()) return target ? player.Attack(*target, Completion()) : OnComplete();

    // The swing gets no continuation here, because the members' attack completes the record.
    if (target) player.Attack(*target, nullptr);
    // Assigned rather than added, so it replaces the handler of the step before. OnlyOnce keeps a
    // repeated report from completing this step twice.
    Views().memberAttackEffect->OnCompleteHandler = OnlyOnce(Completion());
    Views().memberAttackEffect->Attack(attack);
  }

 private:
  // Gives the place of the first that was hit.
  static std::optional<Vec3> StrikeAll(const PlayerCharacterAttack& attack, Vec3 from) {
    std::optional<Vec3> first;
    for (const CharacterPtr& target : attack.Targets) {
      const ShownCharacter enemy(target);
      // Characters come before gimmicks, so a gimmick's place counts only if no character was hit.
      if (!first) first = enemy.Place();
      enemy.Face(from);
      enemy.ShowHit(attack.GetDamage(target));
    }
    for (const GimmickPtr& gimmick : attack.TargetGimmicks) {
      const Ref<FieldGimmickSquare> square = Views().gimmickBoard->GetGimmick(gimmick);
      // A gimmick without a square has no place to give. If only the second of two has one, the
      // player swings at the second.
      if (!first && square) first = square->GetNode()->LocalPosition();
      MemberAttackHit::ShowOnGimmick(Views().hitpointGauges, square, attack.GetGimmickDamage(gimmick), gimmick);
    }
    return first;
  }
};

// A member's cut-in above its button, and then its charge skill.
class MemberChargeSkillRenderer final : public Component {
 public:
  void Render(int userCharacterId, const std::shared_ptr<SkillActions>& skillActions) {
    Views().ShowRange(skillActions->RangeData);
    // Kept as a handler because it is started from two places: at once when there is no button, or
    // else at the end of the cut-in.
    const Handler<> renderSkill(this, [this, skillActions] {
      Views().RenderSkill(skillActions->Actions, {this, &MemberChargeSkillRenderer::Complete});
    });
    const auto button = Views().footer->FindMemberButton(userCharacterId);
    if (!button) return renderSkill();  // A button that is gone shows no cut-in.
    button->ShowChargeSkillLabel(false);
    Views().chargeSkillCutIn->OnCompleteHandler = OnlyOnce(renderSkill);
    // The button's horizontal position puts the cut-in above the right member.
    Views().chargeSkillCutIn->Play(userCharacterId, button->GetNode()->WorldPosition().x);
  }

  void Complete() const { OnCompleteHandler(); }

  Handler<> OnCompleteHandler;
};

// The player's charge skill, if it fired, and then each member's.
class PlayerCharacterChargeSkillRenderer final : public CharacterActionRendererBase {
 public:
  std::string_view ActionName() const override { return PlayerCharacterChargeSkill::RecordName; }

  void Bind(Binder& bind) override {
    CharacterActionRendererBase::Bind(bind);
    BIND_FIELDS(memberChargeSkillRenderer);
  }

  void Render(const ActionPtr& action) override {
    const auto skill = std::static_pointer_cast<PlayerCharacterChargeSkill>(action);
    // An empty list means that the player's own skill did not fire. Sound, label and range are
    // then left out, but the call below is still made, as the members' skills hang on it.
    if (!skill->Actions.empty()) {
      InGameSound::PlaySe(InGameSound::SE_ACTIVATE_SKILL);
      Views().footer->GetPlayerButton()->ShowChargeSkillLabel(false);
      Views().ShowRange(skill->RangeData);
    }
    Views().RenderSkill(skill->Actions, {this, [this, skill] { StartMemberSkill(skill); }});
  }

 private:
  void StartMemberSkill(const std::shared_ptr<PlayerCharacterChargeSkill>& skill) {
    const auto renderMember = [this, skill](std::size_t index, const Handler<>& done) {
      InGameSound::PlaySe(InGameSound::SE_ACTIVATE_SKILL);
      // One renderer serves all the members in turn, so each listens for a single call. A lasting
      // listener would run again at every later member. It is added before Render, which might end
      // inside its call.
      OnNext(memberChargeSkillRenderer->OnCompleteHandler, [done] {
        Log::Info("メンバーのスキル完了");
        done();
      });
      // The index serves both lists, so each entry of MemberActions needs its id at the same
      // position.
      memberChargeSkillRenderer->Render(skill->MemberCharacterIds.at(index), skill->MemberActions[index]);
    };
    // Three members play as 0, 1 and 2, each after the one before. With no members, the record
    // completes at once.
    OneAfterAnother(skill->MemberActions.size(), {this, renderMember}, Completion());
  }

  Ref<MemberChargeSkillRenderer> memberChargeSkillRenderer;
};

// Plays the joint effect first and shows the hits only when it has ended, then holds for a fixed
// time so that the damage can be seen.
class PlayerCharacterCooperationAttackRenderer final : public CharacterActionRendererBase {
 public:
  std::string_view ActionName() const override { return PlayerCharacterCooperationAttack::RecordName; }

  void Render(const ActionPtr& action) override {
    const Ref<CooperationAttackEffect> effect = Views().cooperationAttackEffect;
    // Captures the action itself, as the damage is read from it only after the effect.
    const auto strike = [this, effect, action] {
      effect->OnCompleteHandler.Clear();
      effect->SetActive(false);
      ShowHits(static_cast<const PlayerCharacterCooperationAttack&>(*action));
      CompleteAfter(WaitDamageEffectTime);
    };
    InGameSound::PlaySe(InGameSound::SE_ACTIVATE_SKILL);
    effect->SetActive(true);
    // Set before Play, so that the end cannot be missed. The assignment also replaces a handler
    // that was there before.
    effect->OnCompleteHandler = {this, strike};
    effect->Play();
  }
};

VANTLE_COMPONENT(PlayerCharacterAttackRenderer)
VANTLE_COMPONENT(MemberChargeSkillRenderer)
VANTLE_COMPONENT(PlayerCharacterChargeSkillRenderer)
VANTLE_COMPONENT(PlayerCharacterCooperationAttackRenderer)

}  // namespace Vantle
