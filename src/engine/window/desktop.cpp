/*
 * Hands clipboard text and web addresses to SDL while its video part is up, and remembers the last
 * of each in the process, which is what callers get without a window.
 */
#include "engine/window/desktop.h"

#include <SDL.h>

#include <memory>

#include "base/log.h"
#include "base/static_store.h"

namespace Vantle {
namespace {

struct DesktopMemory {
  std::string clipboard;
  std::string openedUrl;
};

StaticStore<DesktopMemory> desktopMemory;

bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Desktop::SetClipboard(const std::string& text) {
  desktopMemory->clipboard = text;
  if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

std::string Desktop::Clipboard() {
  if (!HasWindow()) return desktopMemory->clipboard;
  // SDL allocates this text, so SDL_free must release it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

bool Desktop::OpenUrl(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    Log::Warning("Only web addresses are opened.");
    return false;
  }
  desktopMemory->openedUrl = url;
  // Without a window the address is only remembered, and that counts as success.
  return !HasWindow() || SDL_OpenURL(url.c_str()) == 0;
}

std::string Desktop::LastOpenedUrl() { return desktopMemory->openedUrl; }

}  // namespace Vantle
