#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "assets/bundles/asset_bundle_information.h"
#include "assets/bundles/asset_bundle_loaders.h"
#include "assets/bundles/asset_bundle_shelf.h"
#include "assets/bundles/typed_asset_bundles.h"
#include "assets/download/asset_bundle_download_manager.h"
#include "assets/resources/icon_cache_manager.h"
#include "assets/support/asset_fixtures.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/audio/audio.h"
#include "engine/resources/asset_bundle.h"
#include "engine/scene/stage.h"
#include "engine/support/frames.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

using testing::ElementsAre;

struct LoaderTest : testing::Test {
  void SetUp() override { PlaceAssetManagers(); }

  // Notes the width of each picture that arrives, and 0 for none.
  AssetBundleBase::SpriteCallback Note() {
    return [this](const SpritePtr& sprite) { widths.push_back(sprite ? static_cast<int>(sprite->Width()) : 0); };
  }

  static void AddPlate(int id) { AddCachedBundle(id, {{Format("sprite/file{0}_list_icon.svg", id), SquareSvg(id)}}); }

  static void AddItem(int id, int bundleId, int categoryId = 0) {
    MasterItemDto item;
    item.id = id;
    item.assetbundleId = bundleId;
    item.itemCategoryId = categoryId;
    MasterItemRepository().Add(item);
  }

  // Damages the picture of a plate's bundle where only reading it finds out, and answers the bundle's bytes.
  static std::string FlipAPictureByte(int id) {
    const std::string path = AssetBundleDownloadManager::GetFilePath(Format("file{0}", id));
    std::string bytes = *Files::Read(path);
    const size_t data = 30 + Format("sprite/file{0}_list_icon.svg", id).size();  // After the entry's own header.
    bytes[data + 2] = static_cast<char>(~bytes[data + 2]);
    Files::Write(path, bytes);
    return bytes;
  }

  std::vector<int> widths;
};

TEST_F(LoaderTest, TheOpenBundleServesUntilAnotherIsAskedFor) {
  AddPlate(7);
  AddPlate(8);
  AreaImagePlateAssetBundle().LoadIconSync(7, Note());
  Files::Remove(AssetBundleDownloadManager::GetFilePath("file7"));
  for (const int id : {7, 8, 7}) AreaImagePlateAssetBundle().LoadIconSync(id, Note());
  EXPECT_THAT(widths, ElementsAre(7, 7, 8, 0));
}

TEST_F(LoaderTest, EveryFailureCallsBackWithNothing) {
  ExpectLoggedError("Id:1");
  AddBundleRow(2);
  AddCachedBundle(3);
  AddCachedBundle(4, {{"data/file4_list_icon.txt", "of another type"}});
  AddBundleRow(5);
  Files::Write(AssetBundleDownloadManager::GetFilePath("file5"), "no zip file");
  AddCachedBundle(6, {{"sprite/../Cache/file6_list_icon.svg", SquareSvg(6)}}).fileName = "../Cache/file6";

  for (int id = 1; id <= 6; ++id) AreaImagePlateAssetBundle().LoadIconAsync(id, Note());
  EXPECT_TRUE(widths.empty());
  for (int id = 1; id <= 6; ++id) AreaImagePlateAssetBundle().LoadIconSync(id, Note());
  RunSeconds(1);
  EXPECT_EQ(widths, std::vector<int>(12, 0));
}

// A picture that cannot be read from its bundle shows as none this once. The file is set aside and its version
// forgotten, so that the next check downloads it again; it is told of once, whichever loader comes next.
TEST_F(LoaderTest, ABundleFoundDamagedIsSetAsideAndItsVersionForgotten) {
  AddPlate(7);
  const std::string bytes = FlipAPictureByte(7);

  AreaImagePlateAssetBundle().LoadIconSync(7, Note());
  AreaImagePlateAssetBundle().LoadIconAsync(7, Note());
  RunSeconds(1);
  EXPECT_THAT(widths, ElementsAre(0, 0));
  EXPECT_FALSE(AssetBundleDownloadManager::ExistFile("file7"));
  EXPECT_EQ(Files::Read(AssetBundleDownloadManager::GetDamagedFilePath("file7")), bytes);
  EXPECT_EQ(AssetBundleDownloadManager::GetAssetBundleVersion(7), 0);
  EXPECT_THAT(LoggedMessages(), testing::Contains(testing::HasSubstr("file7 is damaged")).Times(1));
}

