// Plays the rules' payloads on the battle's real views, with a screen that only notes how it is called back.
#include <gtest/gtest.h>

#include <set>

#include "assets/sound/sound_manager.h"
#include "assets/support/asset_fixtures.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/flow/start/in_game_start_payload.h"
#include "battle/flow/support/auto_player.h"
#include "battle/flow/support/random_battle.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/active_skill_services.h"
#include "battle/flow/turn/board_services.h"
#include "battle/flow/turn/gimmick_act_service.h"
#include "battle/flow/turn/turn_services.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/gimmicks/gimmick_records.h"
#include "battle/rules/skills/ailment_effects.h"
#include "battle/rules/skills/hitpoint_effects.h"
#include "battle/rules/skills/stage_effect_catalogue.h"
#include "battle/view/battle_conductor.h"
#include "battle/view/effects/member_attack_ball.h"
#include "battle/view/effects/skill_stage_effect_views.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field.h"
#include "battle/view/field/field_object_boards.h"
#include "battle/view/field/range_frames.h"
#include "battle/view/hud/drop_item_object.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/hud/in_game_header.h"
#include "battle/view/input/block_input_board.h"
#include "battle/view/renderers/active_skill_result_renderers.h"
#include "battle/view/renderers/actor_act_payload_renderers.h"
#include "battle/view/renderers/battle_views.h"
#include "battle/view/renderers/board/in_game_start_payload_renderer.h"
#include "battle/view/renderers/gimmick_act_payload_renderer.h"
#include "battle/view/renderers/player_turn_payload_renderer.h"
#include "battle/view/renderers/shown_character.h"
#include "battle/view/renderers/turn_act_payload_renderer.h"
#include "battle/view/support/recording_screen.h"
#include "core/anim/effect_animation_controller.h"
#include "core/random/math_util.h"
#include "data/wire/master_records.h"
#include "engine/audio/audio.h"
#include "engine/layout/binder.h"
#include "engine/layout/layouts.h"
#include "engine/layout/template.h"
#include "engine/support/frames.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

// The recording screen sits on the root node in the conductor's place, above the battle's real
// field, input, HUD, overlay and renderer layouts, so ShowBattle can take it straight from the
// built node.
constexpr const char* RendererScene = R"(
  <group component="RecordingScreen InGameResourceContainer">
    <group bind="RecordingScreen:content">
      <include file="battle/field/field.xml"/>
      <include file="battle/field/input.xml"/>
      <include file="battle/hud/hud.xml"/>
      <include file="battle/effects/overlays.xml"/>
    </group>
    <group component="PayloadRendererContainer">
      <include file="battle/field/renderers.xml"/>
      <include file="battle/renderers/renderers.xml"/>
    </group>
  </group>)";

// The fold over the comma runs from left to right, so the views are initialized in the order in
// which they are listed. Each of them has to be in the built scene.
template <class... View>
void InitializeEach() {
  (Stage::FindFirst<View>()->Initialize(), ...);
}

// The rules act on the test session first and return a payload; a renderer then replays it on the
// views, and the screen notes the call back. A test starts a battle, calls ShowBattle, and then
// plays phases or single records. Because the rules are already done when the replay begins, the
// views can be compared with the field as soon as it ends.
class PhaseRenderers : public testing::Test {
 protected:
  // A quarter of a second per step, so that whole battles take few frames.
  static constexpr float LongFrame = 0.25f;

  void SetUp() override {
    // The test battles have no models or pictures.
    for (const char* text : {"Not Found Model:", "Not Found Gimmick ",
                             "Not Found FieldItem Model:", "Not Found Barricade Model:", "Miss!!"}) {
      AllowLoggedError(text);
    }
  }

