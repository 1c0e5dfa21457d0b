/*
 * Covers training and selling members: the services that work out and apply the numbers, the tabs
 * that feed them from selected cards, and the animation that plays a result. AddCharacter writes
 * master rows and Add puts owned members in the shared repositories. For a successful exchange a
 * test then scripts the server's answer, starts the service and runs FinishExchanges, after which
 * the handler has received the result. MemberTabsTest uses the same data but drives it by taps, so
 * members are added before Open. The effect tests hand their own payload to Play and step time by
 * hand.
 */
#include <gtest/gtest.h>

#include "base/codec/json.h"
#include "base/format.h"
#include "data/wire/endpoints/character_dto.h"
#include "domain/organization/organization_information.h"
#include "domain/support/domain_fixtures.h"
#include "engine/layout/binder.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "engine/widgets/label.h"
#include "net/support/network_fixture.h"
#include "outgame/member/retirement_content.h"
#include "outgame/member/retirement_services.h"
#include "outgame/member/training_content.h"
#include "outgame/member/training_effect.h"
#include "outgame/member/training_services.h"
#include "support/log_expectations.h"
#include "ui/support/main_scene_fixture.h"
#include "ui/widgets/horizon_gauge.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

// Stands in for the member page around its tabs: the two buttons that every tab binds.
class MemberPageActions : public Component {
 public:
  void Bind(Binder& bind) override {
    Component::Bind(bind);
    bind.Action("OnBatchSelectButtonClick", [this] {
      tabs->ClearSelect();
      tabs->BulkSelect();
    });
    bind.Action("OnSelectClearButtonClick", [this] { tabs->ClearSelect(); });
    BIND_PEERS(tabs);
  }

  Ref<MemberTabContents> tabs;
};
VANTLE_COMPONENT(MemberPageActions)

namespace {

constexpr int Levels = 5, LevelExperience = 100;

// Returns the stored row itself, not a copy, so a write through the reference changes what the
// services read. A missing level throws, so that a wrong id ends the test there.
MasterCharacterLevelDto& LevelRow(int groupId, int level) {
  for (const auto& row : MasterCharacterLevelRepository().GetAll()) {
    if (row->characterLevelGroupId == groupId && row->levelNumber == level)
      return const_cast<MasterCharacterLevelDto&>(*row);
  }
  throw std::logic_error("no such level");
}

// A character of five levels of 100 experience each, the last flagged. Of its corrections only that of the experience
// it gives is not 1.
MasterCharacterDto& AddCharacter(int id, int bookNumber = 0, float experienceCorrection = 1.0f) {
  // The level group gets the character's id, so each character has rows of its own and LevelRow(1,
  // 2) alters character 1 alone.
  MasterCharacterLevelRepository().Add({.characterLevelGroupId = id,
                                        .levelExperience = LevelExperience,
                                        .levelNumber = 1,
                                        .hitPointCorrection = 1,
                                        .attackCorrection = 1,
                                        .defenseCorrection = 1,
                                        .recoverCorrection = 1,
                                        .givingSaleGameMoneyCorrection = 1,
                                        .givingSynthesisExperienceCorrection = experienceCorrection,
                                        .synthesisGameMoneyCorrection = 1});
  for (int level = 2; level <= Levels; ++level) {
    // Copies the row added just before, so the corrections carry over and two fields change. The
    // copy must be by value, as the stored row has to keep its own level number.
    auto row = *MasterCharacterLevelRepository().GetAll().back();
    row.levelNumber = level;
    row.maxLevelFlag = level == Levels;
    MasterCharacterLevelRepository().Add(row);
  }
  MasterCharacterDto character;
  character.id = character.characterLevelGroupId = character.characterLimitBreakGroupId = id;
  // Zero means a book entry of its own; another character's number makes the two count as the same
  // character in training.
  character.bookNumber = bookNumber == 0 ? id : bookNumber;
  character.maxLevelNumber = Levels;
  character.characterRarityId = 1;
  character.hitPoint = character.attack = character.defense = character.recover = 100;
  character.givingSynthesisExperience = 50;
  character.synthesisGameMoney = 100;
  character.givingSaleGameMoney = 15;
  MasterCharacterRepository().Add(character);
  return *MasterCharacterRepository().GetAll().back();
}

class TrainingTest : public NetworkTest {
 protected:
  TrainingTest() {
    AllowLoggedError("アセットバンドルが存在しません");  // The test characters have no pictures.
    player.Money = 10'000;
    player.MaxCharacterCount = 100;
    AddCharacter(1);
    AddCharacter(2);
  }

