/*
 * Loads a story's script from its bundle, decodes the JSON and stores the result by story id in a
 * static store that all repository objects share. The loader then reports through one of its two
 * handlers.
 */
#include "story/story_script_loader.h"

#include <map>

#include "assets/bundles/kinds/story_asset_bundles.h"
#include "base/codec/json.h"
#include "base/log.h"
#include "base/static_store.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

StaticStore<std::map<int, std::shared_ptr<StoryScriptData>>> storedScripts;

// Gives null both for an asset that isn't text and for JSON that fails to decode; only the
// decoding failure is logged.
std::shared_ptr<StoryScriptData> ReadScript(const AssetPtr& asset) {
  const auto text = AssetAs<TextAsset>(asset);
  if (!text) return nullptr;
  try {
    return Share(FromJson<StoryScriptData>(text->Text));
  } catch (const DecodeError& error) {
    Log::Warning("{0}: {1}", text->Name(), error.what());
    return nullptr;
  }
}

}  // namespace

VANTLE_COMPONENT(StoryScriptLoader)

std::shared_ptr<StoryScriptData> StoryScriptRepository::Find(int storyId) const {
  const auto found = storedScripts->find(storyId);
  return found == storedScripts->end() ? nullptr : found->second;
}

void StoryScriptRepository::Set(int storyId, std::shared_ptr<StoryScriptData> data) const {
  (*storedScripts)[storyId] = std::move(data);
}

void StoryScriptRepository::Clear() const { storedScripts->clear(); }

void StoryScriptLoader::LoadScript(int storyId) {
  StoryAssetBundle().LoadStoryDataSync(
      storyId, {this, [this, storyId](const AssetPtr& loaded) { OnLoadScript(storyId, loaded); }});
}

void StoryScriptLoader::OnLoadScript(int storyId, const AssetPtr& loaded) {
  storyScriptData = ReadScript(loaded);
  if (!storyScriptData) return OnErrorHandler(nullptr);
  storyScriptData->storyId = storyId;
  // The script is stored before the completion handler runs, because StoryStartService looks it up
  // in the repository from that handler.
  StoryScriptRepository().Set(storyId, storyScriptData);
  OnCompleteHandler(nullptr);
}

}  // namespace Vantle