  // With the sound manager that the game always has, which the views find at once, where without it each sound looks
  // for it through the whole stage.
  void ShowBattle() {
    if (!SoundManager::GetInstance()) Node::Create("Sound")->AddComponent<SoundManager>();
    screen = Layouts::Build(RendererScene)->GetComponent<RecordingScreen>();
    // The screen starts out waiting for the player's input; it is set to no phase before any view
    // is initialized.
    screen->CurrentStatus = RecordingScreen::Status::None;
    InitializeEach<InGameResourceContainer, ChargeSkillAttackRangeFrames, MemberAttackBallContainer, SkillRangeFrames,
                   InGameHeader, InGameFooter, BlockInputBoard, Field>();
    Views().hitpointGauges->Initilaize();
    Stage::FindFirst<DropItemObjectContainer>()->Initilaize();
    // Comes last, since the wave's payload is rendered on views that must already be initialized.
    ShowWave();
  }

  // Reads the session anew on each call, so it serves the first wave as well as each one the
  // battle advances to.
  static void ShowWave() {
    const CurrentBattle battle(TestSession().Battle);
    const auto payload = std::make_shared<InGameStartPayload>(battle);
    payload->MissionArea = battle.Status->MissionArea;
    payload->Members = battle.Team->GetAll();
    Stage::FindFirst<InGameStartPayloadRenderer>()->Render(payload);
  }

  // Expects exactly one call back: `continuation`, unless the status asks for another. True while the wave goes on.
  template <class Renderer, class Payload>
  bool Play(const std::shared_ptr<Payload>& payload, const char* continuation) {
    // A service that returns no payload has nothing to show, so the phase counts as played and
    // `status` keeps its last value.
    if (!payload) return true;
    // The status is the index into this list, with the phase's own continuation in the place of
    // None. The entries have to keep the order of WaveAdvanceStatus; a value without an entry
    // makes at() throw.
    const std::array calls{continuation, "next wave", "complete", "failed", "emergency", "turn end"};
    screen->Calls.clear();
    Stage::FindFirst<Renderer>()->Render(payload);
    // Gives up after 2000 frames of 0.25 seconds, 500 seconds of stage time. The list is then
    // still empty and the comparison below fails, so a renderer that never reports cannot hang the
    // test.
    for (int frame = 0; frame < 2000 && screen->Calls.empty(); ++frame) Stage::Step(LongFrame);
    // Another 1.25 seconds, in which a second call back would show up as an extra entry.
    for (int frame = 0; frame < 5; ++frame) Stage::Step(LongFrame);
    EXPECT_EQ(screen->Calls, std::vector<std::string>{calls.at(static_cast<std::size_t>(payload->Status))});
    // Kept for the caller, because the result only says that the wave does not go on, not why.
    status = payload->Status;
    // The field is compared only while the wave goes on; any other status returns before that
    // check.
    if (status != WaveAdvanceStatus::None) return false;
    SCOPED_TRACE(continuation);
    ExpectFieldShown();
    // A view that differs from the rules ends the turn too, so later phases do not bury the first
    // failure under their own.
    return !HasFailure();
  }

  // Act runs before Play is entered, so the rules have finished the phase before its first frame
  // is shown.
  bool PlayEnemies() { return Play<EnemyActPayloadRenderer>(EnemyActService(TestSession()).Act(), "after enemies"); }
  bool PlayGimmicks() {
    return Play<GimmickActPayloadRenderer>(GimmickActService(TestSession()).Act(), "after gimmicks");
  }

  // The player's skill goes first, then each member's in team order. The search for a false result
  // stops at the first one, so once the wave has ended no further skill is used.
  bool PlaySkills() {
    if (!Play<PlayerActiveSkillResultPayloadRenderer>(UsePlayerActiveSkillService(TestSession()).Use(1), "after skill"))
      return false;
    return std::ranges::all_of(CurrentBattle(TestSession().Battle).Team->GetAll(), [this](const MemberPtr& member) {
      return Play<MemberActiveSkillResultPayloadRenderer>(
          UseMemberActiveSkillService(TestSession()).Use(member->UserCharacterId, 1), "after skill");
    });
  }

