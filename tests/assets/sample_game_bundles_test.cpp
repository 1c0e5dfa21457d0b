// Opens the bundles of the built sample game as the client does.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/codec/json.h"
#include "base/files.h"
#include "core/anim/character_animation_controller.h"
#include "core/anim/effect_animation_controller.h"
#include "data/wire/endpoints/master_dto.h"
#include "engine/animation/animator.h"
#include "engine/layout/template.h"
#include "engine/resources/asset_bundle.h"
#include "engine/scene/node.h"
#include "engine/support/frames.h"

namespace Vantle {
namespace {

// Only bundles that a row of the served master list leads to are tried. Open() turns a row into
// its file under bundles/, and Instantiate() goes on from a bundle's id to a node on the stage,
// which the test that asked for it destroys.
class SampleGameBundles : public testing::Test {
 protected:
  std::shared_ptr<AssetBundle> Open(const MasterAssetbundleDto& row) const {
    return AssetBundle::Open(folder + "bundles/" + row.androidUrl);
  }

  Ref<Node> Instantiate(int bundleId, const std::string& suffix = "") const {
    // The id must have a row in the list. The asset is named after the row's file: a player's
    // model adds "_3dmodel" to it, an enemy or an effect adds nothing.
    const auto row = std::ranges::find(master.masterAssetbundleDtoList, bundleId, &MasterAssetbundleDto::id);
    return Deref(Open(*row)->Load<Template>(row->fileName + suffix)).Instantiate(&Stage::Root());
  }

  // Has to stay above master, whose initializer reads it.
  const std::string folder = Files::ShareDirectory() + "/served/";
  const GetMasterResponseDto master = FromJson<GetMasterResponseDto>(Files::Read(folder + "master.json").value());
};

TEST_F(SampleGameBundles, EveryAssetLoads) {
  for (const auto& row : master.masterAssetbundleDtoList) {
    const auto bundle = Open(row);
    ASSERT_NE(bundle, nullptr) << row.fileName;
    for (const auto& name : bundle->AssetNames()) EXPECT_NE(bundle->Load(name), nullptr) << row.fileName << " " << name;
  }
}

TEST_F(SampleGameBundles, EveryModelReportsTheEndOfEachTimedState) {
  std::vector<Ref<Node>> models;
  for (const auto& row : master.masterPlayerDtoList) models.push_back(Instantiate(row.assetbundleId, "_3dmodel"));
  for (const auto& row : master.masterEnemyDtoList) models.push_back(Instantiate(row.assetbundleId));
  for (const auto& model : models) {
    const auto controller = model->AddComponent<CharacterAnimationController>();
    controller->SetAnimator(model->GetComponent<Animator>());
    int finished = 0;
    // All five ends share one counter, so the test sees that five ends came, not which state
    // reported which.
    controller->OnAttackCompleteHandler = controller->OnSkill1CompleteHandler = controller->OnSkill2CompleteHandler =
        controller->OnDamageCompleteHandler = controller->OnDieCompleteHandler = [&] { ++finished; };
    for (const char* state : {"Idle", "Move", "Win"}) EXPECT_TRUE(controller->IsExistAnimationState(state)) << state;
    // Play's result is taken as the state's length in seconds; the extra tenth lets its end be
    // reported before the next state starts.
    for (const char* state : {"Attack", "Skill1", "Skill2", "Damage", "Lose"})
      RunSeconds(controller->Play(state) + 0.1f);
    EXPECT_EQ(finished, 5);
    model->Destroy();
  }
}

TEST_F(SampleGameBundles, EveryStageEffectPlaysTheSoundThatItsRowLoadsAndFinishes) {
  std::map<int, int> soundsByBundle;
  // Where several rows share a bundle, the last row's sound is the one expected.
  for (const auto& row : master.masterSkillEffectDtoList) soundsByBundle[row.assetbundleId] = row.soundId;
  // Rows with bundle 0 are left out, since Instantiate() needs a row for the id.
  soundsByBundle.erase(0);
  for (const auto& [bundleId, soundId] : soundsByBundle) {
    const auto effect = Instantiate(bundleId)->GetComponent<EffectAnimationController>();
    bool finished = false;
    // Starts as "0" so that an effect that plays no sound passes only if its row has sound 0.
    std::string sound = "0";
    effect->OnFinishHandler = [&] { finished = true; };
    effect->OnPlaySEHandler = [&](const std::string& key) { sound = key; };
    effect->Play("Play");
    RunSeconds(1);
    EXPECT_TRUE(finished) << bundleId;
    EXPECT_EQ(sound, std::to_string(soundId)) << bundleId;
    effect->GetNode()->Destroy();
  }
}

}  // namespace
}  // namespace Vantle
