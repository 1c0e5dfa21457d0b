#include "assets/download/asset_bundle_download_manager.h"

#include <algorithm>
#include <utility>

#include "assets/bundles/asset_bundle_shelf.h"
#include "assets/loading_ui.h"
#include "base/files.h"
#include "base/log.h"
#include "base/static_store.h"
#include "core/application/application_setting.h"
#include "core/application/os_type.h"
#include "core/scene/thread_manager.h"
#include "core/texts/failure_words.h"
#include "data/master_repositories.h"
#include "data/wire/endpoints/login_dto.h"
#include "engine/layout/binder.h"
#include "engine/platform/directories.h"
#include "engine/platform/preferences.h"
#include "engine/resources/asset_bundle.h"
#include "engine/scene/time.h"

namespace Vantle {
namespace {

constexpr int ChecksPerFrame = 10;
StaticStore<int> completedDownloads;

std::string VersionKey(int id) { return Format(AssetBundleDownloadManager::ASSETBUNDLE_VERSION_KEY, id); }

}  // namespace

VANTLE_COMPONENT(AssetBundleDownloadManager)

void AssetBundleDownloadManager::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_OPTIONAL(AllAssetBundleLoad);
}

void AssetBundleDownloadManager::Initialize() {
  if (!Downloaders.empty()) return;
  for (int i = 0; i < SIMULTANEOUS_DOWNLOAD_MAX; ++i) {
    Downloaders.push_back(GetNode()->AddComponent<AssetBundleDownloader>());
    Downloaders.back()->Initialize(i);
  }
}

void AssetBundleDownloadManager::StartDownload(std::vector<int> ids, const Callback& callback,
                                               Downloads batchDownloads) {
  if (isBatchRunning) {
    waitingBatches.push_back({std::move(ids), callback, batchDownloads});
    // A check that died before its downloads began would hold every later batch back for ever.
    if (loadIndex == 0 && !checking.IsRunning()) {
      Log::Warning("The check of a download batch has died; the batch fails");
      Complete(Result::Failed);
    }
    return;
  }
  Initialize();
  isBatchRunning = true;
  ++batchNumber;
  bundlesBeingWritten = 0;
  downloads = batchDownloads;
  isBarShown = false;
  IsDownLoading = true;
  loadIndex = 0;
  loadCount = 0;
  Progress = 0;
  reserveList.clear();
  OnDownloadCompleteHandler = callback;
  checking = StartRoutine(CheckAndDownload(std::move(ids)));
}

Routine AssetBundleDownloadManager::CheckAndDownload(std::vector<int> ids) {
  int checked = 0;
  for (const int id : ids) {
    ReserveIfOutdated(id);
    if (++checked % ChecksPerFrame == 0) co_await NextFrame();
  }
  if (reserveList.empty()) {
    Complete(Result::Sucess);
  } else {
    BeginDownloads();
  }
}

void AssetBundleDownloadManager::BeginDownloads() {
  if (downloads == Downloads::AtOnce) ShowIndicators();
  for (int i = 0; i < std::min(LoadMax(), SIMULTANEOUS_DOWNLOAD_MAX); ++i) NextDownload(i);
}

void AssetBundleDownloadManager::ShowIndicators() {
  isBarShown = true;
  LoadingUi::Get().PlayLoadingAnimation();
  LoadingUi::Get().PlayProgressBar();
}

void AssetBundleDownloadManager::AllowDownloads() {
  for (Batch& batch : waitingBatches) batch.downloads = Downloads::AtOnce;
  if (!isBatchRunning || std::exchange(downloads, Downloads::AtOnce) == Downloads::AtOnce) return;
  // Still checking: the downloads will show as they begin. All downloaded: the batch reports without a bar.
  if (loadIndex > 0 && IsDownLoading) ShowIndicators();
}

void AssetBundleDownloadManager::ReserveIfOutdated(int id) {
  const auto row = MasterAssetbundleRepository().Find(id);
  if (!row) return;
  // A file of the right version that does not open is set aside here, and so downloaded like a missing one.
  if (ExistFile(row->fileName) && GetAssetBundleVersion(id) == row->version && OpenCachedFile(row->fileName)) return;
  reserveList.push_back({id, row->fileName, row->version, GetURL(*row)});
}

void AssetBundleDownloadManager::NextDownload(int index) {
  Downloaders[index]->StartDownload(reserveList[loadIndex++], {this, &AssetBundleDownloadManager::OnDownloadComplete});
}