// On a device that refuses every write the damaged files cannot be moved: each load still calls back with none, and
// the files stay as they were for a later check to download over.
TEST_F(LoaderTest, ADamagedBundleOnAReadOnlyDeviceStillCallsBack) {
  AddPlate(5);
  AddPlate(7);
  Files::Write(AssetBundleDownloadManager::GetFilePath("file5"), "no zip file");
  const std::string bytes = FlipAPictureByte(7);
  RunFrames(1);  // The managers start, and save what they keep, while the device still takes writes.
  struct ReadOnly {
    ReadOnly() { Files::SetWriteFault(EROFS); }
    ~ReadOnly() { Files::SetWriteFault(0); }
  } readOnly;

  for (const int id : {5, 7}) {
    AreaImagePlateAssetBundle().LoadIconSync(id, Note());
    AreaImagePlateAssetBundle().LoadIconAsync(id, Note());
  }
  RunSeconds(1);
  EXPECT_THAT(widths, ElementsAre(0, 0, 0, 0));
  EXPECT_EQ(Files::Read(AssetBundleDownloadManager::GetFilePath("file5")), "no zip file");
  EXPECT_EQ(Files::Read(AssetBundleDownloadManager::GetFilePath("file7")), bytes);
  EXPECT_THAT(LoggedMessages(), testing::Contains(testing::HasSubstr("cannot be set aside")));
}

TEST_F(LoaderTest, AsynchronousLoadsQueueUpAndSurviveAFailingHandler) {
  ExpectLoggedError("broken view");
  for (const int id : {1, 2, 3}) AddPlate(id);
  AreaImagePlateAssetBundle().LoadIconAsync(1, [this](const SpritePtr&) {
    AreaImagePlateAssetBundle().LoadIconAsync(1, Note());
    Fail("broken view");
  });
  for (const int id : {2, 3, 3}) AreaImagePlateAssetBundle().LoadIconAsync(id, Note());
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    AssetBundleAsyncLoader::GetInstance()->UnloadCurrentAssetBundle();
  }
  EXPECT_THAT(widths, ElementsAre(2, 3, 3, 1));
}

// A battle chains a hundred or so loads, each asked for by the handler of the one before: they must not take a frame
// apiece, nor may the first call back before the call that asked for it has returned.
TEST_F(LoaderTest, AChainOfLoadsTakesAFewFramesAndNeverCallsBackInsideTheCall) {
  constexpr int Loads = 40;
  for (int id = 1; id <= 4; ++id) AddPlate(id);
  bool isInCall = false;
  int callsBackInCall = 0;
  std::function<void()> next = [&] {
    isInCall = true;
    AreaImagePlateAssetBundle().LoadIconAsync(static_cast<int>(widths.size()) % 4 + 1, [&](const SpritePtr& sprite) {
      callsBackInCall += isInCall ? 1 : 0;
      Note()(sprite);
      if (widths.size() < Loads) next();
    });
    isInCall = false;
  };
  next();
  EXPECT_TRUE(widths.empty());
  RunFrames(4);
  ASSERT_EQ(widths.size(), Loads);
  EXPECT_EQ(callsBackInCall, 0);
  EXPECT_THAT(std::vector(widths.begin(), widths.begin() + 5), ElementsAre(1, 2, 3, 4, 1));

  // Asked for within a frame, as a battle's first load is by the reply that sets the battle up, they come in that
  // frame.
  widths.clear();
  const auto askInTheNextFrame = [&]() -> Routine {
    co_await NextFrame();
    next();
  };
  Stage::Host()->StartRoutine(askInTheNextFrame());
  RunFrames(1);
  EXPECT_EQ(widths.size(), Loads);
  EXPECT_EQ(callsBackInCall, 0);
}

