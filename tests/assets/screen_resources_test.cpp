/*
 * Checks which asset bundles each screen's loading service asks for, no fewer and no more. A test
 * fills the master and player repositories, then hands ExpectToNeed() the ids that the service
 * should want and some that it should leave alone. Bundle ids are built from character ids, so a
 * wrong id in a failure tells whether a picture, an icon or a voice was meant. The repositories
 * must be filled before the service runs, since it works out its list from them.
 */
#include <gmock/gmock.h>

#include "assets/download/asset_bundle_download_manager.h"
#include "assets/screens/login_resource_services.h"
#include "assets/screens/member_resource_services.h"
#include "assets/screens/story_resource_services.h"
#include "assets/support/asset_fixtures.h"
#include "core/application/application_setting.h"
#include "core/storage/asset_bundle_management_data.h"
#include "data/wire/endpoints/login_dto.h"
#include "domain/member/awakening.h"
#include "domain/member/character_book.h"
#include "domain/member/member_payloads.h"
#include "domain/organization/organization_information.h"
#include "domain/support/domain_fixtures.h"
#include "engine/support/frames.h"

namespace Vantle {
namespace {

struct ScreenResourcesTest : testing::Test {
  void SetUp() override {
    PlaceAssetManagers();
    GameConfigResponseDto config;
    // An address on this machine, so that a missing bundle is not fetched from a real server.
    config.assetbundleUrl = "http://127.0.0.1:1";
    ApplicationSetting::SetGameConfigResponse(config);
  }

  // Character n has its pictures in bundle 100 + n, its icons in 200 + n and its voice in 300 + n.
  static void AddCharacter(int id) {
    auto& character = AddTestCharacter(id);
    character.assetbundleId = 100 + id;
    character.itemId = id;
    character.voiceAssetbundleId = 300 + id;
    MasterItemDto item;
    item.id = id;
    item.assetbundleId = 200 + id;
    MasterItemRepository().Add(item);
  }

  static void AddMember(int userCharacterId, int characterId) {
    AddCharacter(characterId);
    auto member = std::make_shared<MemberInformation>();
    member->UserCharacterId = userCharacterId;
    member->CharacterId = characterId;
    MemberInformationRepository().Set(member);
  }

  static void AddSound(int id, int bundleId, int loadTiming) {
    MasterSoundRepository().Add({id, "", 1, loadTiming, bundleId});
  }

