/*
 * Turns the battle into a queue of load steps and runs them one after another until none is left,
 * then reports completion. Start takes the container and builds the queue from the area, the
 * characters, the field objects and the skill effects. An asset or sound step asks whether its key
 * is held already, and if not starts a load whose callback stores the result. Each step ends by
 * calling the handler it was given, which leads back into RunSteps, where the next step starts or
 * the loading finishes.
 */
#include "battle/flow/resources/in_game_load_resource_service.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "assets/bundles/asset_bundle_loaders.h"
#include "assets/bundles/asset_bundle_shelf.h"
#include "assets/bundles/typed_asset_bundles.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/resources/battle_contents.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/flow/resources/master_rows.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/skills/stage_effect_catalogue.h"
#include "core/constants/sound_constant.h"
#include "data/master_repositories.h"

namespace Vantle {
namespace {

using Container = InGameResourceContainer;
using LoadedClip = std::shared_ptr<const AudioClip>;

// Pairs the container's test and store functions for one kind of asset, so that QueueAsset can
// serve icons, cut-ins and models with a single body.
template <class Asset>
struct ContainerTable {
  bool (Container::*exists)(const std::string&) const;
  void (Container::*add)(const std::string&, const Asset&);
};

constexpr ContainerTable<SpritePtr> IconTable{&Container::ExistIcon, &Container::AddIcon};
constexpr ContainerTable<SpritePtr> CutinTable{&Container::ExistCutinImage, &Container::AddCutinImage};
constexpr ContainerTable<TemplatePtr> CharacterTable{&Container::ExistCharacter, &Container::AddCharacter};
constexpr ContainerTable<TemplatePtr> GimmickTable{&Container::ExistGimmick, &Container::AddGimmick};
constexpr ContainerTable<TemplatePtr> BreakEffectTable{&Container::ExistGimmickBreakEffect,
                                                       &Container::AddGimmickBreakEffect};
constexpr ContainerTable<TemplatePtr> BarricadeTable{&Container::ExistBarricade, &Container::AddBarricade};
constexpr ContainerTable<TemplatePtr> FieldItemTable{&Container::ExistFieldItem, &Container::AddFieldItem};
constexpr ContainerTable<TemplatePtr> SkillEffectTable{&Container::ExistSkillStageEffect,
                                                       &Container::AddSkillStageEffect};

void ReleaseOpenBundles() {
  AssetBundleAsyncLoader::GetInstance()->UnloadCurrentAssetBundle();
  AssetBundleSyncLoader::GetInstance()->UnloadCurrentAssetBundle();
}

}  // namespace

void InGameLoadResourceService::Start() {
  ReleaseOpenBundles();
  // Has to come before the Queue calls, since a step captures the container when it is queued and
  // not when it runs.
  container = Container::GetInstance();
  Require(static_cast<bool>(container), "the battle's scene has no resource container.");

  Battle& whole = session->Battle;
  const CurrentBattle battle(whole);
  QueueArea();
  QueuePlayer(*battle.Player);
  for (const auto& member : battle.Team->GetAll()) QueueMember(*member);
  for (const CharacterList* side :
       {&InGameNonPlayerCharacterRepository(whole).All(), &InGameEnemyCharacterRepository(whole).All()}) {
    for (const auto& character : *side) {
      // Enemies that share a bundle id queue a step each. The first to load stores the model and
      // the later ones find its key; if that load fails, the next step tries again.
      QueueAsset(CharacterTable, character->AssetBundleId, &EnemyAssetBundle::Load3dModelAsyncByAssetBundleId);
    }
  }
  QueueFieldObjects();
  for (const auto& effect : InGameSkillStageEffectRepository(whole).All()) {
    QueueAsset(SkillEffectTable, effect->PrefabAssetBundleId,
               &SkillEffectAssetBundle::LoadSkillEffectAsyncByAssetBundleId);
    QueueSound(effect->SoundId);
  }
  // Steps that end at once are run before this returns, so the whole loading may complete inside
  // Start. OnCompleteHandler must be set before Start is called.
  RunSteps();
}

void InGameLoadResourceService::QueueArea() {
  const MissionAreaInformation& area = Deref(CurrentBattle(session->Battle).Status->MissionArea);
  if (area.AssetBundleId >= 1) {
    // Captures the id by value and not the area or the session, because the step may run in a
    // later frame, when Start has long returned.
    steps.emplace_back([target = container, bundleId = area.AssetBundleId](const Handler<>& done) {
      AreaAssetBundle().LoadBackGroundImageAsyncByAssetBundleId(bundleId, [target, done](const SpritePtr& image) {
        // A failed load leaves the background that the container has, and done is called either
        // way, as the queue would otherwise stand still.
        if (image && target) target->AddBackGroundImage(image);
        done();
      });
    });
  }
  // Runs at once and not as a step, so it is over before the first sound step asks what the sound
  // manager holds.
  SoundManager::GetInstance()->InitializeInGameSound();
  // The area's music is kept under a fixed key instead of its id, so it can be played without
  // knowing which area this is.
  QueueSound(area.BgmAssetBundleId, InGameSound::BGM_NORMAL);
  for (const auto& sound : MasterSoundRepository().FindByLoadTiming(LOAD_TIMING_INGAME)) QueueSound(sound->id);
}

void InGameLoadResourceService::QueuePlayer(const InGameCharacterData& player) {
  const auto row = MasterPlayerRepository().FindByJobAndSex(static_cast<int>(player.CharacteristicType), player.Sex);
  const int attackSoundId = row ? row->attackSoundId : 0;
  // Written even when no row is found: the text is then "0", and QueueSound drops the id 0.
  // Otherwise it is the very key under which QueueSound stores the sound.
  session->SE_PLAYER_ATTACK = std::to_string(attackSoundId);
  QueueSound(attackSoundId);
  QueueAsset(IconTable, player.AssetBundleId, &PlayerAssetBundle::LoadIconAsyncByAssetBundleId);
  QueueAsset(CharacterTable, player.AssetBundleId, &PlayerAssetBundle::Load3dModelAsyncByAssetBundleId);
  QueueAsset(CutinTable, player.AssetBundleId, &PlayerAssetBundle::LoadCutinImageAsyncByAssetBundleId);
  if (const auto& equipment = player.Equipment) {
    QueueAsset(IconTable, equipment->IconAssetBundleId, &EquipmentIconAssetBundle::LoadImageAsyncByAssetBundleId);
    QueueAsset(CutinTable, equipment->CutinAssetBundleId, &EquipmentAssetBundle::LoadCutinImageAsyncByAssetBundleId);
  }
}

void InGameLoadResourceService::QueueMember(const InGameTeamMemberData& member) {
  QueueAsset(IconTable, member.IconAssetBundleId,
             &InGameCharacterIconAssetBundle::LoadSmallIconImageAsyncByAssetBundleId);
  QueueAsset(CutinTable, member.CutinAssetBundleId, &InGameCharacterAssetBundle::LoadCutinImageAsyncByAssetBundleId);
  // Without a voice bundle no voice is queued; with one, each entry of INGAME_VOICE_LIST gets a
  // step of its own.
  if (member.VoiceAssetBundleId < 1) return;
  for (const int voiceType : INGAME_VOICE_LIST) QueueVoice(member.VoiceAssetBundleId, voiceType);
}

void InGameLoadResourceService::QueueFieldObjects() {
  const FieldObjectIds ids = FieldObjectsOfCurrentBattle(session->Battle);

  for (const int id : ids.Gimmicks) {
    const auto row = FindResourceRow<MasterGimmickRepository>(id, "MasterGimmickDto");
    if (!row) continue;
    QueueAsset(GimmickTable, row->assetbundleId, &GimmickAssetBundle::Load3dModelAsyncByAssetBundleId);
    // Shares its bundle id, and so its key, with the model above. The separate table keeps the
    // loaded model from passing for the break effect.
    QueueAsset(BreakEffectTable, row->assetbundleId, &GimmickAssetBundle::LoadBreakEffectAsyncByAssetBundleId);
    QueueSound(row->soundId);
  }
  for (const int id : ids.Barricades) {
    const auto row = FindResourceRow<MasterBarricadeRepository>(id, "MasterBarricadeDto");
    if (row) QueueAsset(BarricadeTable, row->assetbundleId, &BarricadeAssetBundle::Load3dModelAsyncByAssetBundleId);
  }
  for (const int id : ids.Items) {
    const auto row = FindResourceRow<MasterFieldItemRepository>(id, "MasterFieldItemDto");
    if (row) QueueAsset(FieldItemTable, row->assetbundleId, &FieldItemAssetBundle::Load3dModelAsyncByAssetBundleId);
  }
}

// The master row decides whether and how a sound is loaded. An id below 1, a missing row, a row
// without a bundle or a type not handled below queues nothing. The row is read now, and only the
// id and the key travel into the step.
void InGameLoadResourceService::QueueSound(int soundId, const std::string& key) {
  const auto row = soundId >= 1 ? MasterSoundRepository().Find(soundId) : nullptr;
  if (!row || row->assetbundleId < 1) return;

  if (row->soundType == SoundConstant::SOUND_TYPE_BGM) {
    steps.emplace_back([soundId, key](const Handler<>& done) {
      if (SoundManager::GetInstance()->IsExistInGameBGM(key)) return done();
      BgmAssetBundle().LoadBgmAsync(soundId, [key, done](const LoadedClip& clip) {
        if (clip) SoundManager::GetInstance()->AddInGameBGM(key, clip);
        done();
      });
    });
  } else if (row->soundType == SoundConstant::SOUND_TYPE_SE || row->soundType == SoundConstant::SOUND_TYPE_JINGLE) {
    // Jingles are loaded and kept as sound effects, so the two types share one set of keys.
    steps.emplace_back([soundId, key](const Handler<>& done) {
      if (SoundManager::GetInstance()->IsExistInGameSE(key)) return done();
      SeAssetBundle().LoadSeAsync(soundId, [key, done](const LoadedClip& clip) {
        if (clip) SoundManager::GetInstance()->AddInGameSE(key, clip);
        done();
      });
    });
  }
}

void InGameLoadResourceService::QueueVoice(int bundleId, int voiceType) {
  steps.emplace_back([bundleId, voiceType](const Handler<>& done) {
    // A member's voices come from one bundle, so the key needs the voice type beside the bundle
    // id.
    const std::string key = InGameSound::GetVoiceKey(bundleId, voiceType);
    if (SoundManager::GetInstance()->IsExistInGameVoice(key)) return done();
    CharacterVoiceAssetBundle().LoadVoiceSyncByAssetBundleId(bundleId, voiceType, [key, done](const LoadedClip& clip) {
      if (clip) SoundManager::GetInstance()->AddInGameVoice(key, clip);
      done();
    });
  });
}

// Bundle and Callback are deduced from the loader that is passed in, and a temporary Bundle is
// made just for the call that starts the load. With IconTable and the id 205, the key is "205":
// ExistIcon tests it and AddIcon stores the picture under it. Ids below 1 mean no asset and queue
// nothing.
template <class Table, class Bundle, class Callback>
void InGameLoadResourceService::QueueAsset(const Table& table, int bundleId,
                                           void (Bundle::*load)(int, const Callback&)) {
  if (bundleId < 1) return;
  steps.emplace_back([target = container, table, bundleId, load](const Handler<>& done) {
    const std::string key = std::to_string(bundleId);
    // Asked when the step runs and not when it is queued, so that it sees what earlier steps have
    // stored.
    if (std::invoke(table.exists, *target, key)) return done();
    std::invoke(load, Bundle(), bundleId, Callback([target, table, key, done](const auto& asset) {
                  if (asset && target) std::invoke(table.add, *target, key, asset);
                  done();
                }));
  });
}

// A battle page on its way out takes no more resources, even within the frame in which it goes, and its loading never
// completes.
bool InGameLoadResourceService::HasContainer() const {
  if (!container) return false;
  // Walks up to the root because a doomed ancestor takes the container with it, even while the
  // container's own node is not marked.
  for (Ref<Node> node = container->GetNode(); node; node = node->Parent()) {
    if (node->IsDoomed()) return false;
  }
  return true;
}

// A loop and not a chain of calls, since hundreds of steps in a row may end before they return.
void InGameLoadResourceService::RunSteps() {
  // Entered from Start and again whenever a step ends. If a step ends before it returns, this
  // inner call only clears isLoading and leaves, and the loop already running goes on. If it ends
  // in a later frame, no loop is running and this call starts one. Say A is already held, B takes
  // some frames and C follows: the first loop runs A and B and leaves, and B's end enters here to
  // run C.
  isLoading = false;
  if (isRunningSteps) return;

  isRunningSteps = true;
  while (!isLoading && !steps.empty() && HasContainer()) {
    const Step step = std::move(steps.front());
    steps.pop_front();
    // Set before the step is called, since the step may end at once and clear it. Set afterwards,
    // it would hide that end and the loop would stop for good.
    isLoading = true;
    // shared_from_this needs the service to be owned by a shared_ptr; otherwise it throws.
    step({shared_from_this(), &InGameLoadResourceService::RunSteps});
  }
  isRunningSteps = false;

  // With a load still under way, its end will come back here. Only an empty queue with a living
  // container goes on to completion.
  if (isLoading || !HasContainer()) return;
  ReleaseOpenBundles();
  AssetBundleShelf::PutAway();  // What the battle did not take is not kept for the next.
  OnCompleteHandler.CallOnce();
}

}  // namespace Vantle
