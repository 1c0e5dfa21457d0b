/*
 * Checks awakening against filled master tables and a logged-in player: which condition is
 * reported for a target, how a server answer changes the member lists, and how the result panel
 * fills its labels. SetUp fills the tables, Own then adds members and selects member 10 as the
 * base, and GetAwakeningConditionService reads from both. Repositories are created at the point of
 * use yet see the same contents, so what one step leaves is visible to the next. The last two
 * tests work on the panel directly and need no selection.
 */
#include <gtest/gtest.h>

#include "data/wire/endpoints/character_dto.h"
#include "domain/item/item_information.h"
#include "domain/organization/organization_information.h"
#include "domain/support/domain_fixtures.h"
#include "engine/layout/layouts.h"
#include "engine/widgets/label.h"
#include "outgame/member/awakening_information.h"
#include "outgame/member/awakening_services.h"

namespace Vantle {
namespace {

constexpr int BaseCharacter = 1, SkyCharacter = 2, NightCharacter = 3, SpriteCharacter = 4, ShardCharacter = 5;
constexpr int SpriteItem = 400, ShardItem = 500;

// Keeps the order of the list, so comparing the result checks the order as well as the members.
std::vector<int> IdsOf(const SharedList<MemberInformation>& members) {
  std::vector<int> ids;
  for (const auto& member : members) ids.push_back(member->UserCharacterId);
  return ids;
}

// BaseCharacter awakens into SkyCharacter for two Sprites, or into NightCharacter for one ShardCharacter, of ☆3, and an
// item that is not a member.
class AwakeningTest : public testing::Test {
 protected:
  void SetUp() override {
    LogInTestPlayer().SetMoney(5000);
    for (const int id : {BaseCharacter, SkyCharacter, NightCharacter}) AddTestCharacter(id);
    // Material rows name an item, not a character; this itemId is what ties the Sprite row to
    // members of SpriteCharacter.
    AddTestCharacter(SpriteCharacter).itemId = SpriteItem;
    auto& shard = AddTestCharacter(ShardCharacter);
    shard.itemId = ShardItem;
    shard.characterRarityId = 3;
    AddTestCharacterSkill(7).description = "夜の鐘";
    MasterCharacterRepository().Find(NightCharacter)->skillId = 7;
    // The order of these two rows is the index that Get takes: 0 is the Sky form, 1 the Night
    // form, and 2 is past the end.
    MasterCharacterEvolveGroupRepository().Add({.name = "空の姿",
                                                .characterId = BaseCharacter,
                                                .evolveCharacterId = SkyCharacter,
                                                .evolveGroupId = 20,
                                                .gameMoney = 3000});
    MasterCharacterEvolveGroupRepository().Add({.name = "夜の姿",
                                                .characterId = BaseCharacter,
                                                .evolveCharacterId = NightCharacter,
                                                .evolveGroupId = 30,
                                                .gameMoney = 3000});
    constexpr int AMember = static_cast<int>(ItemCategory::Character);
    // This row has to stay the first one added, because a later test erases the first row of the
    // table to leave group 20 without a member material.
    MasterCharacterMaterialRepository().Add(
        {.characterMaterialGroupId = 20, .itemId = SpriteItem, .itemCategoryId = AMember, .amount = 2});
    MasterCharacterMaterialRepository().Add({.characterMaterialGroupId = 20, .itemId = 9, .itemCategoryId = 2});
    MasterCharacterMaterialRepository().Add(
        {.characterMaterialGroupId = 30, .itemId = ShardItem, .itemCategoryId = AMember, .amount = 1});
  }

  // The base at its highest level, and the given materials.
  void Own(std::vector<UserCharacterDto> materials, int baseLevel = 3) {
    // Member 10 is the base wherever Own is called, so materials must use other ids.
    materials.insert(materials.begin(), {.id = 10, .characterId = BaseCharacter, .characterLevelNumber = baseLevel});
    // Copy sets no level, so a material is raised to level 1 here, while a base passed in at 2 or
    // 3 keeps its level.
    for (auto& dto : materials) dto.characterLevelNumber = std::max(dto.characterLevelNumber, 1);
    AddMemberInformationService().Add(materials);
    SelectAwakeningBaseCharacterService().Select(10);
  }