  // Caches the bundles that a load should ask for and leaves the others missing, so that it completes only if it asks
  // for no other. Then empties the cache, to see that it asks for every one of them.
  template <class Service, class Load>
  void ExpectToNeed(const std::vector<int>& needed, const std::vector<int>& others, Load load) {
    // A needed bundle gets a row, a file and a recorded version; the others get only a row, so
    // asking for one of them means a download.
    for (const int id : needed) AddCachedBundle(id);
    for (const int id : others) AddBundleRow(id);
    bool isComplete = false;
    const auto service = std::make_shared<Service>();
    service->OnCompleteHander = [&isComplete] { isComplete = true; };
    load(*service);
    // No frame is run before this: with every bundle cached, completion has to come within the
    // load call itself.
    ASSERT_TRUE(isComplete);

    AssetBundleDownloadManager::CacheClear();
    load(*service);
    // Counts what the second load asks for. The needed ids must therefore be listed without
    // repeats, even where two members or sounds lead to the same bundle.
    EXPECT_EQ(AssetBundleDownloadManager::GetInstance()->LoadMax(), static_cast<int>(needed.size()));
  }
};

TEST_F(ScreenResourcesTest, TheLoginNeedsOwnedMembersMainVoicesAndLoginSounds) {
  // Two owned members are the same character 2, whose bundles 102, 202 and 302 count once. Nobody
  // owns 3 or 15, yet the voice of 15, bundle 315, is needed without its picture or icon. Of the
  // sounds, load timing 2 brings in bundle 7 and timing 3 leaves out bundle 8.
  AddMember(1, 2);
  AddMember(2, 2);
  AddCharacter(3);
  AddCharacter(15);
  AddSound(1, 7, 2);
  AddSound(2, 8, 3);
  ExpectToNeed<LoginLoadResourceService>({102, 202, 302, 315, 7}, {103, 203, 303, 115, 215, 8},
                                         [](auto& service) { service.Load(); });
}

TEST_F(ScreenResourcesTest, TheVersionUpdateNeedsOnlyBundlesThatAreListedAsOlder) {
  auto* saved = AssetBundleManagementDataManager::GetInstance();
  // Rows are added at version 1, so bundle 1, on record at 0, is older and 2 is up to date. Bundle
  // 3 has a row but no record, and 99 a record but no row; neither may be asked for.
  saved->Update(1, 0);
  saved->Update(2, 1);
  saved->Update(99, 0);
  saved->Save();
  ExpectToNeed<UpdateAssetBundleService>({1}, {2, 3}, [](auto& service) { service.Update(); });
}

TEST_F(ScreenResourcesTest, HomeNeedsTheCurrentTeamAndTheSupportIcon) {
  for (const int id : {1, 2, 3}) AddMember(10 + id, id);
  Player& player = LogInTestPlayer();
  // Picks team 2, whose second place holds user character 12, which is character 2: picture 102
  // and voice 302, but not icon 202. Its first place holds 0, an empty one. The supporter 13 is
  // character 3 and adds only icon 203.
  player.PartySetNumber = 2;
  player.SupportUserCharacterId = 13;
  for (const int number : {1, 2}) {
    auto team = std::make_shared<OrganizationInformation>();
    team->SetNumber = number;
    team->MemberOrganizationInformations = {Share(MemberOrganizationInformation{number, 1, 0}),
                                            Share(MemberOrganizationInformation{number, 2, 10 + number})};
    OrganizationInformationRepository().Set(team);
  }
  ExpectToNeed<HomeSceneLoadResourceService>({102, 302, 203}, {101, 201, 301, 202, 103, 303},
                                             [](auto& service) { service.Load(); });
}

TEST_F(ScreenResourcesTest, AStoryNeedsItsScriptEffectsAndVoicesAndIgnoresADamagedList) {
  AddSound(40, 4, 0);
  // Sound 40 leads through its row to bundle 4, while 41 and 0 have no row. Both 12003 and 12001
  // lead to bundle 12, counted once, and 999 must not turn into bundle 0. The broken list adds
  // nothing and does not stop the load. Bundles 9 and 40 catch a story or sound id taken for a
  // bundle id.
  MasterStoryRepository().Add({9, R"({"array":[40,41,0]})", R"({"array":[12003,12001,999]})", "{broken", "", 1});
  ExpectToNeed<StoryLoadResourceService>({1, 4, 12}, {0, 9, 40}, [](auto& service) { service.Load(9); });
}

TEST_F(ScreenResourcesTest, TheMemberDetailStopsAtTheFirstFormWithoutAnIcon) {
  AddMember(11, 1);
  AddCharacter(3);
  auto payload = std::make_shared<CharacterDetailPayload>();
  payload->MemberInformation = MemberInformationRepository().Find(11);
  payload->CharacterBookInformation = std::make_shared<CharacterBookInformation>();
  // Character 2 was never added, so the walk through the group ends there and icon 203 is not
  // reached, though character 3 has one.
  payload->CharacterBookInformation->GroupCharacterIds = {1, 2, 3};
  ExpectToNeed<CharacterDetailSceneLoadResourceService>({101, 201}, {203}, [&](auto& service) {
    service.characterDetailPayload = payload;
    service.Load();
  });
}

// Both targets' icons are on the page's buttons, but only the chosen target's picture is shown, and the base's one
// plays in the effect: a switch to the other target has to load again.
TEST_F(ScreenResourcesTest, TheAwakeningNeedsTheChosenTargetsPictureAndTheIconsOfEveryTarget) {
  AddMember(11, 1);
  for (const int id : {2, 3, 4}) AddCharacter(id);
  auto payload = std::make_shared<AwakeningConditionPayload>();
  payload->BaseMember = MemberInformationRepository().Find(11);
  payload->BaseMember->AfterAwakeningCharacterIds = {2, 3};
  payload->AfterCharacterId = 3;
  // The material, character 4, adds its icon 204 but not its picture 104.
  payload->Materials = SharedList<AwakeningMaterialPayload>{Share(AwakeningMaterialPayload{.CharacterId = 4})};
  ExpectToNeed<AwakeningLoadResourceService>({103, 101, 203, 201, 202, 204}, {102, 104}, [&](auto& service) {
    service.awakeningConditionPayload = payload;
    service.Load();
  });
}

}  // namespace
}  // namespace Vantle