  // Members are numbered from 1 in the order added, and listed in that order.
  MemberInformation& Add(int characterId, int level = 1, int experience = 0) {
    auto member = std::make_shared<MemberInformation>();
    // The id comes from the count, so the numbering holds as long as members are added before the
    // test removes any.
    member->UserCharacterId = MemberInformationRepository().Count() + 1;
    member->CharacterId = member->LevelGroupId = characterId;
    if (const auto character = MasterCharacterRepository().Find(characterId))
      member->BookNumber = character->bookNumber;
    member->CharacterCategoryId = 1;
    member->Level = level;
    member->MaxLevel = Levels;
    member->ExperiencePoint = {LevelExperience, experience};
    member->MaxLuck = 99;
    member->Luck = 1;
    member->SalePrice = 15;
    // Members share this suit unless a test changes it, and a material of the base's suit gives
    // half as much experience again.
    member->Attribute = Attribute::Spade;
    MemberInformationRepository().Set(member);
    // The sort list is kept apart from the members by id, so a member has to be put in both.
    MemberInformationRepository().SetSortList(member);
    return *member;
  }

  static TrainingEstimatePayload Estimate(int baseId, const std::vector<int>& materialIds) {
    return GetTrainingEstimateService().Get(baseId, materialIds);
  }

  Player& player = LogInTestPlayer();
};

TEST_F(TrainingTest, ExperienceIsWorkedOutInSinglePrecisionAndRoundedUp) {
  struct Case {
    float correction;
    int experience;
    Attribute attribute;
    int expected;
  };
  // The float nearest to 1.2 lies slightly above it, so 50 x 1.2f comes to 60.000004 and rounds up
  // to 61, where exact arithmetic would give 60. With the suit bonus it is just over 90 and
  // becomes 91. The last row is a plain fraction: 30 x 1.5 x 1.5 = 67.5, so 68.
  const Case cases[] = {{1.2f, 50, Attribute::Heart, 61},
                        {1.2f, 50, Attribute::Spade, 91},
                        {1.0f, 50, Attribute::Heart, 50},
                        {1.0f, 50, Attribute::Spade, 75},
                        {1.5f, 30, Attribute::Spade, 68}};
  int characterId = 10;
  for (const Case& c : cases) {
    AddCharacter(characterId, 0, c.correction).givingSynthesisExperience = c.experience;
    const int base = Add(1).UserCharacterId;
    MemberInformation& material = Add(characterId++);
    material.Attribute = c.attribute;
    EXPECT_EQ(Estimate(base, {material.UserCharacterId}).TotalExperiencePoint, c.expected)
        << c.experience << " x " << c.correction;
  }
}

TEST_F(TrainingTest, TheLevelWalkCountsTheExactThresholdAndStopsAtTheLastRow) {
  struct Case {
    int materials;  // Each gives 20.
    int afterLevel;
    ExperiencePoint after;
    bool isLevelUp;
  };
  // The base starts at 40 of 100. Three materials make exactly 100, which is level 2 with 0; eight
  // make 200, which is level 3 with 0. Forty make 840, more than the four level-ups need, so the
  // walk stops at level 5 with a full bar of 100 and not an empty one.
  const Case cases[] = {
      {2, 1, {100, 80}, false}, {3, 2, {100, 0}, true}, {8, 3, {100, 0}, true}, {40, 5, {100, 100}, true}};
  AddCharacter(3).givingSynthesisExperience = 20;
  for (const Case& c : cases) {
    const int base = Add(1, 1, 40).UserCharacterId;
    std::vector<int> materials;
    for (int i = 0; i < c.materials; ++i) {
      MemberInformation& material = Add(3);
      // A suit other than the base's, or each would give 30 instead of 20.
      material.Attribute = Attribute::Heart;
      materials.push_back(material.UserCharacterId);
    }
    const auto estimate = Estimate(base, materials);
    EXPECT_EQ(estimate.AfterLevel, c.afterLevel) << c.materials;
    EXPECT_EQ(estimate.AfterExperiencePoint.Max, c.after.Max) << c.materials;
    EXPECT_EQ(estimate.AfterExperiencePoint.Value, c.after.Value) << c.materials;
    EXPECT_EQ(estimate.IsLevelUp, c.isLevelUp) << c.materials;
    // The total is not cut at the highest level: forty materials still count 800, and cost 4000.
    EXPECT_EQ(estimate.TotalExperiencePoint, c.materials * 20);
    EXPECT_EQ(estimate.Cost, c.materials * 100);
  }
}

TEST_F(TrainingTest, CopiesOfTheSameCharacterRaiseLimitBreakAndLuckUpToTheirLimitsEvenAtTheMaximumLevel) {
  AddCharacter(4, 1);  // Another form of the same book entry.
  MemberInformation& base = Add(1, Levels, 0);
  base.LimitBreak = 9;
  base.Luck = 97;
  // Three of the four share book number 1: 9 + 3 stops at a limit break of 10, and a luck of 97 +
  // 3 stops at 99. The member of character 2 adds to neither. A base at its highest level gains no
  // experience from any of them.
  const auto estimate = Estimate(base.UserCharacterId, {Add(1).UserCharacterId, Add(4).UserCharacterId,
                                                        Add(1).UserCharacterId, Add(2).UserCharacterId});
  EXPECT_EQ(estimate.AfterLimitNumber, 10);
  EXPECT_EQ(estimate.AfterLuck, 99);
  EXPECT_EQ(estimate.TotalExperiencePoint, 0);
  EXPECT_EQ(estimate.AfterLevel, Levels);
  EXPECT_TRUE(estimate.IsMaxBeforeLevel && estimate.IsMaxAfterLevel);
}

TEST_F(TrainingTest, TheSalePriceIsTruncatedOnceAfterSumming) {
  // 15 x 1.1 is 16.5. One member sells for 16, but two for 33; cutting each price before adding
  // would give 32.
  LevelRow(1, 2).givingSaleGameMoneyCorrection = 1.1f;
  const int first = Add(1, 2).UserCharacterId;
  const int second = Add(1, 2).UserCharacterId;
  EXPECT_EQ(GetCharacterSalePriceService().Get({first}).SalePrice, 16);
  EXPECT_EQ(GetCharacterSalePriceService().Get({first, second}).SalePrice, 33);

  Add(99);
  // Must be set up before the call that logs. The member without a master row adds nothing to the
  // price and does not stop the sum.
  ExpectLoggedError("Not Found master_characters id:99");
  EXPECT_EQ(GetCharacterSalePriceService().Get({first, 3}).SalePrice, 16);
}

TEST_F(TrainingTest, OnlyARarityOfThreeOrMoreIsHigh) {
  Add(1).Rarity = Rarity::Rarity2;
  Add(1).Rarity = Rarity::Rarity3;
  const CheckSelectSaleRarityService check;
  EXPECT_FALSE(check.CheckHighRarity({}));
  // No member has id 7; an unknown id is passed over, and member 1 has rarity 2.
  EXPECT_FALSE(check.CheckHighRarity({1, 7}));
  EXPECT_TRUE(check.CheckHighRarity({1, 2}));
}

TEST_F(TrainingTest, TheServersAnswerUpdatesTheBaseAndRemovesTheMaterials) {
  MasterCharacterLimitBreakRepository().Add({.characterLimitBreakGroupId = 1, .limitBreakNumber = 1});
  const int base = Add(1).UserCharacterId;
  const int first = Add(2).UserCharacterId;
  const int second = Add(2).UserCharacterId;
  const int kept = Add(2).UserCharacterId;
  MixResponseDto answer;
  answer.mixedReslutTypeId = 3;
  answer.totalGameMoney = 9'800;
  // The answer names no member id, so the values go to the base that Train was given.
  answer.userCharacterDto = UserCharacterDto{
      .characterLevelNumber = 3, .characterLevelExperience = 30, .fortuneValue = 2, .limitBreakValue = 1};
  server.Answer(MixRequestDto::Path, ScriptedReply::Of(answer));

  std::shared_ptr<TrainingResultPayload> result;
  const auto service = std::make_shared<TrainMemberService>();
  service->OnCompleteHandler = [&](std::shared_ptr<TrainingResultPayload> payload) { result = std::move(payload); };
  // Passed in reverse of the list order; both the request and the result must keep this order.
  service->Train(base, {second, first});
  FinishExchanges();

  const auto sent = FromJson<MixRequestDto>(server.Received().back().Body);
  EXPECT_EQ(sent.baseUserCharacterDto->id, base);
  ASSERT_EQ(sent.materialUserCharacterDtoList.size(), 2u);
  EXPECT_EQ(sent.materialUserCharacterDtoList[0].id, second);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->ResultType, GachaResultType::SuperSuccess);
  // The earlier state must be a separate copy: the repository's member is at level 3 by now, and
  // BaseMember is that same object.
  EXPECT_EQ(result->BeforeBaseMember->Level, 1);
  const MemberInformation& trained = *MemberInformationRepository().Find(base);
  EXPECT_EQ(result->BaseMember->MemberInformation.get(), &trained);
  EXPECT_EQ(trained.Level, 3);
  EXPECT_EQ(trained.ExperiencePoint.Value, 30);
  EXPECT_EQ(trained.LimitBreak, 1);
  EXPECT_EQ(trained.Luck, 2);
  EXPECT_EQ(FieldOfEach(result->Materials, &MemberInformation::UserCharacterId), (std::vector{second, first}));
  EXPECT_EQ(FieldOfEach(MemberInformationRepository().SortList(), &MemberInformation::UserCharacterId),
            (std::vector{base, kept}));
  EXPECT_EQ(result->AfterCharacterCount, 2);
  EXPECT_EQ(result->BeforeMoney, 10'000);
  EXPECT_EQ(player.Money, 9'800);
}

TEST_F(TrainingTest, WithoutTheGoldNothingIsSentAndTheResultSaysSo) {
  player.Money = 99;
  std::shared_ptr<TrainingResultPayload> result;
  const auto service = std::make_shared<TrainMemberService>();
  service->OnCompleteHandler = [&](std::shared_ptr<TrainingResultPayload> payload) { result = std::move(payload); };
  // One material costs 100, so 99 is one short. The two Add calls may run in either order, which
  // does not matter since both characters cost the same and no id is checked.
  service->Train(Add(1).UserCharacterId, {Add(2).UserCharacterId});
  FinishExchanges();
  EXPECT_TRUE(server.Received().empty());
  // Unlike the empty sale below, this refusal does reach the handler.
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Status, TrainingResultStatus::LackMoney);
  EXPECT_EQ(MemberInformationRepository().Count(), 2);
}

TEST_F(TrainingTest, AnEmptySaleSendsNothingAndReportsNothing) {
  Add(1);
  int completions = 0;
  const auto service = std::make_shared<SellCharacterService>();
  service->OnCompleteHandler = [&](const std::shared_ptr<SellCharacterPayload>&) { ++completions; };
  service->Sell({});
  FinishExchanges();
  EXPECT_TRUE(server.Received().empty());
  EXPECT_EQ(completions, 0);

  Net::Character::SaveSaleResponseDto answer;
  answer.totalGameMoney = 10'030;
  server.Answer(Net::Character::SaveSaleRequestDto::Path, ScriptedReply::Of(answer));
  Add(2);
  Add(1);
  std::shared_ptr<SellCharacterPayload> sold;
  service->OnCompleteHandler = [&](std::shared_ptr<SellCharacterPayload> payload) { sold = std::move(payload); };
  service->Sell({3, 1});
  FinishExchanges();
  ASSERT_TRUE(sold);
  EXPECT_EQ(sold->SalePrice, 30);
  EXPECT_EQ(sold->BeforeMoney, 10'000);
  EXPECT_EQ(player.Money, 10'030);
  ASSERT_EQ(sold->SortMembers.size(), 1u);
  EXPECT_EQ(sold->SortMembers[0]->MemberInformation->UserCharacterId, 2);
}

// The real tabs, in a page of their own.
class MemberTabsTest : public TrainingTest {
 protected:
  MemberTabsTest() { PlaceMainScene(); }

  template <class Content>
  Ref<Content> Open(const char* file) {
    page = Layouts::Build(Format(R"(<group component="MemberTabContents MemberPageActions">
                                      <PossessionCount/><TrainingEffect/><include file="member/tabs/{0}"/>
                                    </group>)",
                                 file));
    tabs = page->GetComponent<MemberTabContents>();
    tabs->Initialize();
    const auto content = tabs->Get<Content>();
    // The index matches the number at the front of the layout file: 1 for training, 3 for
    // retirement. Any content other than TrainingContent opens tab 3.
    tabs->Change(content->GetNode()->Name == "TrainingContent" ? 1 : 3);
    RunFrames(2);
    return content;
  }

  void Tap(int userCharacterId) const {
    const auto card = grid()->GetItem(userCharacterId);
    grid()->IsSelectedItem(card) ? grid()->DeselectItem(card) : grid()->SelectItem(card);
  }
  Ref<CharacterListView> grid() const { return page->GetComponentInChildren<CharacterListView>(); }
  template <class T>
  Ref<T> Part(const char* name) const {
    return page->Find(name)->GetComponent<T>();
  }

  // A team member, a protected one, the support member, and two others.
  void AddGuardedMembers() {
    // Expects no members yet, since the team entry and the support member below name ids 1 and 3
    // outright.
    Add(1);
    Add(1).IsProtected = true;
    Add(1);
    Add(2);
    Add(2);
    MemberOrganizationInformationRepository().Set(Share(MemberOrganizationInformation{1, 1, 1}));
    player.SupportUserCharacterId = 3;
  }

  Ref<Node> page;
  Ref<MemberTabContents> tabs;
};

TEST_F(MemberTabsTest, RetirementNeverPicksATeamProtectedOrSupportMember) {
  AddGuardedMembers();
  Open<MemberRetirementContent>("3_retirement.xml");
  for (const int id : {1, 2, 3}) Tap(id);
  EXPECT_EQ(grid()->SelectedCount(), 0);
  Tap(4);
  // Member 4 is already picked; the batch clears that first and then takes 4 and 5, at 15 each.
  Part<ImageButton>("BatchSelectButton")->OnClick();
  EXPECT_EQ(grid()->GetSelectUserCharacterIds(false), (std::vector{4, 5}));
  EXPECT_EQ(Part<DecisionGoldButton>("SaleButton")->Price, 30);
}

TEST_F(MemberTabsTest, ASortDropsTheSaleWithTheSelection) {
  Add(1);
  Add(2);
  const auto retirement = Open<MemberRetirementContent>("3_retirement.xml");
  const auto sale = Part<DecisionGoldButton>("SaleButton");
  Tap(2);
  EXPECT_EQ(sale->Price, 15);
  EXPECT_FALSE(sale->Disabled());

  // Sorting clears the cards' selection, and the price and the button have to follow it; otherwise
  // the page would still offer to sell member 2.
  retirement->UpdateSortList();
  EXPECT_EQ(grid()->SelectedCount(), 0);
  EXPECT_EQ(sale->Price, 0);
  EXPECT_TRUE(sale->Disabled());
}

TEST_F(MemberTabsTest, TrainingTakesAnyNormalMemberAsBaseButConsumesNoGuardedOne) {
  AddGuardedMembers();
  Open<MemberTrainingContent>("1_training.xml");
  // The first tap chooses the base, where being in a team is no obstacle. Taps after it choose
  // materials, and there members 2 and 3 are refused.
  Tap(1);
  EXPECT_EQ(grid()->GetBaseSelectUserCharacterId(), 1);
  for (const int id : {2, 3}) Tap(id);
  Part<ImageButton>("BatchSelectButton")->OnClick();
  EXPECT_EQ(grid()->GetSelectUserCharacterIds(true), (std::vector{4, 5}));
  EXPECT_EQ(Part<DecisionGoldButton>("TrainButton")->Price, 200);
}

TEST_F(MemberTabsTest, UnpickingMaterialsGivesTheBarBackTheBasesExperience) {
  AddCharacter(3).givingSynthesisExperience = 30;  // 45 for a base of the same suit.
  const int base = Add(1, 1, 50).UserCharacterId;
  Add(3);
  Add(3);
  Open<MemberTrainingContent>("1_training.xml");
  const auto bar = page->Find("BaseMember")->GetComponentInChildren<ExperienceGauge>();
  Tap(base);
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
  Tap(2);
  Tap(3);
  EXPECT_FLOAT_EQ(bar->Value(), 0.0f);  // A level would be gained.
  EXPECT_TRUE(page->Find("afterLevelSet")->IsActive());

  // One material is left: 50 + 45 = 95, short of a level. The bar then shows the base's own 50 and
  // not the estimated 95.
  Tap(3);
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
  EXPECT_FALSE(page->Find("afterLevelSet")->IsActive());
  Tap(2);
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
  EXPECT_EQ(Part<DecisionGoldButton>("TrainButton")->Price, 0);
}

}  // namespace
}  // namespace Vantle

