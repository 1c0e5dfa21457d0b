#pragma once

#include <memory>
#include <string>

#include "base/handler.h"
#include "base/installable.h"

namespace Vantle {

// What loading needs of the user interface, which lies above it.
class LoadingUi : public Installable<LoadingUi, "LoadingUi"> {
 public:
  // The front mask, which takes every touch.
  virtual void ShowClearFrontMask() {}
  virtual void HideFrontMask() {}
  virtual void HideAllMasks() {}

  // The error popup with its one retry button.
  virtual void OpenRetryPopup(const std::string& /*message*/, const Handler<>& /*retry*/) {}
  // The error popup with a retry beside the way back to the title.
  virtual void OpenRetryOrTitlePopup(const std::string& /*message*/, const Handler<>& /*retry*/) {}

  virtual void PlayLoadingAnimation() {}
  virtual void ForceStopLoadingAnimation() {}

  // The bar reads its numbers from the AssetBundleDownloadManager.
  virtual void PlayProgressBar() {}
  virtual void StopProgressBar() {}
  // Calls back once the bar has shown its end.
  virtual void WaitPlayComplete(const Handler<>& callback) { callback(); }
};

}  // namespace Vantle
