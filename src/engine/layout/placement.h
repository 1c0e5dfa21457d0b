// The attributes that every element has: place, size, transform, activity and draw order.
#pragma once

#include "engine/layout/element.h"
#include "engine/scene/node.h"

namespace Vantle {

bool IsNodeAttribute(std::string_view name);
void ApplyNodeAttributes(const LayoutElement& element, Node& node);

}  // namespace Vantle
