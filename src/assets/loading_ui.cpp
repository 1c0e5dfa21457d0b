/*
 * Holds the one LoadingUi in use; when none is installed, Current installs the base class, whose
 * methods show nothing.
 */
#include "assets/loading_ui.h"

#include "base/static_store.h"

namespace Vantle {
namespace {

StaticStore<std::shared_ptr<LoadingUi>> installedLoadingUi;

}  // namespace

void LoadingUi::Install(std::shared_ptr<LoadingUi> ui) { *installedLoadingUi = std::move(ui); }

LoadingUi& LoadingUi::Current() {
  if (!*installedLoadingUi) Install(std::make_shared<LoadingUi>());
  return **installedLoadingUi;
}

}  // namespace Vantle