TEST_F(LoaderTest, ACharactersIconsComeFromTheBundleOfItsItem) {
  AddCachedBundle(10, {{"texture/file10_image_out_game.svg", SquareSvg(500)}});
  AddCachedBundle(20, {{"sprite/file20_small.svg", SquareSvg(50)}, {"sprite/file20_large.svg", SquareSvg(90)}});
  AddItem(300, 20);
  MasterCharacterDto character;
  character.id = 4;
  character.assetbundleId = 10;
  character.itemId = 300;
  MasterCharacterRepository().Add(character);

  EXPECT_EQ(CharacterIconAssetBundleRepository().FindByTagName("tag20")->id, 4);
  EXPECT_FALSE(CharacterIconAssetBundleRepository().FindByAssetBundleId(10));
  CharacterAssetBundle().LoadStandImageSync(4, Note());
  CharacterIconAssetBundle().LoadSmallIconImageSync(4, Note());
  CharacterIconAssetBundle().LoadLargeIconImageSync(4, Note());
  EXPECT_THAT(widths, ElementsAre(500, 50, 90));
  EXPECT_EQ(CharacterIconAssetBundleRepository().GetAll().size(), 1u);
}

// A sortie reads the battle's bundles ahead while its curtain closes, and the battle's loads take what was read from
// the shelf without reading a file. Once the battle has all it needs they are put away, and freed from the next frame
// on: a later load reads its file again.
TEST_F(LoaderTest, BundlesReadAheadServeTheLoadsUntilTheyArePutAway) {
  AddPlate(7);
  AddPlate(8);
  AddCachedBundle(6, {{"clip/file6_se.wav", SilentWav()}});
  AssetBundleShelf::ReadAhead({"file6", "file7", "file8", "file9"});  // There is no file9.
  for (int frame = 0; frame < 2000 && AssetBundleShelf::IsReadingAhead(); ++frame) {
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // For the worker.
  }
  EXPECT_FALSE(AssetBundleShelf::IsReadingAhead());
  EXPECT_FALSE(AssetBundleShelf::Find("file9"));
  // A sound is decoded by a worker, which a frame of the closing curtain does not wait for.
  const auto sounds = AssetBundleShelf::Find("file6");
  ASSERT_TRUE(sounds && sounds->IsForAnyThread("file6_se"));
  EXPECT_FALSE(sounds->ReadForAnyThread("file6_se"));
  EXPECT_GT(AssetAs<AudioClip>(sounds->Load("file6_se"))->Length, 0.9f);
  for (const int id : {7, 8}) Files::Remove(AssetBundleDownloadManager::GetFilePath(Format("file{0}", id)));
  AreaImagePlateAssetBundle().LoadIconSync(7, Note());
  AreaImagePlateAssetBundle().LoadIconAsync(8, Note());
  RunFrames();
  EXPECT_THAT(widths, ElementsAre(7, 8));

  const std::weak_ptr<AssetBundle> kept = AssetBundleShelf::Find("file7");
  AssetBundleShelf::PutAway();
  AssetBundleSyncLoader::GetInstance()->UnloadCurrentAssetBundle();
  AssetBundleAsyncLoader::GetInstance()->UnloadCurrentAssetBundle();
  EXPECT_FALSE(AssetBundleShelf::Find("file7"));
  EXPECT_FALSE(kept.expired());
  RunFrames(2);
  EXPECT_TRUE(kept.expired());
  AreaImagePlateAssetBundle().LoadIconSync(7, Note());
  EXPECT_THAT(widths, ElementsAre(7, 8, 0));
}

// Damage found while reading ahead is left for the loader to find, and to tell of, as it does without a shelf; a file
// set aside, or written again, is read anew from then on.
TEST_F(LoaderTest, TheShelfKeepsNoBundleThatIsDamagedOrSetAside) {
  AddPlate(5);
  AddPlate(7);
  FlipAPictureByte(7);
  AssetBundleShelf::ReadAhead({"file5", "file7"});
  RunFrames(2);
  EXPECT_TRUE(AssetBundleShelf::Find("file5"));
  EXPECT_FALSE(AssetBundleShelf::Find("file7"));
  AreaImagePlateAssetBundle().LoadIconSync(7, Note());
  EXPECT_THAT(widths, ElementsAre(0));
  EXPECT_FALSE(AssetBundleDownloadManager::ExistFile("file7"));
  EXPECT_THAT(LoggedMessages(), testing::Contains(testing::HasSubstr("file7 is damaged")).Times(1));

  AssetBundleDownloadManager::SetAsideDamagedFile("file5", "it was spoilt");
  EXPECT_FALSE(AssetBundleShelf::Find("file5"));
}

struct IconCacheTest : LoaderTest {
  using Type = IconCacheManager::Type;

