/*
 * Checks what a battle loads before it is shown. The preload tests run a service against an empty
 * bundle table and read the wanted bundle ids out of the logged warnings. The loading tests cache
 * a few bundles, start the loader and let frames pass, then look into the resource container and
 * the sound manager for what was stored.
 */
#include <gtest/gtest.h>

#include <set>

#include "assets/sound/sound_manager.h"
#include "assets/support/asset_fixtures.h"
#include "battle/flow/resources/in_game_load_resource_service.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/flow/resources/mission_resource_services.h"
#include "battle/flow/support/sortie.h"
#include "battle/rules/status/in_game_configuration.h"
#include "data/master_repositories.h"
#include "engine/support/frames.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

// With an empty bundle table, a preload names every bundle that it wants in a warning.
template <class Service>
std::set<int> BundlesWantedBy() {
  // Messages logged before this call are skipped, so a second preload in the same test is not
  // credited with the bundles of the first.
  const std::size_t earlier = LoggedMessages().size();
  std::make_shared<Service>()->Load();

  constexpr std::string_view warning = "Not Found MasterAssetbundleDto Id:";
  const std::vector<std::string> messages = LoggedMessages();
  std::set<int> ids;
  for (std::size_t i = earlier; i < messages.size(); ++i) {
    if (messages[i].starts_with(warning)) ids.insert(std::stoi(messages[i].substr(warning.size())));
  }
  return ids;
}

TEST(MissionPreload, ASortieTakesAllThatMayTurnUpAndAResumeOnlyWhatItsCheckpointHolds) {
  ShowNoLoading();
  Sortie sortie;
  sortie.Area->AssetBundleId = 900;
  sortie.Area->BossStoryId = 1;
  // The expected bundle 123 comes from voice 123045, its last three digits cut off; 901 is the
  // story's own.
  MasterStoryRepository().Add(MasterStoryDto{.id = 1, .voiceJson = R"({"array": [123045]})", .assetbundleId = 901});
  // Bundles 902 and 903 hang together: the trapper's effect group leads to this row, and its sound
  // to the first sound row.
  MasterSkillEffectRepository().Add(
      MasterSkillEffectDto{.id = 1, .effectGroupId = Sortie::Trapper, .assetbundleId = 902, .soundId = 1});
  MasterSoundRepository().Add(MasterSoundDto{.id = 1, .assetbundleId = 903});
  MasterSoundRepository().Add(MasterSoundDto{.id = 2, .loadTimingType = 3, .assetbundleId = 904});
  AreaEnemyDto listed;
  listed.areaId = sortie.Area->AreaId;
  listed.enemyId = Sortie::Trapper;
  AreaEnemyRepository().Add(listed);

  EXPECT_EQ(BundlesWantedBy<LoadMissionResourceService>(),
            (std::set{104, 123, 150, 201, 202, 203, 204, 205, 301, 302, 401, 402, 900, 901, 902, 903, 904}));
  // No battle has started yet, so there is no checkpoint to take anything from.
  EXPECT_TRUE(BundlesWantedBy<LoadResumeMissionResourceService>().empty());

  InGameConfigurationRepository().Configuration()->SetSkipStory(true);
  // The ball lies in the second wave while the first is being played.
  sortie.Wave({4, 8}).Enemy(Sortie::Trapper, {1, 1}).Wave({4, 8}).Item(Sortie::CBall, {2, 2}).Start();
  // A member's skill sets the gimmick of bundle 201, and the enemy's that of 204.
  EXPECT_EQ(BundlesWantedBy<LoadResumeMissionResourceService>(), (std::set{104, 201, 204, 402, 900, 902, 903, 904}));
}

class BattleLoading : public testing::Test {
 protected:
  // The container's node exists by now, as members are built first; it is initialized before a
  // loader fills it.
  BattleLoading() {
    PlaceAssetManagers();
    container->Initialize();
  }

  // The loader's local pointer ends here while the loading goes on over the following frames.
  void Load() {
    auto loader = std::make_shared<InGameLoadResourceService>(TestSession());
    loader->OnCompleteHandler = [this] { ++completions; };
    loader->Start();
  }

  Sortie sortie;
  Ref<InGameResourceContainer> container = Node::Create("Resources")->AddComponent<InGameResourceContainer>();
  // A count and not a flag, so that completing twice would show.
  int completions = 0;
};

TEST_F(BattleLoading, StoresWhatThereIsAndCompletesWhateverIsMissing) {
  sortie.Area->AssetBundleId = 900;
  sortie.Area->BgmAssetBundleId = 1;
  ExpectLoggedError("アセットバンドルが存在しません");
  AddCachedBundle(900, {{"sprite/file900_in_game_background.svg", SquareSvg(12)}});
  AddCachedBundle(102, {{"template/file102.xml", R"(<template name="file102"><group/></template>)"}});
  for (const int type : {1, 3, 4}) {
    AddCachedBundle(type, {{Format("clip/file{0}.wav", type), SilentWav()}});
    // One number serves as id, type and bundle. Sound 3 ends among the battle's effects; sound 4
    // does not, although its bundle is cached too.
    MasterSoundRepository().Add(
        MasterSoundDto{.id = type, .soundType = type, .loadTimingType = type == 1 ? 0 : 3, .assetbundleId = type});
  }
  sortie.Wave({4, 8})
      .Enemy(Sortie::Brawler, {1, 1})
      .Gimmick(77, {2, 2})
      .Wave({4, 8})
      .Enemy(Sortie::Poisoner, {1, 1})
      .Start();

  Load();
  RunSeconds(3);

  // Character 101 has no cached bundle, yet loading completes, and once.
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(container->ExistBackGroundImage());
  EXPECT_FALSE(container->ExistCharacter("101"));
  EXPECT_TRUE(container->ExistCharacter("102"));
  EXPECT_TRUE(SoundManager::GetInstance()->IsExistInGameBGM(InGameSound::BGM_NORMAL));
  EXPECT_TRUE(SoundManager::GetInstance()->IsExistInGameSE("3"));
  EXPECT_FALSE(SoundManager::GetInstance()->IsExistInGameSE("4"));
}

TEST_F(BattleLoading, StopsWithItsScene) {
  sortie.Area->AssetBundleId = 900;
  AddCachedBundle(900);
  sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1}).Start();

  Load();
  // Destroyed before a frame has run, so the completion must never be called.
  container->GetNode()->Destroy();
  RunSeconds(3);

  EXPECT_EQ(completions, 0);
}

// The key is the character's number followed by the timing in three digits: 12 and 57 give
// "12057". A value inserted in the middle of the enum would shift the clips after it.
TEST(InGameSound, NavigationVoicesFollowTheOrderOfTheTimings) {
  EXPECT_EQ(InGameSound::GetNavigationVoiceKey(12, NavigationTimingType::WarningTurnPenalty), "12057");
  EXPECT_EQ(InGameSound::GetNavigationVoiceKey(12, NavigationTimingType::None), "12000");
}

}  // namespace
}  // namespace Vantle
