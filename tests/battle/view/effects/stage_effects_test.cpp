/*
 * Renders groups of skill effect steps and checks that a group reports completion once, when its
 * last step is over. SetUp registers one half-second effect with four holders, so expected times
 * follow from a step's start time plus 0.5. Row builds a step, Render sends a group through the
 * payload renderer, and PlayingAt tells where copies of the effect are active. The last test works
 * on a holder directly, to see when copies are made and in which order they stand.
 */
#include "battle/view/effects/effect_stage.h"
#include "battle/view/effects/field_skill_effect_board_view.h"
#include "battle/view/effects/skill_stage_effect_renderer.h"
#include "battle/view/effects/skill_stage_effect_views.h"
#include "core/anim/effect_animation_controller.h"
#include "data/wire/master_records.h"

namespace Vantle {
namespace {

using Step = SkillStageEffectType;

class StageEffects : public EffectStage {
 protected:
  // Effects are looked up by this number written as text, so 7 finds the "7" added in SetUp.
  // Nothing is added under 8 there, which makes it the id for effects that cannot be found.
  static constexpr int HalfSecondEffect = 7;
  static constexpr int UnknownEffect = 8;

  void SetUp() override {
    // Must come first, as it builds the tree that Find searches below.
    EffectStage::SetUp();
    Layouts::Define(R"xml(
      <template name="HalfSecond" component="EffectAnimationController">
        <clips><clip name="Play" length="0.5"><event call="OnEffectFinish"/></clip></clips>
      </template>)xml");
    const TemplatePtr effect = Template::Named("HalfSecond");
    Find<SkillScreenStageEffect>()->AddEffect("7", effect);
    Find<SkillMotionStageEffect>()->AddEffect("7", effect);
    Find<TargetSkillStageEffectContainer>()->AddEffect("7", effect);
    Find<FieldSkillEffectBoardView>()->AddEffect("7", effect);
    // Set once for all tests here, so a test can call SecondsToComplete right after Render.
    Find<SkillStageEffectPayloadRenderer>()->OnCompleteHandler = Count();
  }

  static StageEffectList::value_type Row(Step type, int startTime, int effect = HalfSecondEffect,
                                         std::optional<SkillEffectTimingTable> timings = {}) {
    MasterSkillEffectDto dto;
    dto.effectCategoryId = static_cast<int>(type);
    dto.startTime = startTime;
    dto.assetbundleId = effect;
    return std::make_shared<InGameSkillStageEffectData>(dto, std::move(timings));
  }

  void Render(const StageEffectList& rows, const CharacterPtr& user, const CharacterList& targets = {}) {
    Find<SkillStageEffectPayloadRenderer>()->Render(std::make_shared<SkillStageEffectPayload>(
        user, nullptr, PuzzleBoardPoint(1, 1), 0, 0, rows, targets, GimmickList()));
  }

