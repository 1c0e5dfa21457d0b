/*
 * Checks how equipment and its recipes are built from master rows, marked as equipped, compared
 * for reinforcement, and sorted. Each test first puts rows into the repositories, then calls a
 * factory or service that looks them up by id. Repository objects act as handles on shared stores,
 * so what one temporary adds is found through another. The sorting tests share one nearly uniform
 * list and compare only the resulting order of ids.
 */
#include <gtest/gtest.h>

#include "base/codec/message_pack.h"
#include "domain/equipment/equipment_payloads.h"
#include "domain/equipment/equipment_sorting.h"
#include "domain/organization/organization_information.h"
#include "domain/support/domain_fixtures.h"

namespace Vantle {

namespace {

std::vector<int> EquipmentIds(const SharedList<EquipmentInformation>& list) {
  return FieldOfEach(list, &EquipmentInformation::UserEquipmentId);
}

TEST(EquipmentTest, TakesItsStatsAndSkillLevelFromItsLevelAndSurvivesTheCheckpoint) {
  // The reference leads to the stored row, so the skill and price set through it are what Create
  // reads. The price of 101 keeps the expected sale price, 122, apart from the hit points, 121.
  auto& row = AddTestEquipment(1);
  row.skillId = AddTestPlayerSkill(5).id;
  row.givingSaleGameMoney = 101;
  MasterEquipmentPassiveSkillRepository().Add({.id = 7, .skill2Value = 30});

  const auto built = EquipmentInformationFactory().Create(
      {.id = 3, .equipmentId = 1, .equipmentLevelNumber = 3, .equipmentPassiveSkillId = 7, .favoriteFlag = 2});
  // The checks read the unpacked copy instead of the built object, so a field left out of the
  // packed form fails here even when the factory filled it.
  const auto equipment = Unpack<EquipmentInformation>(PackKeyed(*built));
  EXPECT_EQ(equipment.Name, "equipment item");
  EXPECT_EQ(equipment.Hitpoint, 121);
  EXPECT_EQ(equipment.SalePrice, 122);
  EXPECT_EQ(equipment.ReinforceCount, 2);
  EXPECT_EQ(equipment.ActiveSkill->Level, 3);
  EXPECT_EQ(equipment.PassiveSkill->GetEffectValue(2), 30);
  // Level 3 is the highest level with a row; the next test shows that level 4 throws.
  EXPECT_TRUE(equipment.IsMaxLevel());
  EXPECT_FALSE(equipment.IsProtected);
}

TEST(EquipmentTest, NeedsItsOwnMasterRowsButNotThoseOfItsSkills) {
  // Skill 99 has no row, which leaves ActiveSkill null. An equipment id or level without a row
  // throws instead, so callers must check the skills for null but never get a half-built item.
  AddTestEquipment(1).skillId = 99;
  const auto preview = EquipmentInformationFactory().CreatePreview(1);
  EXPECT_EQ(preview->ActiveSkill, nullptr);
  EXPECT_EQ(preview->PassiveSkill, nullptr);
  EXPECT_THROW(EquipmentInformationFactory().Create({.equipmentId = 1, .equipmentLevelNumber = 4}), InvariantError);
  EXPECT_THROW(EquipmentInformationFactory().CreatePreview(2), InvariantError);
}

// With false the payload looks for the item in any team, with true only in the selected one.
TEST(EquipmentTest, IsMarkedEquippedForTheSelectedTeamOrForAny) {
  const OrganizationInformationRepository teams;
  teams.Set(Share(OrganizationInformation{.SetNumber = 1, .UserEquipmentId = 0}));
  teams.Set(Share(OrganizationInformation{.SetNumber = 2, .UserEquipmentId = 5}));
  const auto equipped = [](bool selectedParty, int id) {
    return EquipmentPayloadFactory(selectedParty).Create(Share(EquipmentInformation{.UserEquipmentId = id}))->Equipped;
  };
  EXPECT_TRUE(equipped(false, 5));
  // Team 1 stores 0 for an empty equipment slot. Matching that 0 with an id of 0 would wrongly
  // mark the item as equipped.
  EXPECT_FALSE(equipped(false, 0));
  // No team is selected yet, so the answer is false even though team 2 holds item 5.
  EXPECT_FALSE(equipped(true, 5));
  teams.SetSelect(teams.Find(1));
  EXPECT_FALSE(equipped(true, 5));
  teams.SetSelect(teams.Find(2));
  EXPECT_TRUE(equipped(true, 5));
}

TEST(EquipmentTest, TheReinforcementCheckComparesWithTheCurrentLevel) {
  AddTestEquipment(1);
  const auto status = EquipmentReinforcementConditionStatus::Possible;
  const EquipmentReinforcementConditionPayload check(status, EquipmentInformationFactory().CreatePreview(1), 101, 102,
                                                     103, 104, 0, nullptr, {});
  // The level 1 preview has 100 in each of the four stats, so 101 to 104 give differences of 1 to
  // 4. Four distinct values reveal any two stats that are swapped.
  EXPECT_EQ((std::vector{check.DifferenceHitpoint, check.DifferenceAttackPower, check.DifferenceDefence,
                         check.DifferenceRecoveryPower}),
            (std::vector{1, 2, 3, 4}));
  EXPECT_THROW(EquipmentReinforcementConditionPayload(status, nullptr, 0, 0, 0, 0, 0, nullptr, {}), InvariantError);
}

TEST(RecipeTest, IsCompleteOnlyWithEveryMaterialAndAtLeastOne) {
  AddTestEquipment(1);
  MasterItemRepository().Add({.id = 50, .name = "blueprint"});
  MasterRecipeRepository().AddAll({{.id = 1, .itemId = 50, .equipmentId = 1, .recipeMaterialGroupId = 3},
                                   {.id = 2, .itemId = 50, .equipmentId = 1, .recipeMaterialGroupId = 4}});
  // Recipe 1 uses material group 3: two of item 20 and one of item 21. Recipe 2 uses group 4,
  // which has no rows and must count as incomplete, not as trivially fulfilled.
  MasterRecipeMaterialRepository().AddAll({{1, 3, 20, 2}, {2, 3, 21, 1}});
  SetEquipmentRecipeInformationService().Set({{.id = 8, .recipeId = 1}, {.id = 9, .recipeId = 2}});

  const auto recipe = EquipmentRecipeInformationRepository().Find(8);
  EXPECT_EQ(recipe->Name, "blueprint");
  EXPECT_EQ(recipe->EquipmentItemId, 1001);
  EXPECT_EQ(recipe->Defence, 100);

  const auto completeAfterGaining = [](int itemId) {
    // Set adds to the count already held: the second gain of item 20 completes the recipe, which
    // replacing 1 by 1 could not do.
    ItemInformationRepository().Set(Share(ItemInformation{.ItemId = itemId, .Count = 1}));
    return EquipmentRecipePayloadFactory().CreateList().at(0)->MaterialsComplete;
  };
  EXPECT_FALSE(completeAfterGaining(20));
  EXPECT_EQ(EquipmentMaterialPayloadFactory().Create(*MasterRecipeMaterialRepository().Find(3).at(1))->PossessionCount,
            0);
  // Both materials are now present, but there is only one of item 20 where two are needed.
  EXPECT_FALSE(completeAfterGaining(21));
  EXPECT_TRUE(completeAfterGaining(20));
  EXPECT_FALSE(EquipmentRecipePayloadFactory().CreateList().at(1)->MaterialsComplete);
}

// Each differs from the first in one respect, so that every tie-break decides somewhere.
SharedList<EquipmentInformation> NearlyEqualEquipment() {
  SharedList<EquipmentInformation> list;
  for (int id = 1; id <= 5; ++id) {
    list.push_back(Share(EquipmentInformation{.UserEquipmentId = id, .Level = 1, .Attribute = Attribute::Spade}));
  }
  // Index and id differ by one: list[1] is id 2, and so on up to id 5, which has the higher
  // defence.
  list[1]->Rarity = Rarity::Rarity2;
  list[2]->Attribute = Attribute::Heart;
  list[3]->Level = 2;
  list[3]->ReinforceCount = 1;
  list[4]->Defence = 1;
  // Starting from 5 down to 1 keeps an untouched list distinguishable from one sorted by id.
  std::reverse(list.begin(), list.end());
  return list;
}

// Among equal keys, Heart (3) precedes Spade and the lower level precedes the higher, whatever the
// direction, so 3, 1, 5, 4 recurs. Rarity as a tie-break varies: id 2 comes last for ascending
// Hitpoint but directly after the leader for descending Defence. Key::None and order value 0
// return the input order.
TEST(EquipmentSortingTest, BreaksTiesInTheFixedOrder) {
  using Key = EquipmentSortingType;
  using enum SortingOrderType;
  const struct {
    SortingOrderType order;
    Key key;
    std::vector<int> ids;
  } cases[] = {
      {Descending, Key::Rarity, {2, 3, 1, 5, 4}},  {Descending, Key::Attribute, {3, 1, 5, 4, 2}},
      {Descending, Key::Level, {4, 2, 3, 1, 5}},   {Ascending, Key::Hitpoint, {3, 1, 5, 4, 2}},
      {Descending, Key::Defence, {5, 2, 3, 1, 4}}, {Ascending, Key::GetDate, {1, 2, 3, 4, 5}},
      {Ascending, Key::None, {5, 4, 3, 2, 1}},     {SortingOrderType{0}, Key::Rarity, {5, 4, 3, 2, 1}},
  };
  for (const auto& c : cases) {
    auto list = NearlyEqualEquipment();
    EXPECT_EQ(EquipmentIds(SortingEquipmentInformationService().Sorting(list, c.order, c.key)), c.ids)
        << "key " << static_cast<int>(c.key);
  }
}

TEST(EquipmentSortingTest, EachListHasItsOwnSavedChoiceAndNewcomersShowAtTheEnd) {
  const EquipmentInformationRepository equipment;
  const EquipmentRecipeInformationRepository recipes;
  for (const auto& owned : NearlyEqualEquipment()) {
    equipment.Set(owned);
    recipes.Set(
        Share(EquipmentRecipeInformation{.UserReceipeId = owned->UserEquipmentId, .Attribute = owned->Attribute}));
  }
  // Only the recipe list gets a saved choice. Its Spade filter drops recipe 3, which is Heart, and
  // leaves 1, 2, 4, 5 by date.
  SaveSortingEquipmentRecipeListService().Save(SortingOrderType::Ascending, EquipmentSortingType::GetDate,
                                               {Attribute::Spade}, {}, 9);
  SortingEquipmentListService().SortAsSaved();
  SortingEquipmentRecipeListService().SortAsSaved();
  EXPECT_EQ(FieldOfEach(recipes.SortList(), &EquipmentRecipeInformation::UserReceipeId), (std::vector{1, 2, 4, 5}));

  // Item 6 is the rarest, yet it stays at the end because Set does not sort again. The rest keep
  // the default order, rarest first: 2, 3, 1, 5, 4, minus the removed 3.
  equipment.Set(Share(EquipmentInformation{.UserEquipmentId = 6, .Rarity = Rarity::Rarity7}));
  equipment.Remove(equipment.Find(3));
  EXPECT_EQ(EquipmentIds(equipment.SortList()), (std::vector{2, 1, 5, 4, 6}));
  EXPECT_EQ(equipment.Count(), 5);
}

}  // namespace

}  // namespace Vantle
