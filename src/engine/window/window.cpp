#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "base/static_store.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/widgets/painter.h"

namespace Vantle {
namespace {

// Of the display's usable height; the rest is for the title bar.
constexpr float FirstHeightShare = 0.92f;
constexpr int SmallestWidth = 225;
constexpr int SmallestHeight = 400;

StaticStore<std::optional<Window::Resolution>> resolutionLimit;

template <class T>
T* Opened(T* resource) {
  if (resource == nullptr) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  return resource;
}

struct VideoSubsystem {
  VideoSubsystem() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    IsUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  ~VideoSubsystem() {
    if (IsUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool IsUp = false;
};

SDL_Window* OpenWindow(const std::string& title) {
  float height = ScreenSize.y;
  if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
    height = std::min(height, static_cast<float>(display.h) * FirstHeightShare);
  }
  return Opened(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(height * ScreenSize.x / ScreenSize.y), static_cast<int>(height),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

std::optional<KeyCode> Translate(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: return KeyCode::Back;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    default: return std::nullopt;
  }
}

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

void HandleKey(const SDL_KeyboardEvent& event) {
  if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
    const SdlText pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) Input::TypeText(pasted.get());
  }
  const auto key = Translate(event.keysym.sym);
  if (key && (event.repeat == 0 || *key != KeyCode::Back)) Input::KeyDown(*key);
}

}  // namespace

struct Window::State {
  explicit State(const std::string& title) : Handle(OpenWindow(title), SDL_DestroyWindow) {}

  // Events are in the window's units, which are not pixels on a dense display.
  Viewport EventViewport() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(Handle.get(), &width, &height);
    return Viewport::Letterbox(width, height);
  }

  Vec2 ToScreen(int x, int y) const {
    return EventViewport().FromPixel({static_cast<float>(x), static_cast<float>(y)});
  }

  void Dispatch(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return Stage::Quit();
      case SDL_WINDOWEVENT: return HandleWindowEvent(event.window);
      case SDL_MOUSEMOTION: return Input::PointerMove(ToScreen(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
      case SDL_MOUSEWHEEL: return Input::Wheel(Input::PointerPosition(), event.wheel.preciseY);
      case SDL_KEYDOWN: return HandleKey(event.key);
      case SDL_TEXTINPUT: return Input::TypeText(event.text.text);
      case SDL_TEXTEDITING: return Input::Compose(event.edit.text);
      case SDL_TEXTEDITING_EXT: return Input::Compose(SdlText(event.editExt.text, SDL_free).get());
      default: return;
    }
  }

  void HandleButton(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = ToScreen(event.x, event.y);
    event.state == SDL_PRESSED ? Input::PointerDown(position) : Input::PointerUp(position);
  }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) IsStale = true;
    const bool minimized = (SDL_GetWindowFlags(Handle.get()) & SDL_WINDOW_MINIMIZED) != 0;
    if (std::exchange(IsMinimized, minimized) != minimized) Stage::SetApplicationPaused(minimized);
  }

  // The input method is on only while a field has the focus, with its candidate list beside the field.
  void FollowFocus() {
    const Ref<Component> focus = Input::Focus();
    if (focus && focus != TypingInto) {
      const Rect field = focus->GetNode()->WorldRect();
      const Vec2 topLeft = EventViewport().ToPixel({field.x, field.Max().y});
      const Vec2 size = EventViewport().ToPixel({field.Max().x, field.y}) - topLeft;
      const SDL_Rect area{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(size.x),
                          static_cast<int>(size.y)};
      SDL_StartTextInput();
      SDL_SetTextInputRect(&area);
    }
    if (!focus && SDL_IsTextInputActive() == SDL_TRUE) SDL_StopTextInput();
    TypingInto = focus;
  }

  // Returns whether drawing the same list again would be sharper.
  bool Draw(const DrawList& list, const Viewport& view) {
    if (!Limit || view.Width <= Limit->Width) return Painter.Draw(list, view);
    if (!Reduced) {
      Reduced.reset(SDL_CreateTexture(Output.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, Limit->Width,
                                      Limit->Height));
    }
    if (!Reduced || SDL_SetRenderTarget(Output.get(), Reduced.get()) != 0) return Painter.Draw(list, view);
    const bool canSharpen = Painter.Draw(list, {0, 0, Limit->Width, Limit->Height});
    SDL_SetRenderTarget(Output.get(), nullptr);
    Painter.Clear();
    const SDL_Rect area{view.X, view.Y, view.Width, view.Height};
    SDL_SetTextureScaleMode(Reduced.get(), SDL_ScaleModeLinear);
    SDL_RenderCopy(Output.get(), Reduced.get(), nullptr, &area);
    return canSharpen;
  }

  VideoSubsystem Video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Handle;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> Output{Opened(SDL_CreateRenderer(Handle.get(), -1, 0)),
                                                                       SDL_DestroyRenderer};
  Renderer Painter{Output.get()};
  std::optional<Resolution> Limit;
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> Reduced{nullptr, SDL_DestroyTexture};
  DrawList Shown;
  Ref<Component> TypingInto;
  bool IsStale = true;
  bool IsMinimized = false;
};

void Window::LimitResolution(std::optional<Resolution> limit) { *resolutionLimit = limit; }

Window::Window(const std::string& title) : state(std::make_unique<State>(title)) {
  SDL_SetWindowMinimumSize(state->Handle.get(), SmallestWidth, SmallestHeight);
}

Window::~Window() = default;

bool Window::IsMinimized() const { return state->IsMinimized; }

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) state->Dispatch(event);
  state->FollowFocus();
}

void Window::Present() {
  if (state->IsMinimized) return;
  if (std::exchange(state->Limit, *resolutionLimit) != *resolutionLimit) {
    state->Reduced.reset();
    state->IsStale = true;
  }
  DrawList list = BuildDrawList();
  if (!state->IsStale && list == state->Shown) return;

  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(state->Output.get(), &width, &height);
  state->IsStale = state->Draw(list, Viewport::Letterbox(width, height));
  SDL_RenderPresent(state->Output.get());
  state->Shown = std::move(list);
}

}  // namespace Vantle
