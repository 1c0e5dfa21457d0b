/*
 * Keeps the wording of the missing-renderer error out of the header's dispatch templates.
 */
#include "battle/view/renderers/action_renderer.h"

#include "base/format.h"

namespace Vantle {

void FailForMissingRenderer(std::string_view actionName) {
  Fail(Format("action renderer not found. actionName={0}", actionName));
}

}  // namespace Vantle