  // A sleeping player gets a payload of its own, and no route is drawn for it.
  bool PlayWalk() {
    const bool isAsleep = CurrentBattle(TestSession().Battle).Player->HasStatusAilment(StatusAilmentEffectType::Sleep);
    const auto payload = isAsleep ? PlayerActService(TestSession()).Sleeping()
                                  : PlayerActService(TestSession()).Move(DrawPlannedRoute(false), false);
    // The screen's RemovePuzzleBlock only notes that it was called, so the blocks have to be
    // removed from the rules here. This happens after the payload is made and before it is shown.
    RemoveBlockService(TestSession()).RemoveSelectedBlock();
    return Play<PlayerTurnPayloadRenderer>(payload, "after walk");
  }

  // The phases run in the order of a real turn. Each && keeps the next service from acting once a
  // phase has ended the wave or failed, so the rules never run ahead of what was shown.
  bool PlayTurn() {
    TurnStartActService(TestSession()).Act();
    return Play<PlayerTurnPayloadRenderer>(PlayerActStartService(TestSession()).Start(), "after start") &&
           PlaySkills() && PlayWalk() &&
           Play<NpcActPayloadRenderer>(NonPlayerCharacterActService(TestSession()).Act(), "after NPCs") &&
           PlayGimmicks() && PlayEnemies() &&
           Play<TurnActPayloadRenderer>(TurnEndActService(TestSession()).Act(), "after turn");
  }

  // Counts only active views, so those that are still in the tree but hidden do not matter.
  template <class View>
  static std::size_t CountShown() {
    const auto views = Field::Instance()->GetNode()->GetComponentsInChildren<View>();
    return static_cast<std::size_t>(std::ranges::count_if(views, [](const auto& view) { return view->IsActive(); }));
  }

  // Compares in both directions. The loops find a character or gimmick whose view is missing,
  // misplaced or has the wrong gauge; the counts find a view that stayed behind, such as a fallen
  // enemy's, which no loop over the rules' lists would come across.
  static void ExpectFieldShown() {
    const FieldPtr field = CurrentBattle(TestSession().Battle).Field;
    for (const CharacterPtr& character : field->Characters) {
      const auto view = Views().characterBoard->GetCharacter(character);
      EXPECT_TRUE(view->IsActive());
      EXPECT_TRUE(view->GetPuzzleBoardPosition() == character->Position);
      EXPECT_NEAR(ShownHitpoints(character), character->Hitpoint.Percentage(), 0.001f);
    }
    for (const GimmickPtr& gimmick : field->GetAllGimmick()) EXPECT_TRUE(Views().gimmickBoard->GetGimmick(gimmick));
    EXPECT_EQ(CountShown<FieldEnemyCharacter>(), field->Enemies.size());
    EXPECT_EQ(CountShown<FieldNonPlayerCharacter>(), field->NonPlayerCharacters.size());
    EXPECT_EQ(CountShown<FieldGimmickSquare>(), field->GetAllGimmick().size());
    EXPECT_EQ(CountShown<FieldItemSquare>(), field->Items.size());
  }

  // Returns the gauge's filling as a fraction, 1 when full, which is what Percentage() gives for
  // the rules. The player's gauge is held apart; the others are looked up in the pool for their
  // kind.
  static float ShownHitpoints(const CharacterPtr& character) {
    const HitpointGauges& gauges = *Views().hitpointGauges;
    if (character->IsPlayer()) return gauges.PlayerHitpoint()->Value();
    return gauges.PoolOf(character)->GetGauge(character)->Value();
  }