  void SetUp() override {
    LoaderTest::SetUp();
    AddCachedBundle(1, {{"sprite/file1.svg", SquareSvg(10)}, {"sprite/file1_small.svg", SquareSvg(20)}});
    for (int id = 1; id <= 101; ++id) AddItem(id, 1);
    icons = IconCacheManager::GetInstance();
  }

  std::vector<int> CachedUpTo(int lastId) const {
    std::vector<int> ids;
    for (int id = 1; id <= lastId; ++id) {
      if (icons->IsCached(Type::Item, id)) ids.push_back(id);
    }
    return ids;
  }

  Ref<IconCacheManager> icons;
};

TEST_F(IconCacheTest, LoadsThreeAFrameWithTheUrgentOnesFirst) {
  for (const int id : {1, 1, 2, 3, 4, 5, 6, 7}) EXPECT_FALSE(icons->GetItemIcon(id));
  for (const int id : {7, 6}) icons->GetItemIcon(id, true);
  RunFrames();
  EXPECT_THAT(CachedUpTo(7), ElementsAre(1, 6, 7));
  RunFrames();
  EXPECT_THAT(CachedUpTo(7), ElementsAre(1, 2, 3, 4, 6, 7));
}

TEST_F(IconCacheTest, SlowFramesAllowOneBurstASecond) {
  for (int id = 1; id <= 7; ++id) icons->GetItemIcon(id);
  std::vector<size_t> counts;
  for (int frame = 0; frame < 8; ++frame) {
    Stage::Step(0.25f);
    counts.push_back(CachedUpTo(7).size());
  }
  EXPECT_THAT(counts, ElementsAre(0, 0, 0, 3, 3, 3, 3, 6));
}

TEST_F(IconCacheTest, DropsTheIconThatWasUsedLongestAgo) {
  for (int id = 1; id <= 100; ++id) icons->GetItemIcon(id);
  RunFrames(34);
  EXPECT_TRUE(icons->GetItemIcon(1));
  icons->GetItemIcon(101);
  RunFrames();
  EXPECT_THAT(CachedUpTo(3), ElementsAre(1, 3));
  icons->ClearAll();
  EXPECT_FALSE(icons->GetItemIcon(1));
}

TEST_F(IconCacheTest, GoesOnAfterAFailureAndShowsCharacterItemsByTheirSmallIcon) {
  AddItem(200, 1, 8);
  for (const int id : {0, 200, 1}) icons->GetItemIcon(id);
  RunFrames();
  for (const int id : {0, 200, 1}) Note()(icons->GetItemIcon(id));
  EXPECT_THAT(widths, ElementsAre(0, 20, 10));
}

// An icon whose bundle is not on the device is asked for every frame by the icons that show it: it is told of once, and
// tried again only after a download, which may have brought it.
TEST_F(IconCacheTest, AFailedIconIsToldOfOnceAndTriedAgainAfterADownload) {
  const MasterAssetbundleDto& bundle = AddBundleRow(2);  // Not downloaded yet.
  AddItem(300, 2);
  const auto failures = [] {
    return std::ranges::count_if(LoggedMessages(), [](const std::string& message) {
      return message.find("Load Icon Failed Type:Item ID:300") != std::string::npos;
    });
  };
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_FALSE(icons->GetItemIcon(300));
    RunFrames();
  }
  EXPECT_EQ(failures(), 1);
  EXPECT_FALSE(icons->IsReserved(Type::Item, 300));

  Files::Write(AssetBundleDownloadManager::GetFilePath(bundle.fileName),
               BundleBytes({{"sprite/file2.svg", SquareSvg(30)}}));
  AssetBundleDownloadManager::SaveAssetBundleVersion(2, bundle.version);
  EXPECT_FALSE(icons->GetItemIcon(300));
  RunFrames();
  EXPECT_FALSE(icons->IsCached(Type::Item, 300)) << "no download has completed since it failed";
  bool downloaded = false;
  AssetBundleDownloadManager::GetInstance()->StartDownload(
      {2}, [&](AssetBundleDownloadResult, FailureCause) { downloaded = true; });
  ASSERT_TRUE(downloaded);
  EXPECT_FALSE(icons->GetItemIcon(300));
  RunFrames();
  Note()(icons->GetItemIcon(300));
  EXPECT_THAT(widths, ElementsAre(30));
  EXPECT_EQ(failures(), 1);
}

}  // namespace
}  // namespace Vantle