  std::vector<Vec3> PlayingAt() const {
    std::vector<Vec3> places;
    for (const auto& effect : root->GetComponentsInChildren<EffectAnimationController>()) {
      const Ref<Node> node = effect->GetNode();
      // Copies are named after their template with "(Clone)" added, hence the comparison of the
      // beginning only. Inactive copies are waiting for their next use and are left out.
      if (node->IsActive() && node->Name.starts_with("HalfSecond")) places.push_back(node->WorldPosition());
    }
    return places;
  }
};

TEST_F(StageEffects, AGroupEndsOnceWithItsLastStep) {
  ExpectLoggedError("Not Found ScreenEffect:8");
  ExpectLoggedError("Not Found 1x1Effect:8");
  const CharacterPtr player = start->PlayerCharacter;
  const auto withoutView = std::make_shared<InGameCharacterData>(InGameCharacterData::CharacterType::EnemyCharacter);
  // No character on the board has this id, so the lookup of a view for it finds nothing.
  withoutView->Id = 99;
  struct Case {
    const char* Name;
    StageEffectList Rows;
    CharacterPtr User;
    CharacterList Targets;
    float Seconds;
  };
  // The slowest step sets the time: in "staggered", the target step starts at 1 and lasts 0.5,
  // which gives 1.5. A step without timings or with an unknown target effect still waits for its
  // start time of 1, but a target step without targets ends at once in spite of its start time of
  // 2.
  const std::vector<Case> cases{
      {"no steps", {}, player, {}, 0},
      {"no cut-in pictures", {Row(Step::CharacterCutIn, 0), Row(Step::EquipmentCutIn, 0)}, player, {}, 0},
      {"no user", {Row(Step::SkillMotion, 0), Row(Step::SkillMotion2, 0), Row(Step::AttackMotion, 0)}, nullptr, {}, 0},
      {"no targets", {Row(Step::Target, 2)}, player, {}, 0},
      {"no timings", {Row(Step::Pattern, 1)}, player, {}, 1},
      {"unknown screen effect", {Row(Step::FullScreen, 0, UnknownEffect)}, player, {}, 0},
      {"unknown target effect", {Row(Step::Target, 1, UnknownEffect)}, player, start->Enemies, 1},
      {"no view", {Row(Step::SkillMotion, 0), Row(Step::AttackMotion, 0)}, withoutView, {}, 0.5f},
      {"staggered",
       {Row(Step::Target, 1), Row(Step::CharacterCenter, 0), Row(Step::SkillMotion, 0)},
       player,
       start->Enemies,
       1.5f}};
  for (const Case& group : cases) {
    SCOPED_TRACE(group.Name);
    Render(group.Rows, group.User, group.Targets);
    // Groups expected to take 0 seconds get no tolerance: they must report during Render, before a
    // frame has run.
    EXPECT_NEAR(SecondsToComplete(), group.Seconds, group.Seconds > 0 ? 0.07f : 0);
    EXPECT_TRUE(PlayingAt().empty());
  }
  EXPECT_THAT([&] { Render({Row(Step::None, 0)}, player); },
              testing::ThrowsMessage<std::exception>(testing::StrEq("action renderer not found. Type=None")));
}

TEST_F(StageEffects, APatternPlaysItsCellsOnTheBoardEachAtItsTime) {
  std::vector<float> delays(SkillEffectTimingData::ValueCount);
  // The delays form rows of 13 cells with the user's cell in column 6 of row 8, counted from 0. So
  // at(0, 0) is entry 8 * 13 + 6 = 110 and at(2, 1) is entry 9 * 13 + 8 = 125. Cells left at 0 do
  // not play.
  const auto at = [&](int dx, int dy) -> float& { return delays[(dy + 8) * 13 + dx + 6]; };
  at(0, 0) = 0.1f;
  at(2, 1) = 1;
  // Seen from cell (1, 1), these two lie in column 0 and row 0, off the board. Their delay of 3
  // must not hold up the end of the group.
  at(-1, 0) = at(0, -1) = 3;
  Render({Row(Step::Pattern, 0, HalfSecondEffect, SkillEffectTimingData{delays}.CreateTable())}, nullptr);
  RunSeconds(0.3f);
  EXPECT_EQ(PlayingAt(), (std::vector<Vec3>{{-284, 404}}));
  RunSeconds(0.9f);
  // Two columns to the right and one row down, at 95 units a cell: -284 + 190 = -94 and 404 - 95 =
  // 309. The first cell ran from 0.1 to 0.6 seconds and is over.
  EXPECT_EQ(PlayingAt(), (std::vector<Vec3>{{-94, 309}}));
  // 1.2 seconds have passed, and the last cell on the board ends at 1 + 0.5 = 1.5.
  EXPECT_NEAR(SecondsToComplete(), 0.3f, 0.07f);
}

TEST_F(StageEffects, TargetsBeyondThePoolCountAsDone) {
  ExpectLoggedError("未使用のスキルエフェクトがありません　totalCount=");
  const auto pool = TargetSkillStageEffectContainer::Instance();
  // Asking for an unused effect takes it out of the pool. One is kept aside here and the loop
  // takes the rest, so exactly one can be put back later.
  const auto spare = pool->GetUnusedSkillEffect();
  while (pool->GetUnusedSkillEffect()) {
  }
  const CharacterList targets{start->Enemies.back(), start->Enemies.front()};
  Render({Row(Step::Target, 0)}, nullptr, targets);
  EXPECT_EQ(SecondsToComplete(), 0);

  pool->SetUnusedSkillEffect(spare);
  Render({Row(Step::Target, 0)}, nullptr, targets);
  RunSeconds(0.2f);
  // The single effect goes to the first target in the list; the second gets none and counts as
  // done.
  EXPECT_EQ(PlayingAt(), std::vector{Find<CharacterBoardView>()->GetCharacter(targets.front())->GetPosition()});
  EXPECT_GT(SecondsToComplete(), 0);
  EXPECT_EQ(pool->GetUnusedSkillEffect(), spare);
}

// A battle hands each view every effect that it may play, and plays few of them: a copy is made when its effect is
// first asked for, and the copies stand among each other in the order in which their effects were added.
TEST_F(StageEffects, AnEffectIsCopiedWhenFirstPlayedAndStandsInTheOrderOfAdding) {
  Layouts::Define(R"xml(<layout>
    <template name="Second" component="EffectAnimationController"><clips><clip name="Play" length="0.5"/></clips></template>
    <template name="Third" component="EffectAnimationController"><clips><clip name="Play" length="0.5"/></clips></template>
  </layout>)xml");
  const auto holder = Find<SkillScreenStageEffect>();
  holder->AddEffect("8", Template::Named("Second"));
  holder->AddEffect("9", Template::Named("Third"));
  // Shares its template with "9", so copies of the two have the same name.
  holder->AddEffect("10", Template::Named("Third"));
  const auto copies = [&] {
    std::vector<std::string> names;
    for (const auto& child : holder->GetNode()->Children()) {
      if (child->GetComponent<EffectAnimationController>()) names.push_back(child->Name);
    }
    return names;
  };
  EXPECT_THAT(copies(), testing::IsEmpty());

  holder->Play("9", start->PlayerCharacter, nullptr);
  holder->Play("7", start->PlayerCharacter, nullptr);
  holder->Play("9", start->PlayerCharacter, nullptr);
  // "9" was played first, but "7" was added before it, in SetUp, and so stands in front. Playing
  // "9" again reuses its copy.
  EXPECT_THAT(copies(), testing::ElementsAre("HalfSecond(Clone)", "Third(Clone)"));
  holder->RemoveEffect("8");
  holder->RemoveEffect("9");
  holder->Play("10", start->PlayerCharacter, nullptr);
  RunFrames();
  // The Third(Clone) seen here belongs to "10". Had the copy of the removed "9" stayed, there
  // would be two of that name.
  EXPECT_THAT(copies(), testing::ElementsAre("HalfSecond(Clone)", "Third(Clone)"));
  holder->Clear();
  RunFrames();
  EXPECT_THAT(copies(), testing::IsEmpty());
}

}  // namespace
}  // namespace Vantle