namespace Vantle {
namespace {

class TrainingEffectTest : public testing::Test {
 protected:
  TrainingEffectTest() {
    AllowLoggedError("アセットバンドルが存在しません");
    PlaceMainScene();
    effect = Layouts::Build("<TrainingEffect/>")->GetComponent<TrainingEffect>();
  }

  static std::shared_ptr<MemberInformation> Member(int level, int experience) {
    auto member = std::make_shared<MemberInformation>();
    member->CharacterId = 1;
    member->Name = "ティカ";
    member->Level = level;
    member->MaxLevel = 5;
    member->ExperiencePoint = {100, experience};
    member->MaxLuck = 99;
    return member;
  }

  void Play(std::shared_ptr<MemberInformation> before, std::shared_ptr<MemberInformation> after) {
    auto payload = std::make_shared<TrainingResultPayload>();
    payload->ResultType = GachaResultType::GreatSuccess;
    payload->BeforeBaseMember = std::move(before);
    payload->BaseMember = Share(MemberPayload{std::move(after)});
    effect->Play(payload, {nullptr, nullptr});
    RunFrames(1);
  }

  void Touch() const { effect->OnPointerDown({}); }
  std::string Text(const char* name) const { return effect->GetNode()->Find(name)->GetComponent<Label>()->Text; }