  // Has the record's renderer play it alone, and counts its reports.
  static int PlaySkillRecord(const std::shared_ptr<SkillActionBase>& record) {
    // The renderer is found by the record's class name, so records of one class share one
    // renderer.
    const auto renderer = GetActionRender(Views().skillRenderers, record->ClassName());
    // The handler shares ownership of the count, so the count lives as long as the handler does.
    const auto reports = std::make_shared<int>(0);
    renderer->OnCompleteHandler = [reports] { ++*reports; };
    renderer->Render(record);
    // The time a record gets: a renderer that is still busy after 1.5 seconds gives 0, one that
    // reports twice gives 2.
    RunSeconds(1.5f);
    // The renderer outlives this call, and later reports must not reach this count.
    renderer->OnCompleteHandler.Clear();
    return *reports;
  }

  // Only the second value varies. For the percentage effects it is a share of the maximum: 0.2 on
  // a maximum of 1000 restores 200.
  static SkillEffectValues Amount(float amount) { return {{1, 0.0f}, {2, amount}, {3, 2.0f}, {4, 0.0f}, {5, 0.0f}}; }

  Ref<RecordingScreen> screen;
  // The status of the last payload played, which tells the reasons for a false result from Play
  // apart.
  WaveAdvanceStatus status = WaveAdvanceStatus::None;
};

TEST_F(PhaseRenderers, EveryPhaseOfARandomBattleCallsBackOnceAndLeavesTheFieldAsTheRulesHaveIt) {
  std::set<WaveAdvanceStatus> endings;
  for (const int seed : {4, 6, 9}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // The previous seed's scene has to go first, or searches through the stage could find its
    // views instead of the new ones.
    Stage::Clear();
    StartRandomBattle(seed);
    ShowBattle();
    for (int turn = 0; turn < 25 && !HasFailure(); ++turn) {
      // TurnEnd cuts the remaining phases short but not the wave, so the battle goes on with the
      // next turn.
      if (PlayTurn() || status == WaveAdvanceStatus::TurnEnd) continue;
      // A set, so an ending that several seeds reach counts once; three seeds can give four
      // because a battle that advances goes on to another ending.
      endings.insert(status);
      // After an advance the new wave is shown and the same battle continues; a clear, a defeat or
      // an emergency is the last thing played for the seed.
      if (status != WaveAdvanceStatus::Advance) break;
      ShowWave();
    }
  }
  EXPECT_EQ(endings.size(), 4u) << "the seeds are meant to reach a new wave, a clear, a defeat and an emergency";
}

TEST_F(PhaseRenderers, EveryEffectThatASkillCanHaveIsPlayedToItsEnd) {
  Sortie().Wave({4, 5}).Enemy(Sortie::Berserker, {4, 4}).Gimmick(Sortie::Spikes, {3, 4}).Start();
  ShowBattle();
  const CurrentBattle battle(TestSession().Battle);
  const CharacterPtr enemy = battle.Field->Enemies[0];
  TurnStartActService(TestSession()).Act();
  // The information is shared with the enemy, so the changes below reach the skill that it uses in
  // each round.
  const auto skill = enemy->CurrentEnemySkillInformation;
  // Without a sub effect, what each round plays comes from the main effect under test.
  skill->SubEffectType = ActiveSkillEffectType::None;

  // Both ends of each range are included, which makes 62 types.
  const std::pair<int, int> effectTypes[] = {{1, 4},     {11, 12},   {101, 127}, {201, 218}, {301, 303},
                                             {401, 404}, {801, 802}, {701, 701}, {601, 601}};
  for (const auto& [first, last] : effectTypes) {
    for (int type = first; type <= last; ++type) {
      SCOPED_TRACE(type);
      // Refills everyone before each type, so that the damage of 62 rounds does not add up until
      // somebody falls and the wave ends.
      for (const CharacterPtr& character : battle.Field->Characters) character->Hitpoint.Add(character->Hitpoint.Max);
      skill->MainEffectType = static_cast<ActiveSkillEffectType>(type);
      // Types below 100 take a fraction, those from 100 to 499 an amount of 100, and the rest 1.
      skill->mainSkillEffectValue = Amount(type < 100 ? 0.1f : type < 500 ? 100.0f : 1.0f);
      const auto payload = EnemyActService(TestSession()).Act();
      const auto& records = payload->GetEnemyCharacterActions(enemy)->Actions;
      // Makes sure that the enemy did use the skill and that it left two records; otherwise the
      // round could pass without having shown the effect.
      ASSERT_TRUE(std::ranges::any_of(records, [](const auto& record) {
        const auto* use = dynamic_cast<const ActorUseSkill*>(record.get());
        return use && use->SkillActions && use->SkillActions->Actions.size() == 2;
      }));
      ASSERT_TRUE(Play<EnemyActPayloadRenderer>(payload, "after enemies"));
    }
  }
}

