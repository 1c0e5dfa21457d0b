#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/failure_cause.h"
#include "base/handler.h"

namespace Vantle {

enum class AssetBundleDownloadResult : int;

// Makes sure that the bundles a screen needs are on the device and current before it draws. Each screen has a subclass
// that enters what its payload needs:
//
//   auto service = std::make_shared<MemberSceneLoadResourceService>();
//   service->OnCompleteHander = {this, &MemberScreen::Render};
//   service->Load();
//
// Wherever a master row is missing, that entry is skipped.
class LoadResourceServiceBase : public std::enable_shared_from_this<LoadResourceServiceBase> {
 public:
  virtual ~LoadResourceServiceBase() = default;

  // Called once every entered bundle is present, which may be inside the load. It stays set.
  Handler<> OnCompleteHander;

  void Entry(const std::string& assetBundleTagName) { assetBundleTagNameList.push_back(assetBundleTagName); }

  // Fetches all that was entered, blocking touches meanwhile. A failure offers a retry until it succeeds.
  void LoadLoaders();
  // For a load that starts while a curtain still closes over the page: the next LoadLoaders checks and downloads the
  // bundles at once, unseen, but what comes of it (the completion, or a retry offered) waits for Release, and the
  // indicators show from then on only for the downloads still running.
  void Hold() { isHeld = true; }
  // While held, once every entered bundle is present: they are read ahead in the frames' spare time until Release,
  // and kept for the page that comes after the curtain (AssetBundleShelf).
  void ReadAheadWhileHeld() { isReadingAhead = true; }
  void Release();

  // Whole groups. An operation of the same name in a subclass hides the one here, and reads its payload instead.
  void EntryAll();
  void EntryAreaImagePlate();
  void EntryMissionImagePlate();
  void EntryBgm(int loadTiming);
  void EntrySound(int loadTiming);
  void EntryPlayer();
  void EntrySoundMainCharacter();
  // Of every owned member.
  void EntryCharacter();
  void EntryCharacterIcon();
  void EntryCharacterVoice();

 protected:
  LoadResourceServiceBase() = default;

  // Single bundles. Each gives the tag name that it entered, if any.
  using Entered = std::optional<std::string>;
  Entered EntryBundle(int assetBundleId);
  Entered EntryPictureOf(int characterId);
  Entered EntryIconOf(int characterId);
  Entered EntryVoiceOf(int characterId);
  Entered EntryItemIconOf(int itemId);

  // For ids where 0 means none, so that any other without a bundle deserves a warning.
  void entryAssetBundle(int assetBundleId);
  void entryAssetBundleByItemId(int itemId);
  // The icon of the character's item.
  void entryAssetBundleByCharacterId(int characterId);

  // The character icon of each record with a CharacterId, or the item icon of each with an ItemId.
  template <class Record>
  void EntryIconsOf(const std::vector<std::shared_ptr<Record>>& records) {
    for (const auto& record : records) {
      if (record) EntryIconOf(record->CharacterId);
    }
  }
  template <class Record>
  void EntryItemIconsOf(const std::vector<std::shared_ptr<Record>>& records) {
    for (const auto& record : records) {
      if (record) EntryItemIconOf(record->ItemId);
    }
  }

 private:
  void OnDownloadComplete(AssetBundleDownloadResult result, FailureCause cause);
  void OnDownloaded(AssetBundleDownloadResult result, FailureCause cause);
  // Runs what came of the load now, or keeps it for Release.
  void PassOn(std::function<void()> outcome);
  void OnComplete() const { OnCompleteHander(); }
  void DrawOrOfferRetry();
  void OfferRetry(const char* message);

  std::vector<std::string> assetBundleTagNameList;
  std::vector<std::string> fileNames;  // Of the entered bundles that the master knows.
  bool isHeld = false;
  bool isReadingAhead = false;
  std::function<void()> heldOutcome;  // Of a load that ended while held.
};

}  // namespace Vantle
