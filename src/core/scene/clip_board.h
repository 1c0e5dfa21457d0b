/*
 * Copies text to the clipboard through the engine's desktop layer.
 */
#pragma once

#include <string>

#include "engine/window/desktop.h"

namespace Vantle {

struct ClipBoard {
  static void SetString(const std::string& value) { Desktop::SetClipboard(value); }
};

}  // namespace Vantle
