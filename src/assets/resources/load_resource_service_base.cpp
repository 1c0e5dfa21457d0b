/*
 * Gathers the asset bundles a screen needs, downloads them, then runs OnComplete or offers a
 * retry. The Entry methods turn bundle ids, characters and items into tag names; LoadLoaders looks
 * up the collected names and starts one batch, whose result comes back through OnDownloadComplete.
 * While isHeld is set, PassOn stores the outcome instead of running it, and Release later runs it
 * or lets the download show its indicators. A retry goes back to LoadLoaders with the same names.
 */
#include "assets/resources/load_resource_service_base.h"

#include <unordered_set>

#include "assets/bundles/asset_bundle_information.h"
#include "assets/bundles/asset_bundle_shelf.h"
#include "assets/download/asset_bundle_download_manager.h"
#include "assets/loading_ui.h"
#include "base/log.h"
#include "base/planted_fault.h"
#include "core/texts/errors.h"
#include "core/texts/failure_words.h"
#include "core/texts/messages.h"
#include "data/master_repositories.h"
#include "domain/member/member_information.h"
#include "domain/organization/all_maincharacter.h"

namespace Vantle {
namespace {

// Keeps the first of each name in its place: a, b, a becomes a, b.
std::vector<std::string> WithoutRepeats(const std::vector<std::string>& tagNames) {
  std::vector<std::string> distinct;
  std::unordered_set<std::string> seen;
  for (const auto& tagName : tagNames) {
    if (seen.insert(tagName).second) distinct.push_back(tagName);
  }
  return distinct;
}

}  // namespace

void LoadResourceServiceBase::LoadLoaders() {
  LoadingUi::Get().ShowClearFrontMask();
  assetBundleTagNameList = WithoutRepeats(assetBundleTagNameList);

  std::vector<int> ids;
  fileNames.clear();
  for (const auto& tagName : assetBundleTagNameList) {
    // A tag name without a row in the master is skipped, so ids may stay empty though names were
    // entered.
    if (const auto row = MasterAssetbundleRepository().Find(tagName)) {
      ids.push_back(row->id);
      fileNames.push_back(row->fileName);
    }
  }
  if (!ids.empty()) {
    using Downloads = AssetBundleDownloadManager::Downloads;
    // This may call back before it returns, when the few bundles asked for are all current, so
    // fileNames must be filled by now. shared_from_this needs the service to be owned by a
    // shared_ptr.
    AssetBundleDownloadManager::GetInstance()->StartDownload(
        std::move(ids), {shared_from_this(), &LoadResourceServiceBase::OnDownloadComplete},
        isHeld ? Downloads::Unseen : Downloads::AtOnce);
    return;
  }
  PassOn([this] {
    LoadingUi::Get().HideAllMasks();
    OnComplete();
    LoadingUi::Get().HideFrontMask();
  });
}

// The outcomes capture a plain this: a shared pointer stored in heldOutcome would make the object
// own itself.
void LoadResourceServiceBase::PassOn(std::function<void()> outcome) {
  if (isHeld) {
    heldOutcome = std::move(outcome);
  } else {
    outcome();
  }
}

void LoadResourceServiceBase::Release() {
  // A second call does nothing. isHeld is off before the outcome runs, so a retry started from it
  // downloads with its indicators and passes its result on at once.
  if (!std::exchange(isHeld, false)) return;
  if (isReadingAhead) AssetBundleShelf::StopReadingAhead();
  // A stored outcome means that the batch has ended or that none was needed; otherwise a batch may
  // still be under way.
  if (const auto outcome = std::exchange(heldOutcome, nullptr)) return outcome();
  AssetBundleDownloadManager::GetInstance()->AllowDownloads();
}

void LoadResourceServiceBase::OnDownloadComplete(AssetBundleDownloadResult result, FailureCause cause) {
  // Reading ahead uses the time in which the outcome has to wait; Release stops it before running
  // that outcome.
  if (result == AssetBundleDownloadResult::Sucess && isHeld && isReadingAhead) AssetBundleShelf::ReadAhead(fileNames);
  PassOn([this, result, cause] { OnDownloaded(result, cause); });
}

// The download's own words where the network failed it; the device's, from the one table, where its storage did.
void LoadResourceServiceBase::OnDownloaded(AssetBundleDownloadResult result, FailureCause cause) {
  switch (result) {
    case AssetBundleDownloadResult::Sucess: DrawOrOfferRetry(); break;
    case AssetBundleDownloadResult::TimeOut: OfferRetry(GameString::AssetBundleDownloadTimeOutMessage); break;
    case AssetBundleDownloadResult::Failed: OfferRetry(GameString::AssetBundleDownloadFailedMessage); break;
    case AssetBundleDownloadResult::StorageFailed: OfferRetry(FailureWords(cause, WayOn::Retry)); break;
    // Stop lands here: it is logged and offers no retry, but the masks are still hidden below.
    default: Log::Error("Not Found:{0}", NameOf(result));
  }
  // This comes last, so that the masks stay until the screen is drawn or the popup is open.
  LoadingUi::Get().HideAllMasks();
}

// A screen that fails to draw would leave the player before a page that answers nothing. The retry checks the
// bundles again, finds them current and draws anew; the title is there for a failure that comes back every time.
void LoadResourceServiceBase::DrawOrOfferRetry() {
  try {
    PlantedFaults::FireIfPlanted(FaultKind::Download);
    OnComplete();
  } catch (const std::exception& error) {
    Log::Error("Exception: {0}", error.what());
    const FailureCause cause = CauseOf(error);
    LoadingUi::Get().OpenRetryOrTitlePopup(
        cause != FailureCause::None ? FailureWords(cause, WayOn::Retry) : GameString::ScreenFailureRetryMessage,
        {shared_from_this(), &LoadResourceServiceBase::LoadLoaders});
  }
}

void LoadResourceServiceBase::OfferRetry(const char* message) {
  LoadingUi::Get().OpenRetryPopup(message, {shared_from_this(), &LoadResourceServiceBase::LoadLoaders});
}

void LoadResourceServiceBase::EntryAll() {
  for (const auto& bundle : MasterAssetbundleRepository().GetAll()) Entry(bundle->tagName);
}

void LoadResourceServiceBase::EntryAreaImagePlate() {
  for (const auto& area : MasterAreaRepository().GetAll()) EntryBundle(area->assetbundleId);
}

void LoadResourceServiceBase::EntryMissionImagePlate() {
  for (const auto& mission : MasterMissionRepository().GetAll()) EntryBundle(mission->assetbundleId);
}

void LoadResourceServiceBase::EntryBgm(int loadTiming) {
  for (const auto& sound : MasterSoundRepository().FindByLoadTiming(loadTiming)) EntryBundle(sound->assetbundleId);
}

void LoadResourceServiceBase::EntrySound(int loadTiming) {
  for (const auto& sound : MasterSoundRepository().FindByLoadTiming(loadTiming)) {
    if (const auto tagName = EntryBundle(sound->assetbundleId)) Log::Info(*tagName);
  }
}

void LoadResourceServiceBase::EntryPlayer() {
  for (const auto& player : MasterPlayerRepository().GetAll()) {
    if (const auto tagName = EntryBundle(player->assetbundleId)) Log::Info(*tagName);
  }
}

void LoadResourceServiceBase::EntrySoundMainCharacter() {
  for (const Maincharacter character : AllMaincharacter::Get()) EntryVoiceOf(static_cast<int>(character));
}

// Members who share a character give the same tag name more than once; LoadLoaders drops the
// repeats.
void LoadResourceServiceBase::EntryCharacter() {
  for (const auto& member : MemberInformationRepository().GetAll()) EntryPictureOf(member->CharacterId);
}

void LoadResourceServiceBase::EntryCharacterIcon() { EntryIconsOf(MemberInformationRepository().GetAll()); }

void LoadResourceServiceBase::EntryCharacterVoice() {
  for (const auto& member : MemberInformationRepository().GetAll()) EntryVoiceOf(member->CharacterId);
}

// Enters nothing and answers nullopt when the master has no such id, so callers need not check the
// id first.
LoadResourceServiceBase::Entered LoadResourceServiceBase::EntryBundle(int assetBundleId) {
  const auto bundle = MasterAssetbundleRepository().Find(assetBundleId);
  if (!bundle) return std::nullopt;
  Entry(bundle->tagName);
  return bundle->tagName;
}

// Looks the character up in a repository of its own, yet the tag name still needs a row in the
// master, or LoadLoaders skips it.
LoadResourceServiceBase::Entered LoadResourceServiceBase::EntryPictureOf(int characterId) {
  const auto picture = CharacterAssetBundleInformationRepository().FindByCharacterId(characterId);
  if (!picture) return std::nullopt;
  Entry(picture->tagName);
  return picture->tagName;
}

LoadResourceServiceBase::Entered LoadResourceServiceBase::EntryIconOf(int characterId) {
  const auto icon = CharacterIconAssetBundleRepository().FindByCharacterId(characterId);
  if (!icon) return std::nullopt;
  Entry(icon->tagName);
  return icon->tagName;
}

LoadResourceServiceBase::Entered LoadResourceServiceBase::EntryVoiceOf(int characterId) {
  const auto character = MasterCharacterRepository().Find(characterId);
  return character ? EntryBundle(character->voiceAssetbundleId) : std::nullopt;
}

LoadResourceServiceBase::Entered LoadResourceServiceBase::EntryItemIconOf(int itemId) {
  const auto item = MasterItemRepository().Find(itemId);
  return item ? EntryBundle(item->assetbundleId) : std::nullopt;
}

void LoadResourceServiceBase::entryAssetBundle(int assetBundleId) {
  // Ids below 1 are passed over in silence, whereas a positive id missing from the master is
  // logged.
  if (assetBundleId < 1) return;
  if (!EntryBundle(assetBundleId)) Log::Warning("Not Found MasterAssetbundleDto Id:{0}", assetBundleId);
}

void LoadResourceServiceBase::entryAssetBundleByItemId(int itemId) {
  if (itemId < 1) return;
  if (const auto item = MasterItemRepository().Find(itemId)) entryAssetBundle(item->assetbundleId);
}

void LoadResourceServiceBase::entryAssetBundleByCharacterId(int characterId) {
  if (characterId < 1) return;
  // Goes by way of the character's item: a character with itemId 12, whose item has assetbundleId
  // 40, enters bundle 40. The character's voice bundle is left to EntryVoiceOf.
  if (const auto character = MasterCharacterRepository().Find(characterId)) entryAssetBundleByItemId(character->itemId);
}

}  // namespace Vantle
