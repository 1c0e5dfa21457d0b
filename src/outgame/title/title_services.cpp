/*
 * Plays the title call and runs the two jobs behind the title page's buttons, the login and the
 * support address. The title call tries the bundle named by LoadFileName; a missing name, file or
 * clip arrives at OnLoadSoundComplete as null and selects the built-in voice. The start of the
 * game is a LoginService run whose success is passed on through OnComplete. The support address
 * takes two requests in a row, first the domain and then the game's settings, because the template
 * that CreateUrl fills is part of those settings.
 */
#include "outgame/title/title_services.h"

#include "assets/bundles/asset_bundle_loaders.h"
#include "assets/download/asset_bundle_download_manager.h"
#include "assets/sound/sound_management_parameter.h"
#include "assets/sound/sound_manager.h"
#include "base/text.h"
#include "core/application/application_setting.h"
#include "core/constants/sound_constant.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/resources/asset.h"
#include "net/requests/login_requests.h"
#include "services/login/login_service.h"

namespace Vantle {

void TitleCallService::Play() const {
  const std::string fileName = LoadFileName().value_or("");
  if (fileName.empty()) return OnLoadSoundComplete(nullptr);
  // The clip is stored under one fixed key, so the clip of an earlier call is dropped before a new
  // one can be added.
  SoundManager::GetInstance()->RemoveVoice(SoundConstant::SOUND_KEY_TITLE_VOICE_LOAD_TITLE_CALL);
  if (!AssetBundleDownloadManager::ExistFile(fileName)) return OnLoadSoundComplete(nullptr);

  const auto loader = AssetBundleSyncLoader::GetInstance();
  AssetBundleAsyncLoader::GetInstance()->UnloadCurrentAssetBundle();
  loader->UnloadCurrentAssetBundle();
  loader->LoadAssetBundle(fileName);
  // The handler is set before LoadAsset, so a load that finishes inside that call still finds it.
  loader->OnLoadCompleteHandler = [](const AssetPtr& asset) { OnLoadSoundComplete(asset); };
  loader->LoadAsset(SoundConstant::SOUND_FILE_NAME_TITLE_CALL);
}

void TitleCallService::OnLoadSoundComplete(const AssetPtr& asset) {
  const auto sounds = SoundManager::GetInstance();
  const auto clip = AssetAs<AudioClip>(asset);
  if (!clip) return sounds->PlayVoice(SoundConstant::SOUND_KEY_TITLE_VOICE_INCLUSION_TITLE_CALL, false);
  sounds->AddVoice({SoundConstant::SOUND_KEY_TITLE_VOICE_LOAD_TITLE_CALL, clip, SoundData::Type::Title});
  sounds->PlayVoice(SoundConstant::SOUND_KEY_TITLE_VOICE_LOAD_TITLE_CALL, false);
}

void GameStartService::Start() {
  const auto login = std::make_shared<LoginService>();
  login->OnSuccessHandler.Add(this, &GameStartService::OnLoginSuccess);
  login->Login();
}

bool InquireService::CheckUserLocalData() {
  const auto user = LocalStorage::LoadFromFile<UserLocalData>();
  // Null means a user file that cannot be read, and it counts as a known device. Only a readable
  // record with an empty uuId answers false.
  return !user || !user->uuId.empty();
}

void InquireService::GetDomain() {
  const auto request = std::make_shared<GetDomainRequest>();
  request->OnSuccess(NothingToTakeIn, {this, &InquireService::GetGameComfig});
  request->Send();
}

void InquireService::GetGameComfig() {
  const auto request = std::make_shared<GameConfigRequest>();
  request->OnSuccess(NothingToTakeIn, {this, &InquireService::CreateUrl});
  request->Send();
}

void InquireService::CreateUrl() const {
  const auto user = LocalStorage::LoadFromFile<UserLocalData>();
  // With an unreadable user file the address is still built, with an empty service key.
  const std::string serviceKey = user ? user->serviceKey : "";
  // The values fill the pieces by position, so their order here must match the order of the
  // template's parameters.
  ExecuteOnSuccessHandler(FillTemplate(ApplicationSetting::GameConfigResponseDto().inquiryUri,
                                       {serviceKey, Device::OperatingSystem(), Device::Type(), Device::Model()}));
}

std::optional<std::string> InquireService::FillTemplate(const std::string& uriTemplate,
                                                        const std::vector<std::string>& values) {
  std::vector<std::string> pieces = Split(uriTemplate, '&');
  if (pieces.size() != values.size()) return std::nullopt;
  // The template "page?k=%s&m=%s" with the values "7" and "Pad 3" gives "page?k=7&m=Pad%203". The
  // text before the first "&", path included, is one piece.
  for (size_t i = 0; i < pieces.size(); ++i) pieces[i] = ReplaceAll(pieces[i], "%s", ReplaceAll(values[i], " ", "%20"));
  return Join(pieces, "&");
}

}  // namespace Vantle
