#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/download/asset_bundle_downloader.h"
#include "base/failure_cause.h"
#include "base/files.h"
#include "core/scene/mono_singleton_base.h"

namespace Vantle {

class AssetBundle;
struct MasterAssetbundleDto;

// Keeps one copy of each bundle in the cache folder, and downloads those that are missing or of another version than
// the master's.
class AssetBundleDownloadManager : public MonoSingletonBase<AssetBundleDownloadManager> {
 public:
  using Result = AssetBundleDownloadResult;
  // With StorageFailed, the device's cause; otherwise None.
  using Callback = Handler<void(Result, FailureCause)>;

  static constexpr int SIMULTANEOUS_DOWNLOAD_MAX = 10;
  static constexpr const char* ASSETBUNDLE_VERSION_KEY = "AssetBundle{0}";

  // Makes the login fetch every bundle, not only those that the first screens need.
  bool AllAssetBundleLoad = false;

  // For the progress bar. IsDownLoading stays on after a batch that had nothing to download.
  bool IsDownLoading = false;
  float Progress = 0;
  int LoadCount() const { return loadCount; }
  int LoadMax() const { return static_cast<int>(reserveList.size()); }

  void Bind(Binder& bind) override;
  void Initialize();

  // Calls back once; inside this call when fewer than ten ids are all current. One failure ends the whole batch, but
  // what was saved by then stays. While another batch runs, this one waits its turn.
  //
  // The downloaders go on to their next bundles at once, while a worker thread writes what came, a frame's bundles or
  // more at a time; their versions follow in one write of the preferences once the files are whole on the device. A
  // crash costs at most the bundles not yet written again, and a version never vouches for a file that is not whole.
  //
  // A batch may run unseen while a curtain still closes over the page: it checks and downloads at once, but shows its
  // loading animation and progress bar only from AllowDownloads on, and only for what is still to come by then.
  enum class Downloads { AtOnce, Unseen };
  void StartDownload(std::vector<int> ids, const Callback& callback, Downloads downloads = Downloads::AtOnce);
  // Shows the indicators of the batch that runs unseen, if it still downloads, and of those that wait for their turn.
  void AllowDownloads();
  // Drops every batch, for a way back that leaves the pages which asked for them: the running one stops and reaches
  // nobody, those waiting never start, and the next start runs at once. What was saved by then stays.
  void Abandon();
  // How many batches have succeeded since the program started: what failed to load before may load now.
  static int CompletedDownloads();

  // The cache folder.
  static std::string GetDirectoryPath();
  // File names come from the server: use a path only after ExistFile or Files::IsSafeName has passed its name.
  static std::string GetFilePath(const std::string& dicPath, const std::string& fileName);
  static std::string GetFilePath(const std::string& fileName) { return GetFilePath(GetDirectoryPath(), fileName); }
  static bool ExistFile(const std::string& fileName);
  static void CacheClear();
  // Opens a cached bundle; null when it is missing or cannot be opened, and then it is set aside.
  static std::shared_ptr<AssetBundle> OpenCachedFile(const std::string& fileName);
  // A cached file that cannot be opened or read counts as missing: it is moved out of the way, and its saved version
  // forgotten, so that the next check downloads it again. Each such file is told of once, in the log.
  static void SetAsideDamagedFile(const std::string& fileName, const std::string& reason);
  // Where the last damaged copy of a file is kept.
  static std::string GetDamagedFilePath(const std::string& fileName) { return GetFilePath(fileName) + ".damaged"; }

  static int GetAssetBundleVersion(int id);
  static void SaveAssetBundleVersion(int id, int version);
  static std::string GetURL(const MasterAssetbundleDto& dto);

 private:
  struct Batch {
    std::vector<int> ids;
    Callback callback;
    Downloads downloads;
  };

  // A bundle downloaded and checked, not yet written.
  struct Received {
    int index;
    AssetBundleDownloadParam bundle;
    std::string bytes;
  };

  void OnLateUpdate() override;

  Routine CheckAndDownload(std::vector<int> ids);
  void ReserveIfOutdated(int id);
  void BeginDownloads();
  void ShowIndicators();
  void NextDownload(int index);
  void OnDownloadComplete(int index, Result result);
  static std::vector<Files::FileBytes> FilesOf(const std::vector<Received>& bundles);
  // Hands what was received to a worker thread, which writes it; its versions follow here.
  void WriteReceived();
  void OnWritten(int batch, const std::vector<Received>& bundles, const std::optional<FileError>& failure);
  // Writes what was received here and now, then its versions, for a batch that ends.
  Result KeepReceived();
  // Records the versions of bundles once written, or tells the write's failure; answers the device's failure, or
  // Sucess.
  Result Kept(const std::vector<Received>& bundles, const std::optional<FileError>& failure);
  Result StorageFailure(const FileError& error);
  void Fail(int index, Result result);
  void Stop();
  void AllDownloadComplete(Result result);
  void OnWaitProgressBarComplete() { Complete(Result::Sucess); }
  void Complete(Result result);

  std::vector<Ref<AssetBundleDownloader>> Downloaders;
  RoutineHandle checking;
  bool isBatchRunning = false;  // From its start until it reports.
  Downloads downloads = Downloads::AtOnce;
  bool isBarShown = false;  // The loading animation and the progress bar play for the running batch.
  std::deque<Batch> waitingBatches;
  Callback OnDownloadCompleteHandler;
  std::vector<AssetBundleDownloadParam> reserveList;
  std::vector<Received> received;
  std::vector<int> idleDownloaders;  // Since the last frame's end, with a bundle brought.
  bool isWriting = false;
  int bundlesBeingWritten = 0;  // Of the running batch: a write that its batch outlasts counts none.
  int batchNumber = 0;  // Counts the batches started, so that a write that ends after its batch moves no later one on.
  int loadIndex = 0;
  int loadCount = 0;
  FailureCause storageFailure = FailureCause::None;  // Of the last write that the device failed.
};

}  // namespace Vantle
