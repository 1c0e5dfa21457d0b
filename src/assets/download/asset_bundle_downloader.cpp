/*
 * Fetches one bundle through a WebDownload and reports the result to a handler. StartDownload
 * begins a routine that polls the transfer once a frame, checks the file and keeps its bytes,
 * while GetProgress, called from outside, measures stalls and may end the same download first. The
 * routine, the time-out and Stop all finish in Complete.
 */
#include "assets/download/asset_bundle_downloader.h"

#include "assets/web/web_download.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/resources/asset_bundle.h"

namespace Vantle {

std::string NameOf(AssetBundleDownloadResult result) {
  switch (result) {
    case AssetBundleDownloadResult::Sucess: return "Sucess";
    case AssetBundleDownloadResult::Failed: return "Failed";
    case AssetBundleDownloadResult::TimeOut: return "TimeOut";
    case AssetBundleDownloadResult::Stop: return "Stop";
    case AssetBundleDownloadResult::StorageFailed: return "StorageFailed";
  }
  return ToText(result);
}

// Constructor and destructor are defined here, where WebDownload is a complete type, as the
// unique_ptr member needs.
AssetBundleDownloader::AssetBundleDownloader() = default;

AssetBundleDownloader::~AssetBundleDownloader() = default;

void AssetBundleDownloader::StartDownload(const AssetBundleDownloadParam& bundle, const Callback& callback) {
  OnDownloadCompleteHandler = callback;
  param = bundle;
  waitTime = DOWNLOAD_WAIT_LIMIT;
  oldProgress = 0;
  received.clear();
  www = std::make_unique<WebDownload>(param.URL);
  StartRoutine(Download());
}

Routine AssetBundleDownloader::Download() {
  do {
    co_await NextFrame();
  } while (!www->IsDone());

  const std::string error = www->Error();
  if (!error.empty()) Log::Error("DownloadError:{0}", error);
  const Result result = error.empty() ? CheckFile() : Result::Failed;
  // The bytes must be taken before Complete, which destroys the WebDownload.
  if (result == Result::Sucess) received = www->Bytes();
  Complete(result);
}

AssetBundleDownloader::Result AssetBundleDownloader::CheckFile() const {
  if (!Files::IsSafeName(param.FileName)) {
    Log::Error("DownloadError:{0} is not a plain file name", param.URL);
    return Result::Failed;
  }
  // A damaged download kept would be used as it is, with blank pictures and silence, until the file was deleted.
  if (const auto damage = AssetBundle::FindDamage(www->Bytes())) {
    Log::Error("DownloadError:{0} is damaged ({1})", param.URL, *damage);
    return Result::Failed;
  }
  return Result::Sucess;
}

float AssetBundleDownloader::GetProgress(float time) {
  if (!www) return oldProgress;
  if (www->Progress() != oldProgress) {
    oldProgress = www->Progress();
    waitTime = DOWNLOAD_WAIT_LIMIT;
  } else {
    // Only a stall counts down: with the limit of 30 seconds, a download that moves every 29
    // seconds goes on.
    waitTime -= time;
    if (waitTime <= 0) TimeOut();
  }
  return oldProgress;
}

void AssetBundleDownloader::TimeOut() {
  StopAllRoutines();
  Complete(Result::TimeOut);
}

void AssetBundleDownloader::Stop() {
  StopAllRoutines();
  // With the handler cleared first, Complete still cleans up but reaches nobody.
  OnDownloadCompleteHandler.Clear();
  Complete(Result::Stop);
}

void AssetBundleDownloader::Dispose() { www.reset(); }

void AssetBundleDownloader::Complete(Result result) {
  // The old transfer goes before the handler runs; a handler that starts the next download here
  // would otherwise lose the new one.
  Dispose();
  oldProgress = 0;
  OnDownloadCompleteHandler.CallOnce(Index, result);
}

}  // namespace Vantle
