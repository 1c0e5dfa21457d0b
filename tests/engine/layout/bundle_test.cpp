/*
 * Writes small zip bundles to disk and checks how AssetBundle opens them, hands out assets and
 * reports damage, then checks that Resources stays below its root. Opening and loading can each be
 * asked for without waiting, and the tests run frames before they read the results. Every bundle
 * goes to the same path, so a later one replaces the one before.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include "base/files.h"
#include "engine/animation/animator.h"
#include "engine/layout/layouts.h"
#include "engine/layout/template.h"
#include "engine/resources/asset_bundle.h"
#include "engine/resources/resources.h"
#include "engine/support/frames.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

std::string WriteTestBundle(const std::map<std::string, std::string>& entries) {
  const std::string path = TestDirectory() + "/bundle";
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    // The zero tells libzip not to take over the buffer, and it reads the bytes only in zip_close,
    // so the map must outlive that call. That is why the loop takes references and not copies.
    const auto index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // Stored without compression, so that a test can find an entry's text in the raw file and
    // alter it.
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  zip_close(archive);
  return path;
}

TEST(AssetBundleTest, AssetsLoadOverFramesAndOutliveTheFile) {
  Layouts::Define(R"(<clips name="TestShared"><clip name="Idle" length="2"/></clips>)");
  const std::string path =
      WriteTestBundle({{"data/story.json", "{}"}, {"template/hero.xml", R"(<layout><template name="hero" clips="Own"/>
                                <clips name="Own" extends="TestShared" default="Idle"/></layout>)"}});
  auto opening = AssetBundle::OpenAsync(path);
  EXPECT_FALSE(opening->IsDone);
  RunFrames();
  ASSERT_TRUE(opening->Result);
  EXPECT_EQ(opening->Result->Load<TextAsset>("story")->Text, "{}");
  EXPECT_FALSE(opening->Result->Load<Template>("story"));
  EXPECT_FALSE(opening->Result->Load("absent"));

  const auto loading = opening->Result->LoadAsync("hero");
  // The bundle is let go while the load is still pending, which must finish all the same.
  opening.reset();
  RunFrames(2);
  // The 2 is the length of Idle, which Own takes over from TestShared.
  EXPECT_EQ(AssetAs<Template>(loading->Result)->Instantiate<Animator>(nullptr)->Length(), 2);
}

TEST(AssetBundleTest, DamageGivesNothingInsteadOfWrongData) {
  const std::string path = WriteTestBundle(
      {{"data/story.json", "once upon a time"}, {"template/self.xml", R"(<template name="a" clips="self"/>)"}});
  const std::string whole = *Files::Read(path);
  std::string bytes = whole;
  // The length stays the same and only the content differs, so the bundle still opens, and the
  // damage shows when story is read.
  bytes[bytes.find("once")] = 'x';
  Files::Write(path, bytes);
  ExpectLoggedError("Cannot load the asset self");
  const auto bundle = AssetBundle::Open(path);
  EXPECT_FALSE(bundle->Load("self"));  // Whole, but naming itself.
  EXPECT_EQ(bundle->Damage(), "");
  EXPECT_FALSE(bundle->Load("story"));
  EXPECT_THAT(bundle->Damage(), testing::HasSubstr("story cannot be read"));
  EXPECT_THAT(AssetBundle::FindDamage(bytes).value_or(""), testing::HasSubstr("data/story.json cannot be read"));

  // A name spoilt in the directory at the end would hide its entry for good, the file seeming whole.
  std::string renamed = whole;
  // A zip holds each name twice, beside the data and in the directory, and rfind reaches the
  // latter.
  renamed[renamed.rfind("data/story.json")] = 'D';
  for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), std::string(bytes.size(), '\0'), renamed}) {
    Files::Write(path, damaged);
    EXPECT_FALSE(AssetBundle::Open(path));
    EXPECT_EQ(AssetBundle::FindDamage(damaged), "it is not a bundle");
  }
  EXPECT_EQ(AssetBundle::FindDamage(*Files::Read(WriteTestBundle({{"data/story.json", "once"}}))), std::nullopt);
}

TEST(ResourcesTest, APathCannotLeaveTheFolder) {
  // The root is shared by the whole process, so it is put back at the end.
  const std::string root = Resources::Root();
  Files::Write(TestDirectory() + "/secret.txt", "secret");
  Files::Write(TestDirectory() + "/resources/Tips/a.json", "tips");
  Resources::SetRoot(TestDirectory() + "/resources");
  EXPECT_TRUE(Resources::Load<TextAsset>("Tips/a"));
  EXPECT_FALSE(Resources::Load("../secret"));
  Resources::SetRoot(root);
}

}  // namespace
}  // namespace Vantle
