/*
 * Fetches a page in a routine that looks once a frame whether the exchange is done, then puts the
 * page's plain text into the label or reports the error.
 */
#include "engine/widgets/web_page_view.h"

#include <stdexcept>

#include "base/format.h"
#include "base/text.h"
#include "engine/http/html_text.h"
#include "engine/http/http.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr float PageTimeoutSeconds = 15;
constexpr int LongestPageText = 20000;

std::shared_ptr<HttpExchange> StartPageLoad(const std::string& url, const std::string& userAgent) {
  try {
    return Http::Start({"GET", url, {}, {{"User-Agent", userAgent}}, PageTimeoutSeconds});
  } catch (const std::invalid_argument& error) {
    // An address that is refused at once becomes an exchange already done and failed, so Fetch
    // reports it like any other failure.
    return std::make_shared<HttpExchange>(HttpExchange{true, 0, HttpFailure::Other, error.what(), 0, {}});
  }
}

}  // namespace

VANTLE_COMPONENT(WebPageView)

void WebPageView::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(page, pageText);
}

void WebPageView::Load(const std::string& url) {
  CancelLoad();
  fetching = StartRoutine(Fetch(url));
}

void WebPageView::CancelLoad() { fetching.Stop(); }

// Takes its own copy of the address, as the routine outlives the call to Load.
Routine WebPageView::Fetch(std::string url) {
  const std::shared_ptr<HttpExchange> exchange = StartPageLoad(url, UserAgent);
  // Waits at least one frame, so no handler runs inside Load.
  do {
    co_await NextFrame();
  } while (!exchange->IsDone);

  if (exchange->Succeeded()) {
    pageText->Text = Utf16Prefix(HtmlToText(exchange->Body), LongestPageText);
    page->ScrollToTop();
    OnLoaded(url);
  } else {
    // A reply such as 404 may carry no error text; its status is reported then.
    OnError(exchange->Error.empty() ? Format("status {0}", exchange->Status) : exchange->Error);
  }
}

}  // namespace Vantle