TEST_F(PhaseRenderers, ARecoveryShowsItsOwnAmountThoughDamageFollowsInTheSamePhase) {
  Sortie().Wave({4, 5}).Enemy(Sortie::Brawler, {1, 1}).Start();
  const CharacterList characters = CurrentBattle(TestSession().Battle).Field->Characters;
  // Set before the battle is shown, so the gauges start out at half.
  for (const CharacterPtr& character : characters) character->Hitpoint = Hitpoint(1000, 500);
  ShowBattle();

  for (const CharacterPtr& character : characters) {
    const auto recovery = ExecuteRecord<SkillRecoveryByPercentage>(TestSession().Battle.Random, character, nullptr,
                                                                   CharacterList{character}, Amount(0.2f), 0.0f);
    // Both records are made before either is played, so the rules already stand at 500 + 200 - 400
    // = 300 of 1000 while the recovery is shown. The gauge must take the recovery's own result,
    // 0.7, and reach 0.3 only with the recoil.
    const auto recoil = ExecuteRecord<SkillReactionDamage>(TestSession().Battle.Random, character, Amount(0.4f));
    EXPECT_EQ(PlaySkillRecord(recovery), 1);
    EXPECT_NEAR(ShownHitpoints(character), 0.7f, 0.002f);
    EXPECT_EQ(PlaySkillRecord(recoil), 1);
    EXPECT_NEAR(ShownHitpoints(character), 0.3f, 0.002f);
  }
}

// The user is among the targets on purpose: its gauge must stay exactly full while the player's
// falls to half.
TEST_F(PhaseRenderers, APercentageAttackPassesOverItsUser) {
  Sortie().Wave({4, 5}).Enemy(Sortie::Brawler, {1, 1}).Start();
  ShowBattle();
  const CurrentBattle battle(TestSession().Battle);
  const CharacterPtr enemy = battle.Field->Enemies[0];
  TestSession().Battle.Random.Script({9999});  // The player's evasion roll fails.
  EXPECT_EQ(PlaySkillRecord(ExecuteRecord<SkillAttackByPercentage>(TestSession().Battle.Random, enemy, nullptr,
                                                                   CharacterList{enemy, battle.Player}, Attribute::None,
                                                                   Amount(0.5f), 0.0f)),
            1);
  EXPECT_EQ(ShownHitpoints(enemy), 1.0f);
  EXPECT_NEAR(ShownHitpoints(battle.Player), 0.5f, 0.002f);
}

// A hidden figure has nothing to play, so the first record is meant to end while its targets are
// still being gone through. The second record goes to the same renderer and must not be affected
// by that.
TEST_F(PhaseRenderers, AnAilmentThatEndsInsideTheWalkLetsTheNextRecordOfItsClassPlayInFull) {
  Sortie()
      .Wave({4, 5})
      .Enemy(Sortie::Brawler, {1, 1})
      .Enemy(Sortie::Brawler, {3, 1})
      .Enemy(Sortie::Brawler, {5, 1})
      .Start();
  ShowBattle();
  const CurrentBattle battle(TestSession().Battle);
  const CharacterList& enemies = battle.Field->Enemies;
  for (const int hidden : {0, 1}) Views().characterBoard->GetCharacter(enemies[hidden])->Hide();
  const auto poison = [&](CharacterList targets) {
    return ExecuteRecord<SkillPoison>(TestSession().Battle.Random, battle.Player, std::move(targets), Amount(100),
                                      0.0f);
  };

  int completions = 0;
  Views().RenderSkill({poison({enemies[0], enemies[1]}), poison({enemies[2]})}, [&completions] { ++completions; });
  // The third enemy is visible, so its poison takes time; a count of 1 already here would mean
  // that its record was passed over.
  EXPECT_EQ(completions, 0);
  RunSeconds(2);
  EXPECT_EQ(completions, 1);
}

