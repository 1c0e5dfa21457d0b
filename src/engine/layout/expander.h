// The first pass over a layout. It resolves template uses, slots, includes, repeats, conditions, styles and variables,
// and leaves only registered elements, <clips> and inline <template> elements (each around its one root).
#pragma once

#include "engine/layout/library.h"

namespace Vantle {

// A scene, or a template with the defaults of its parameters.
LayoutElement ExpandDefinition(const LayoutElement& definition, const LayoutLibrary& library);
// Any element that stands for exactly one node, or a clip set.
LayoutElement ExpandElement(const LayoutElement& element, const LayoutLibrary& library);

}  // namespace Vantle