void AssetBundleDownloadManager::OnLateUpdate() {
  for (const int index : std::exchange(idleDownloaders, {})) {
    if (isBatchRunning && loadIndex < LoadMax()) NextDownload(index);
  }
  if (!received.empty() && !isWriting) WriteReceived();
  const auto hasDownloads = [this] { return IsDownLoading && !reserveList.empty(); };
  float running = 0;
  for (const auto& downloader : Downloaders) {
    if (hasDownloads()) running += downloader->GetProgress(Time::RealDelta());  // A time-out ends the batch here.
  }
  // What is written or waits for it counts as come.
  const auto come = static_cast<float>(loadCount + bundlesBeingWritten + static_cast<int>(received.size()));
  Progress = hasDownloads() ? (running + come) / static_cast<float>(LoadMax()) : 0;
}

void AssetBundleDownloadManager::OnDownloadComplete(int index, Result result) {
  if (result == Result::Sucess) {
    received.push_back({index, Downloaders[index]->Bundle(), Downloaders[index]->TakeBytes()});
    idleDownloaders.push_back(index);
  } else {
    Fail(index, result);
  }
}

namespace {

std::optional<FileError> Write(const std::vector<Files::FileBytes>& files) {
  try {
    Files::WriteAll(files);
    return std::nullopt;
  } catch (const FileError& error) {
    return error;
  }
}

}  // namespace

std::vector<Files::FileBytes> AssetBundleDownloadManager::FilesOf(const std::vector<Received>& bundles) {
  std::vector<Files::FileBytes> files;
  for (const Received& bundle : bundles) files.push_back({GetFilePath(bundle.bundle.FileName), bundle.bytes});
  return files;
}

void AssetBundleDownloadManager::WriteReceived() {
  isWriting = true;
  auto bundles = std::make_shared<const std::vector<Received>>(std::exchange(received, {}));
  bundlesBeingWritten = static_cast<int>(bundles->size());
  auto failure = std::make_shared<std::optional<FileError>>();
  // The job and its completion both hold the bytes. The completion runs on this thread, and never once the thread
  // manager has gone: files whose write the end of the program overtook keep no version.
  Deref(ThreadManager::GetInstance(), "the thread manager")
      .Run(
          [bundles, files = FilesOf(*bundles), failure] {
            if (auto error = Write(files)) failure->emplace(*error);
          },
          [manager = Ref<AssetBundleDownloadManager>(this), batch = batchNumber, bundles, failure] {
            if (manager) manager->OnWritten(batch, *bundles, *failure);
          });
}

void AssetBundleDownloadManager::OnWritten(int batch, const std::vector<Received>& bundles,
                                           const std::optional<FileError>& failure) {
  isWriting = false;
  const Result result = Kept(bundles, failure);
  if (!isBatchRunning || batch != batchNumber) return;  // Its batch has ended meanwhile.
  bundlesBeingWritten = 0;
  if (result != Result::Sucess) {
    received.clear();  // The device refused: what is not yet written is downloaded again, as what is not yet come.
    return Fail(bundles.front().index, result);
  }
  loadCount += static_cast<int>(bundles.size());
  if (loadCount == LoadMax()) AllDownloadComplete(Result::Sucess);
}

AssetBundleDownloadManager::Result AssetBundleDownloadManager::KeepReceived() {
  const std::vector<Received> bundles = std::exchange(received, {});
  idleDownloaders.clear();
  return bundles.empty() ? Result::Sucess : Kept(bundles, Write(FilesOf(bundles)));
}

AssetBundleDownloadManager::Result AssetBundleDownloadManager::Kept(const std::vector<Received>& bundles,
                                                                    const std::optional<FileError>& failure) {
  for (const Received& bundle : bundles) AssetBundleShelf::Drop(bundle.bundle.FileName);  // Written, or partly.
  if (failure) return StorageFailure(*failure);
  // Only now that the files are whole: a file without its version is merely downloaded again.
  std::vector<std::pair<std::string, int>> versions;
  for (const Received& bundle : bundles) versions.emplace_back(VersionKey(bundle.bundle.Id), bundle.bundle.Version);
  try {
    Preferences::SetInts(versions);
    return Result::Sucess;
  } catch (const FileError& error) {
    return StorageFailure(error);
  }
}

// Whatever the device answered, EIO included, it is the device's failure, which another download would not mend.
AssetBundleDownloadManager::Result AssetBundleDownloadManager::StorageFailure(const FileError& error) {
  Log::Error("SaveFile Failed:{0} FilePath:{1}", error.what(), GetDirectoryPath());
  storageFailure = CauseOf(error);
  return Result::StorageFailed;
}

void AssetBundleDownloadManager::Fail(int index, Result result) {
  Log::Warning("Download Failed:{0}->{1}", index, NameOf(result));
  if (result == Result::Stop) return;
  KeepReceived();  // What came whole before the failure is kept, as it would have been at the frame's end.
  Stop();
  AllDownloadComplete(result);
}

void AssetBundleDownloadManager::Stop() {
  for (const auto& downloader : Downloaders) downloader->Stop();
}