// Both turrets have the victim in their line, one along its column and one along its row.
TEST_F(PhaseRenderers, AnEnemyThatTwoGimmicksHitInOnePhaseDropsOnce) {
  Sortie()
      .Wave({7, 9})
      .Enemy(Sortie::Berserker, {3, 3})
      .Enemy(Sortie::Berserker, {6, 8})
      .Gimmick(Sortie::Turret, {3, 1})
      .Gimmick(Sortie::Turret, {1, 3})
      .Start();
  const CurrentBattle battle(TestSession().Battle);
  const CharacterPtr victim = battle.Field->Enemies[0];
  victim->Hitpoint = Hitpoint(50);
  // Only the second hit kills.
  battle.Field->BuildingGimmicks[0]->AttackPower = 1;
  ShowBattle();

  ASSERT_TRUE(PlayGimmicks());
  ASSERT_TRUE(PlayGimmicks());
  // Leaves the drop time to reach the header.
  RunSeconds(4);
  EXPECT_EQ(victim->Hitpoint.Value, 0);
  // One drop's worth of money; a second drop would double it.
  EXPECT_EQ(Views().inGameHeader->GetMoneyAmount(), victim->DropGameMoney);
}

TEST_F(PhaseRenderers, GimmicksWithoutASquareStillLaunchAndDisappear) {
  Sortie().Wave({7, 9}).Enemy(Sortie::Berserker, {6, 8}).Gimmick(Sortie::Tower, {1, 1}).Start();
  ShowBattle();
  // Takes the squares off the board while the rules keep the tower, so its actions arrive without
  // a view to play on.
  Views().gimmickBoard->ResetGimmicks();
  for (int turn = 0; turn < 4; ++turn) {
    // Renders directly instead of through Play, which would check that each gimmick has a view and
    // fail at once.
    Stage::FindFirst<GimmickActPayloadRenderer>()->Render(GimmickActService(TestSession()).Act());
    RunSeconds(1);
  }
  EXPECT_TRUE(CurrentBattle(TestSession().Battle).Field->GetAllGimmick().empty());
  // Each of the four turns has to call back, the one in which the tower disappears included.
  EXPECT_EQ(screen->Calls, std::vector<std::string>(4, "after gimmicks"));
}

// The swing that the loader picks is the protagonist's; enemies and NPCs strike in silence.
TEST_F(PhaseRenderers, OnlyTheProtagonistsAttackPlaysTheSwing) {
  Sortie().Wave({4, 5}).Enemy(Sortie::Brawler, {1, 1}).Npc({5, 5}).Start();
  ShowBattle();
  PlaceAssetManagers();
  const auto sounds = SoundManager::GetInstance();
  TestSession().SE_PLAYER_ATTACK = "100001";
  // Registered under the same id that the session names for the player's attack, or the swing
  // could not be found.
  sounds->AddInGameSE("100001", AudioClip::Decode("100001", SilentWav()));
  const CurrentBattle battle(TestSession().Battle);
  const std::pair<CharacterPtr, bool> attackers[] = {{battle.Field->Enemies.front(), false},
                                                     {battle.Field->NonPlayerCharacters.front(), false},
                                                     {battle.Player, true}};
  for (const auto& [attacker, heard] : attackers) {
    SCOPED_TRACE(CharacterTypeName(*attacker));
    ShownCharacter(attacker).Attack({}, [] {});
    EXPECT_EQ(sounds->IsPlayingSe("100001"), heard);
    // Silences the sound between attackers, so that each check hears only its own attack.
    sounds->StopSe(false);
    RunSeconds(2);
  }
}

