/*
 * Loads a named resource synchronously and reports the outcome, first to a virtual hook and then
 * to a handler, and derives the hashed device path for a file name.
 */
#include "assets/resources/local_resorce_loader.h"

#include "base/log.h"
#include "core/application/application_setting.h"
#include "core/application/build_settings.h"
#include "core/storage/sha256.h"
#include "engine/resources/resources.h"

namespace Vantle {

void LocalResorceLoader::Load() {
  // Reset before the attempt, so that a loader used a second time does not still report its
  // earlier success when this load fails.
  completed = false;
  LoadResorce();
  asset ? OnComplete() : OnError();
}

void LocalResorceLoader::LoadResorce() {
  path = "AssetBundleOriginalFiles/" + assetBundleName;
  asset = Resources::Load(path);
}

void LocalResorceLoader::OnComplete() {
  completed = true;
  Complete();
  OnCompleteHandler.CallOnce(this);
}

void LocalResorceLoader::OnError() {
  Log::Error("リソースが読み込めない path:{0}", path);
  Error();
  OnErrorHandler(this);
}

std::string LocalResouceFile::GetFilePath(const std::string& name) {
  return ApplicationSetting::ResouceRootPath() + "/" + SHA256::Hash(name, BuildSettings::ResourceFileSalt());
}

SpritePtr LocalResouceFile::LoadImage(const std::string& name) { return Resources::Load<Sprite>(name); }

}  // namespace Vantle
