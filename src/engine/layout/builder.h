// The second pass over a layout: makes the nodes and components of an expanded element and ties them together.
#pragma once

#include "engine/layout/library.h"
#include "engine/scene/node.h"

namespace Vantle {

// A template that is only a part of others may name fields and actions of whatever will surround it.
enum class OuterNames { Refuse, Ignore };

// The tree is not yet on the stage.
std::unique_ptr<Node> BuildTree(const LayoutElement& root, LayoutLibrary& library,
                                OuterNames outerNames = OuterNames::Refuse);

// The asset of a name in a layout. Throws when there is none.
AssetPtr FindLayoutAsset(std::string_view name, LayoutLibrary& library);

}  // namespace Vantle
