#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace Vantle {

class WebDownload;

// The last: the bundle came but the device's storage would not keep it; the cause that comes with it says how.
enum class AssetBundleDownloadResult : int {
  Sucess = 0,
  Failed = 1,
  TimeOut = 2,
  Stop = 3,
  StorageFailed = 4,
};

std::string NameOf(AssetBundleDownloadResult result);

struct AssetBundleDownloadParam {
  int Id = 0;
  std::string FileName;
  int Version = 0;
  std::string URL;
};

// Downloads one bundle at a time and checks it; the manager writes it into the cache folder with the others that came
// in the same frame, and records its version.
class AssetBundleDownloader : public Component {
 public:
  using Result = AssetBundleDownloadResult;
  using Callback = Handler<void(int index, Result result)>;

  // Seconds without any progress after which a download times out.
  static constexpr float DOWNLOAD_WAIT_LIMIT = 30.0f;

  AssetBundleDownloader();
  ~AssetBundleDownloader() override;

  int Index = 0;

  void Initialize(int index) { Index = index; }
  // The callback runs once, in a later frame.
  void StartDownload(const AssetBundleDownloadParam& bundle, const Callback& callback);
  // From 0 to 1. It also runs the time-out, so call it once a frame with the frame's duration.
  float GetProgress(float time);
  // Ends the download without calling back.
  void Stop();
  // What the last download that succeeded brought: its bundle and its bytes, which the call hands over.
  const AssetBundleDownloadParam& Bundle() const { return param; }
  std::string TakeBytes() { return std::move(received); }

 private:
  Routine Download();
  Result CheckFile() const;
  void TimeOut();
  void Dispose();
  void Complete(Result result);

  Callback OnDownloadCompleteHandler;
  AssetBundleDownloadParam param;
  std::unique_ptr<WebDownload> www;
  std::string received;
  float waitTime = 0;
  float oldProgress = 0;
};

}  // namespace Vantle