// A gimmick's launch shows the steps of the group that its row names over its targets; without a group it passes.
TEST_F(PhaseRenderers, AGimmickLaunchPlaysTheStageEffectOfItsGroup) {
  Sortie().Wave({7, 9}).Enemy(Sortie::Berserker, {6, 8}).Gimmick(Sortie::Turret, {3, 1}).Start();
  ShowBattle();
  // The effect's only clip lasts half a second and reports its end with an event on its last
  // frame.
  Layouts::Define(R"xml(
    <template name="HalfSecond" component="EffectAnimationController">
      <clips><clip name="Play" length="0.5"><event call="OnEffectFinish"/></clip></clips>
    </template>)xml");
  // The key is the text form of the assetbundleId in the row below, which is how the step finds
  // this template.
  TargetSkillStageEffectContainer::Instance()->AddEffect("7", Template::Named("HalfSecond"));
  constexpr int Group = 9;
  InGameSkillStageEffectRepository(TestSession().Battle)
      .Set(std::make_shared<InGameSkillStageEffectData>(
          MasterSkillEffectDto{.id = 90, .effectGroupId = Group, .effectCategoryId = 5, .assetbundleId = 7},
          std::nullopt));
  const CurrentBattle battle(TestSession().Battle);
  const CharacterPtr enemy = battle.Field->Enemies.front();
  // Lists where the effect is visible now: copies count only while active, and the name is
  // compared by its beginning.
  const auto playing = [&] {
    std::vector<Vec3> places;
    for (const auto& effect : screen->GetNode()->GetComponentsInChildren<EffectAnimationController>()) {
      const Ref<Node> node = effect->GetNode();
      if (node->IsActive() && node->Name.starts_with("HalfSecond")) places.push_back(node->WorldPosition());
    }
    return places;
  };
  const auto renderer = GetActionRender(screen->GetNode()->GetComponentsInChildren<GimmickActionRendererBase>(),
                                        GimmickLaunchStageEffect::RecordName);
  ASSERT_TRUE(renderer);
  int completions = 0;
  renderer->OnCompleteHandler = [&completions] { ++completions; };

  // Without a group the launch has completed by 0.2 seconds and shows nothing. With group 9 the
  // effect then stands at the enemy's position and nothing is reported yet; at 0.7 seconds the
  // half-second clip is over, its copy is gone and one completion has arrived.
  for (const int group : {0, Group}) {
    SCOPED_TRACE(group);
    // The renderer and its handler serve both rounds, so the count starts again for each.
    completions = 0;
    renderer->Render(std::make_shared<GimmickLaunchStageEffect>(battle.Field->BuildingGimmicks.front(), group,
                                                                CharacterList{enemy}, GimmickList()));
    RunSeconds(0.2f);
    EXPECT_EQ(completions, group == 0 ? 1 : 0);
    EXPECT_EQ(playing(), group == 0 ? std::vector<Vec3>{}
                                    : std::vector{Views().characterBoard->GetCharacter(enemy)->GetPosition()});
    RunSeconds(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(playing().empty());
  }
}

// The protagonist goes down only with the failure telop; a fall asked of it must not wait for a figure that never
// falls.
TEST_F(PhaseRenderers, AFallOfTheProtagonistCompletesAtOnce) {
  Sortie().Wave({7, 9}).Enemy(Sortie::Berserker, {6, 8}).Start();
  ShowBattle();
  int completions = 0;
  ShownCharacter(CurrentBattle(TestSession().Battle).Player).Fall([&completions] { ++completions; });
  // No stage time passes after the call, so the report has to come from within Fall itself.
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Vantle
