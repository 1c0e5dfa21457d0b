#pragma once

#include <memory>
#include <string>

#include "assets/web/web_download.h"
#include "core/scene/mono_singleton_base.h"

namespace Vantle {

// Downloads one address at a time. It lives under its manager until it is disposed.
class WebResourceLoader : public Component {
 public:
  static Ref<WebResourceLoader> Create();

  // One of the two is called, once. The download ends with the call, so take what is needed from it then.
  Handler<void(const WebDownload&)> OnCompleteHandler;
  Handler<> OnErrorHandler;

  void LoadResource(const std::string& url);
  // Cancels the download; no handler is called for it.
  void Clear();
  void Dispose();

 private:
  Routine Download();
  void Complete(const WebDownload& download) { OnCompleteHandler.CallOnce(download); }
  void Error(const WebDownload& download);

  std::unique_ptr<WebDownload> www;
};

// The parent of the loaders, in the main scene.
class WebResourceLoaderManager : public MonoSingletonBase<WebResourceLoaderManager> {
 public:
  static Ref<WebResourceLoaderManager> Instance() { return GetInstance(); }

  Ref<WebResourceLoader> Create();
};

}  // namespace Vantle