void AssetBundleDownloadManager::Abandon() {
  waitingBatches.clear();
  OnDownloadCompleteHandler.Clear();
  if (!isBatchRunning) return;
  checking.Stop();
  KeepReceived();
  Stop();
  if (std::exchange(isBarShown, false)) LoadingUi::Get().StopProgressBar();
  IsDownLoading = false;
  isBatchRunning = false;
  reserveList.clear();
  loadIndex = 0;
  loadCount = 0;
}

void AssetBundleDownloadManager::AllDownloadComplete(Result result) {
  IsDownLoading = false;
  if (!std::exchange(isBarShown, false)) {
    Complete(result);
  } else if (result == Result::Sucess) {
    LoadingUi::Get().WaitPlayComplete({this, &AssetBundleDownloadManager::OnWaitProgressBarComplete});
  } else {
    LoadingUi::Get().StopProgressBar();
    Complete(result);
  }
}

int AssetBundleDownloadManager::CompletedDownloads() { return *completedDownloads; }

void AssetBundleDownloadManager::Complete(Result result) {
  if (result == Result::Sucess) ++*completedDownloads;
  LoadingUi::Get().ForceStopLoadingAnimation();
  isBatchRunning = false;
  const FailureCause cause = result == Result::StorageFailed ? storageFailure : FailureCause::None;
  RunGuarded([&] { OnDownloadCompleteHandler.CallOnce(result, cause); });

  if (isBatchRunning || waitingBatches.empty()) return;
  Batch next = std::move(waitingBatches.front());
  waitingBatches.pop_front();
  StartDownload(std::move(next.ids), next.callback, next.downloads);
}

std::string AssetBundleDownloadManager::GetDirectoryPath() { return Directories::PersistentData() + "/Cache"; }

std::string AssetBundleDownloadManager::GetFilePath(const std::string& dicPath, const std::string& fileName) {
  return Format("{0}/{1}", dicPath, fileName);
}

bool AssetBundleDownloadManager::ExistFile(const std::string& fileName) {
  return Files::IsSafeName(fileName) && Files::Exists(GetFilePath(fileName));
}

void AssetBundleDownloadManager::CacheClear() {
  AssetBundleShelf::Clear();
  for (const auto& fileName : Files::List(GetDirectoryPath())) Files::Remove(GetFilePath(fileName));
}

std::shared_ptr<AssetBundle> AssetBundleDownloadManager::OpenCachedFile(const std::string& fileName) {
  if (!ExistFile(fileName)) return nullptr;
  auto bundle = AssetBundle::Open(GetFilePath(fileName));
  if (!bundle) SetAsideDamagedFile(fileName, "it is not a bundle");
  return bundle;
}

// Never throws: a loader that finds the damage still owes its caller an answer, and a check its batch. A device that
// refuses both the move and the removal leaves the file where it is; a check then downloads it over the damaged one,
// and the failure of that write is told as the storage's.
void AssetBundleDownloadManager::SetAsideDamagedFile(const std::string& fileName, const std::string& reason) {
  AssetBundleShelf::Drop(fileName);
  if (!ExistFile(fileName)) return;  // Already set aside, by another loader that found the same damage.
  std::string kept = GetDamagedFilePath(fileName);
  try {
    Files::Rename(GetFilePath(fileName), kept);
  } catch (const FileError& error) {
    try {
      Files::Remove(GetFilePath(fileName));
      kept = "nowhere";
    } catch (const FileError&) {
      Log::Warning("The cached file {0} is damaged ({1}) and cannot be set aside: {2}", fileName, reason, error.what());
      return;
    }
  }
  try {
    for (const auto& row : MasterAssetbundleRepository().GetAll()) {
      if (row->fileName == fileName) Preferences::DeleteKey(Format(ASSETBUNDLE_VERSION_KEY, row->id));
    }
  } catch (const FileError& error) {
    // Forgotten for this run all the same, and a missing file is downloaded whatever version was saved.
    Log::Warning("The version of {0} cannot be forgotten on the device: {1}", fileName, error.what());
  }
  Log::Warning("The cached file {0} is damaged ({1}); it was moved to {2} and will be downloaded again", fileName,
               reason, kept);
}

int AssetBundleDownloadManager::GetAssetBundleVersion(int id) { return Preferences::GetInt(VersionKey(id)); }

void AssetBundleDownloadManager::SaveAssetBundleVersion(int id, int version) {
  Preferences::SetInt(VersionKey(id), version);
}

std::string AssetBundleDownloadManager::GetURL(const MasterAssetbundleDto& dto) {
  return ApplicationSetting::GameConfigResponseDto().assetbundleUrl + "/" +
         (OSType::Get() == GameConstant::OS_TYPE_ANDROID ? dto.androidUrl : dto.iosUrl);
}

}  // namespace Vantle
