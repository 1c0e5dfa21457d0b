// Reads an expanded <clips> element.
#pragma once

#include "engine/animation/clip_set.h"
#include "engine/layout/library.h"

namespace Vantle {

std::shared_ptr<const ClipSet> ReadClipSet(const LayoutElement& clips, LayoutLibrary& library);

}  // namespace Vantle
