// Stands in for an in-app browser: it fetches a page and shows its text in a scroll view. Scripts are not run.
#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"

namespace Vantle {

class WebPageView : public Component {
 public:
  std::string UserAgent;
  Handler<void(const std::string& url)> OnLoaded;
  Handler<void(const std::string& reason)> OnError;

  void Bind(Binder& bind) override;

  // Replaces a load that is running. It reports in a later frame, also for an address that is not valid.
  void Load(const std::string& url);
  void CancelLoad();

  bool IsVisible() const { return page->IsActive(); }
  void SetVisible(bool visible) { page->SetActive(visible); }

 private:
  Routine Fetch(std::string url);

  Ref<ScrollView> page;
  Ref<Label> pageText;
  RoutineHandle fetching;
};

}  // namespace Vantle