  Ref<TrainingEffect> effect;
};

TEST_F(TrainingEffectTest, AFillThatEndsWhereTheGaugeStandsStillCompletes) {
  Play(Member(1, 50), Member(1, 50));
  EXPECT_EQ(effect->CurrentStatus(), TrainingEffect::Status::PlayingIntro);
  // A touch cuts the intro short, and 50 to 50 leaves the gauge nothing to move. The sequence must
  // still get past that fill to Parameter, where the next touch closes it.
  Touch();
  EXPECT_EQ(effect->CurrentStatus(), TrainingEffect::Status::PlayingSuccess);
  RunSeconds(2.5f);
  EXPECT_EQ(Text("level"), "Lv. 1/5");
  EXPECT_EQ(effect->CurrentStatus(), TrainingEffect::Status::Parameter);
  Touch();
  EXPECT_EQ(effect->CurrentStatus(), TrainingEffect::Status::Stop);
  EXPECT_FALSE(effect->GetNode()->Find("SuccessTraining")->IsActive());
}

TEST_F(TrainingEffectTest, EachLevelTakesAFillUnlessATouchHurriesThemAndOnlyACompletePanelCloses) {
  Play(Member(1, 50), Member(4, 20));
  RunSeconds(3.6f);  // The intro.
  EXPECT_EQ(effect->CurrentStatus(), TrainingEffect::Status::PlayingSuccess);
  RunSeconds(0.9f);
  EXPECT_EQ(Text("level"), "Lv. 2/5");
  Touch();  // The running fill still ends in its time.
  RunSeconds(0.5f);
  EXPECT_EQ(Text("level"), "Lv. 2/5");
  // 0.9 seconds after the touch the fill is over and the level goes from 2 to 4 at once, without a
  // fill for 3.
  RunSeconds(0.4f);
  EXPECT_EQ(Text("level"), "Lv. 4/5");
  // Too early to close: until the status is Parameter, a touch leaves the effect open.
  Touch();
  EXPECT_EQ(effect->CurrentStatus(), TrainingEffect::Status::PlayingSuccess);
  RunSeconds(2.5f);
  EXPECT_EQ(effect->CurrentStatus(), TrainingEffect::Status::Parameter);
  EXPECT_EQ(Text("toNextLevel"), "次のレベルまで 80");
  EXPECT_EQ(Text("after.level"), "4");
  EXPECT_EQ(Text("before.level"), "1");
}

// "Lv. 10/30" is wider than the "Lv. 9/30" that the row was laid out for; the word beside it must not touch it.
TEST_F(TrainingEffectTest, TheLevelUpWordKeepsItsGapWhenTheLevelGainsADigit) {
  auto before = Member(9, 50);
  auto after = Member(12, 20);
  before->MaxLevel = after->MaxLevel = 30;
  Play(before, after);
  Touch();
  RunSeconds(0.9f);
  ASSERT_EQ(Text("level"), "Lv. 10/30");
  const Ref<Node> word = effect->GetNode()->Find("levelUpEffect");
  ASSERT_TRUE(word->IsActive());
  const Ref<Label> level = effect->GetNode()->Find("level")->GetComponent<Label>();
  // Measures the right edge of the drawn text, not of the label's node, since the node's width
  // need not follow the text.
  const float levelRight = level->GetNode()->WorldTransform().Apply(level->TextRect().Max()).x;
  EXPECT_GE(word->WorldRect().x - levelRight, 8);
}

TEST_F(TrainingEffectTest, TheColumnsShowTheStatsWithoutTheLimitBreakAndItsShareBeside) {
  // This fixture adds no master characters, and Member uses character 1, so its row and limit
  // break group are added here.
  MasterCharacterRepository().Add({.id = 1, .characterLimitBreakGroupId = 1});
  MasterCharacterLimitBreakRepository().Add(
      {.characterLimitBreakGroupId = 1, .limitBreakNumber = 1, .attackCorrection = 1.1f, .recoverCorrection = 1.2f});
  const auto before = Member(Levels, 0);
  const auto after = Member(Levels, 0);
  after->LimitBreak = 1;
  after->AttackPower = 220;
  after->RecoveryPower = 150;
  after->Defence = 80;
  Play(before, after);
  Touch();
  // 220 / 1.1f comes to 200 and leaves 20, but 150 / 1.2f falls just under 125 because 1.2f is
  // slightly more than 1.2; it is cut to 124 and leaves 26.
  EXPECT_EQ(Text("after.attackPower"), "200");
  EXPECT_EQ(Text("after.LimitBreakAttackPower"), "+20");
  EXPECT_EQ(Text("after.recoveryPower"), "124");
  EXPECT_EQ(Text("after.LimitBreakRecoveryPower"), "+26");
  EXPECT_EQ(Text("after.LimitBreakDefence"), "");
  // The heading still shows the member as it was before training, without a limit break; the new
  // number appears later, while the columns already show the final values.
  EXPECT_EQ(Text("limitBreakNumber"), "");
  RunSeconds(1.1f);
  EXPECT_EQ(Text("limitBreakNumber"), "+1");
}

}  // namespace
}  // namespace Vantle
