/*
 * Applies VANTLE_COMPONENT to the seven placeholder component types, which add no state or
 * behaviour of their own.
 */
#include "devtools/debug_placeholders.h"

#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(DebugManager)
VANTLE_COMPONENT(DebugMenuManager)
VANTLE_COMPONENT(DebugConsoleManager)
VANTLE_COMPONENT(DebugDomainManager)
VANTLE_COMPONENT(DebugResultCodeManager)
VANTLE_COMPONENT(DebugTestAPIManager)
VANTLE_COMPONENT(DummyServer)

}  // namespace Vantle
