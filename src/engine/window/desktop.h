// What the game asks of the desktop around it. Without a window both only remember what they were given.
#pragma once

#include <string>

namespace Vantle {

struct Desktop {
  static void SetClipboard(const std::string& text);
  static std::string Clipboard();

  // Opens an http or https address in the user's browser; false for any other address.
  static bool OpenUrl(const std::string& url);
  static std::string LastOpenedUrl();
};

}  // namespace Vantle