  static UserCharacterDto Copy(int id, int characterId, bool isProtected = false) {
    return {.id = id, .characterId = characterId, .favoriteFlag = isProtected};
  }
};

TEST_F(AwakeningTest, TheStatusSaysWhatIsMissingFirst) {
  struct Case {
    const char* name;
    std::vector<UserCharacterDto> materials;
    int money, baseLevel;
    AwakeningConditionStatus status;
  };
  // The last case fails on three counts, one gold short, level 2 and a single Sprite, and must
  // report the gold. The level case has its two Sprites and the material cases have a base at
  // level 3, so the order between those two is not pinned down here.
  const std::vector<Case> cases = {
      {"ready", {Copy(11, SpriteCharacter), Copy(12, SpriteCharacter)}, 5000, 3, AwakeningConditionStatus::Possible},
      {"below the highest level",
       {Copy(11, SpriteCharacter), Copy(12, SpriteCharacter)},
       5000,
       2,
       AwakeningConditionStatus::LackBaseCharacterLevel},
      {"too few copies", {Copy(11, SpriteCharacter)}, 5000, 3, AwakeningConditionStatus::LackMaterial},
      {"a protected copy cannot go",
       {Copy(11, SpriteCharacter), Copy(12, SpriteCharacter, true)},
       5000,
       3,
       AwakeningConditionStatus::LackMaterial},
      {"gold short before materials", {Copy(11, SpriteCharacter)}, 2999, 2, AwakeningConditionStatus::LackMoney},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The cases reuse ids 10 to 12. Without this, Sprite 12 of the second case would still be
    // owned in the third, which needs exactly one.
    MemberInformationRepository().Clear();
    PlayerRepository::LoggedInPlayer().SetMoney(test.money);
    Own(test.materials, test.baseLevel);
    const auto payload = GetAwakeningConditionService().Get(0);
    EXPECT_EQ(payload->Status, test.status);
    EXPECT_EQ(payload->Message, AwakeningConditionMessage(test.status));
    EXPECT_EQ(payload->Cost, 3000);
    EXPECT_EQ(payload->AfterCharacterName, "空の姿");
    ASSERT_EQ(payload->Materials->size(), 1u);  // The row that is no member is skipped.
    // Counts the copies owned, not those that can be spent: the case with a protected copy still
    // expects 2.
    EXPECT_EQ((*payload->Materials)[0]->PossessionCount, std::ssize(test.materials));
  }
}

TEST_F(AwakeningTest, CopiesInATeamOrProtectedAreOwnedButCannotGo) {
  Own({Copy(11, SpriteCharacter), Copy(12, SpriteCharacter, true)});
  // The last value is the owned member's id, which puts copy 11 in a team. Copy 12 is protected,
  // so of the two Sprites needed none is left, for two different reasons, and both flags must be
  // set.
  MemberOrganizationInformationRepository().Set(Share(MemberOrganizationInformation{1, 1, 11}));
  const auto payload = GetAwakeningConditionService().Get(0);
  const AwakeningMaterialPayload& sprites = *(*payload->Materials)[0];
  EXPECT_EQ(payload->Status, AwakeningConditionStatus::LackMaterial);
  EXPECT_EQ(sprites.PossessionCount, 2);
  EXPECT_TRUE(sprites.Lacking && sprites.IsPatry && sprites.IsProtected);
  EXPECT_FALSE(payload->IsMaterialHighRarity);
}

// The server never spends the base on itself, so a material of the base's own character needs another copy.
TEST_F(AwakeningTest, TheBaseIsNoMaterialForItself) {
  constexpr int BaseItem = 100;
  MasterCharacterRepository().Find(BaseCharacter)->itemId = BaseItem;
  MasterCharacterMaterialRepository().Add({.characterMaterialGroupId = 20,
                                           .itemId = BaseItem,
                                           .itemCategoryId = static_cast<int>(ItemCategory::Character),
                                           .amount = 1});
  Own({Copy(11, SpriteCharacter), Copy(12, SpriteCharacter)});
  // Member 10 is itself a BaseCharacter, but it does not satisfy the new row, though both Sprites
  // are there.
  EXPECT_EQ(GetAwakeningConditionService().Get(0)->Status, AwakeningConditionStatus::LackMaterial);

  UserCharacterDto copy = Copy(13, BaseCharacter);
  copy.characterLevelNumber = 1;
  AddMemberInformationService().Add({copy});
  EXPECT_EQ(GetAwakeningConditionService().Get(0)->Status, AwakeningConditionStatus::Possible);
}

TEST_F(AwakeningTest, TheSecondTargetHasItsOwnMaterialsAndBecomesTheChoice) {
  Own({Copy(11, ShardCharacter)});
  const auto payload = GetAwakeningConditionService().Get(1);
  EXPECT_EQ(payload->Status, AwakeningConditionStatus::Possible);
  // Get does more than report: the target it was asked about is stored as the chosen one.
  EXPECT_EQ(AwakeningBaseMemberInformationRepository::AfterCharacterId(), NightCharacter);
  EXPECT_EQ(payload->AfterSkillDescription, "夜の鐘");
  EXPECT_TRUE(payload->IsMaterialHighRarity);

  // There are two targets, so index 2 yields status None and no material list at all, unlike the
  // Error case below, where the list exists but is empty.
  const auto none = GetAwakeningConditionService().Get(2);
  EXPECT_EQ(none->Status, AwakeningConditionStatus::None);
  EXPECT_FALSE(none->Materials.has_value());
}

TEST_F(AwakeningTest, OnlyRowsThatAreNoMembersGiveAnError) {
  MasterCharacterMaterialRepository().Edit().erase(MasterCharacterMaterialRepository().Edit().begin());
  Own({});
  const auto payload = GetAwakeningConditionService().Get(0);
  EXPECT_EQ(payload->Status, AwakeningConditionStatus::Error);
  EXPECT_EQ(payload->Message, "覚醒素材メンバーが不足しています");
  EXPECT_TRUE(payload->Materials->empty());
}

// The server may list the base among the consumed; it stays, as the awakened member, and only there.
TEST_F(AwakeningTest, TheAwakenedMemberTakesTheBasesPlaceInEveryList) {
  Own({Copy(11, SpriteCharacter), Copy(12, SpriteCharacter), Copy(13, SpriteCharacter)});
  const MemberInformationRepository members;
  // The detail view holds the base before awakening, so the test can see whether that reference is
  // moved to the new member too.
  MemberDetailRepository().Set(members.Find(10), nullptr);
  const auto service = std::make_shared<AwakeMemberService>();

  EvolutionResponseDto response;
  response.totalGameMoney = 2000;
  response.userCharacterDto = UserCharacterDto{.id = 10, .characterId = SkyCharacter, .characterLevelNumber = 1};
  // Beside the Sprites 11 and 12 the list has the base, 10, and 99, which the player does not own.
  // Neither may show up in the result's materials, and 10 must survive the removal.
  response.deletedUserCharacterDtoList = {Copy(11, SpriteCharacter), Copy(10, BaseCharacter), Copy(12, SpriteCharacter),
                                          Copy(99, SpriteCharacter)};
  const auto result = service->Apply(response);

  const auto awakened = members.Find(10);
  ASSERT_NE(awakened, nullptr);
  EXPECT_EQ(awakened->CharacterId, SkyCharacter);
  EXPECT_TRUE(members.FindByCharacterId(BaseCharacter)->empty());
  EXPECT_EQ(IdsOf(*members.FindByCharacterId(SkyCharacter)), std::vector{10});
  EXPECT_EQ(IdsOf(*members.FindByCharacterId(SpriteCharacter)), std::vector{13});
  EXPECT_EQ(IdsOf(members.SortList()), (std::vector{13, 10}));
  // Compares pointers: the detail view must share the object in the repository, not hold one with
  // equal values.
  EXPECT_EQ(MemberDetailRepository::Member(), awakened);
  EXPECT_EQ(PlayerRepository::LoggedInPlayer().Money, 2000);

  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->BeforeMoney, 5000);
  EXPECT_EQ(result->AfterMoney, 2000);
  EXPECT_EQ(result->BeforeCharacterId, BaseCharacter);
  EXPECT_EQ(result->AfterMember->MemberInformation, awakened);
  EXPECT_EQ(IdsOf(result->Materials), (std::vector{11, 12}));
  EXPECT_EQ(result->MemberCount, 2);
}

TEST_F(AwakeningTest, TheLimitBreakBonusIsTruncatedInSinglePrecision) {
  // Dividing 1000 by 1.1 gives 909.09, cut to 909, and the bonus is the rest, 91.
  MasterCharacterLimitBreakRepository().GetAll().front()->attackCorrection = 1.1f;
  MemberInformation member;
  member.AttackPower = 1000;
  member.Defence = 100;
  member.RecoveryPower = 100;
  MemberAwakeningInformation panel;
  panel.GetLimitBreakParameter(BaseCharacter, 1, member);
  EXPECT_EQ(panel.LimitAttack, 91);
  EXPECT_EQ(panel.LimitDefense, 5);  // 100 − trunc(95.238…)

  // The same panel is used again, so the 91 and 5 from the call above must be overwritten with 0
  // and not linger.
  panel.GetLimitBreakParameter(BaseCharacter, 0, member);
  EXPECT_EQ(panel.LimitAttack + panel.LimitDefense + panel.LimitRecover, 0);
  panel.GetLimitBreakParameter(BaseCharacter, 2, member);  // No such row.
  EXPECT_EQ(panel.LimitAttack, 0);
}

TEST_F(AwakeningTest, ThePanelShowsTheAwakenedMemberWithItsBonusAndResetsForTheNext) {
  MasterCharacterLimitBreakRepository().Add({.characterLimitBreakGroupId = BaseCharacter,
                                             .limitBreakNumber = 10,
                                             .attackCorrection = 1.1f,
                                             .defenseCorrection = 1.05f,
                                             .recoverCorrection = 1});
  const auto node = Layouts::Build("<AwakenedMemberPanel/>");
  const auto text = [&](const char* name) { return node->Find(name)->GetComponent<Label>(); };
  const auto show = [&](int limitBreak, int skillLevel) {
    auto member = std::make_shared<MemberInformation>();
    member->CharacterId = BaseCharacter;
    member->Name = "ガレオ";
    member->Level = 1;
    member->MaxLevel = 30;
    member->LimitBreak = limitBreak;
    member->AttackPower = 1000;
    member->Defence = member->RecoveryPower = 100;
    member->ActiveSkill = std::make_shared<CharacterActiveSkillInformation>();
    member->ActiveSkill->Level = skillLevel;
    AwakeningResultPayload result;
    result.AfterMember = std::make_shared<MemberPayload>(MemberPayload{member});
    node->GetComponent<MemberAwakeningInformation>()->Show(result);
  };

  show(10, 10);
  EXPECT_EQ(text("level")->Text, "Lv. 1/30");
  EXPECT_EQ(text("limitBreakNumber")->Text, "+MAX");
  EXPECT_EQ(text("limitBreakNumber")->Color, Color::Yellow);
  EXPECT_EQ(text("after.limitBreak")->Text, "+MAX");
  EXPECT_EQ(text("after.skillLevel")->Text, "+MAX");
  // The stat keeps its full value of 1000 with the bonus of 91 included; the label beside it names
  // that share and is not to be added on top.
  EXPECT_EQ(text("after.attackPower")->Text, "1000");
  EXPECT_EQ(text("after.LimitBreakAttackPower")->Text, "+91");
  EXPECT_EQ(text("after.LimitBreakDefence")->Text, "+5");
  // A correction of 1 leaves no bonus: 100 − 100 / 1 = 0, and zero is shown as no text, not as
  // "+0".
  EXPECT_EQ(text("after.LimitBreakRecoveryPower")->Text, "");
  EXPECT_TRUE(node->Find("parameters")->IsActive());

  show(0, 9);
  EXPECT_EQ(text("limitBreakNumber")->Text, "");
  EXPECT_EQ(text("limitBreakNumber")->Color, Color::White);
  EXPECT_EQ(text("after.limitBreak")->Text, "0");
  EXPECT_EQ(text("after.skillLevel")->Text, "9");
  EXPECT_EQ(text("after.LimitBreakAttackPower")->Text, "");
}

}  // namespace
}  // namespace Vantle
