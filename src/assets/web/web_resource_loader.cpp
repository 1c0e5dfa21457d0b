/*
 * Downloads a file in a routine that looks once a frame whether it is done, then calls the
 * complete or the error handler. Each loader sits on a node of its own under the manager. Dispose
 * stops the routine and destroys that node.
 */
#include "assets/web/web_resource_loader.h"

#include "base/log.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

// Banners load one after another, so one that never answers would hold up the rest.
constexpr float WebResourceTimeoutSeconds = 30;

}  // namespace

VANTLE_COMPONENT(WebResourceLoaderManager)

Ref<WebResourceLoader> WebResourceLoaderManager::Create() {
  return Node::Create("WebResourceLoader", GetNode())->AddComponent<WebResourceLoader>();
}

Ref<WebResourceLoader> WebResourceLoader::Create() { return WebResourceLoaderManager::Instance()->Create(); }

void WebResourceLoader::LoadResource(const std::string& url) {
  // Stops an earlier routine, which would otherwise go on polling www and find the new download
  // there.
  Clear();
  www = std::make_unique<WebDownload>(url, WebResourceTimeoutSeconds);
  StartRoutine(Download());
}

Routine WebResourceLoader::Download() {
  do {
    co_await NextFrame();
  } while (!www->IsDone());

  // Taken out of www first, because a handler may call Dispose or LoadResource, and both reset www
  // while the download is still being read.
  const auto finished = std::move(www);
  if (finished->Error().empty()) {
    Complete(*finished);
  } else {
    Error(*finished);
  }
}

void WebResourceLoader::Error(const WebDownload& download) {
  Log::Error("{0}\n{1}", download.Url(), download.Error());
  OnErrorHandler.CallOnce();
}

void WebResourceLoader::Clear() {
  StopAllRoutines();
  www.reset();
}

void WebResourceLoader::Dispose() {
  Clear();
  GetNode()->Destroy();
}

}  // namespace Vantle
