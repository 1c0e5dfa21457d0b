/*
 * Looks up a screen's renderers by class name in a list that the layout binds.
 */
#include "ui/framework/payload_renderer.h"

#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(PayloadRendererContainer)

void PayloadRendererContainer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(renderers);
}

Ref<PayloadRendererBase> PayloadRendererContainer::Get(std::string_view className) const {
  for (const auto& renderer : renderers) {
    // Empty references are skipped; with duplicates, the first in list order wins.
    if (renderer && renderer->TypeName() == className) return renderer;
  }
  return nullptr;
}

}  // namespace Vantle
