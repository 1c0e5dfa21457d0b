#include "engine/window/window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "base/static_store.h"
#include "engine/draw/renderer.h"
#include "engine/draw/surface.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/widgets/painter.h"
#include "engine/window/renderer_probe.h"

#if defined(__SANITIZE_ADDRESS__)
// The development build's leak check, told of the one leak that is not ours: the system's message bus library, which
// SDL's desktop video opens, keeps a buffer of about a kilobyte to the end of the process. Only that library is
// named, so a leak of the game's own is still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace Vantle {
namespace {

// Of the display's usable height; the rest is for the title bar.
constexpr float FirstHeightShare = 0.92f;
constexpr int SmallestWidth = 225;
constexpr int SmallestHeight = 400;

StaticStore<std::optional<Window::Resolution>> resolutionLimit;
StaticStore<bool> checksFrames;

// The colour bits of a pixel, without the unused or alpha ones.
Uint32 ColourMask(const SDL_PixelFormat& format) { return format.Rmask | format.Gmask | format.Bmask; }

// Where two surfaces of one size and format differ: the number of pixels and their bounds.
struct Difference {
  int64_t Pixels = 0;
  PixelRect Bounds;
};

Difference Compare(const SDL_Surface& shown, const SDL_Surface& whole) {
  const Uint32 mask = ColourMask(*shown.format);
  Difference difference;
  for (int y = 0; y < shown.h; ++y) {
    const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown.pixels) + y * shown.pitch);
    const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(whole.pixels) + y * whole.pitch);
    for (int x = 0; x < shown.w; ++x) {
      if (((a[x] ^ b[x]) & mask) == 0) continue;
      ++difference.Pixels;
      difference.Bounds = difference.Bounds.Bounds({x, y, 1, 1});
    }
  }
  return difference;
}

// Copies a rectangle between two surfaces of one format, pixel for pixel.
void CopyRect(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& rect) {
  const int bytes = from.format->BytesPerPixel;
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    std::memcpy(static_cast<Uint8*>(to.pixels) + y * to.pitch + rect.x * bytes,
                static_cast<const Uint8*>(from.pixels) + y * from.pitch + rect.x * bytes,
                static_cast<size_t>(rect.w * bytes));
  }
}

bool IsSoftwareRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  if (std::string_view(info.name).find("opengl") == std::string_view::npos) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString != nullptr ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  return name != nullptr && NamesSoftwareRasteriser(name);
}

// SDL's software renderer chosen by hand draws on the window's surface, which a renderer made first would have put
// on a texture of another renderer.
ProbeAnswer ChosenByHand() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver != nullptr && std::string_view(driver) == "software" ? ProbeAnswer::Software : ProbeAnswer::Unknown;
}

// A renderer chosen by hand is SDL's to pick, and is asked about in the game itself.
std::optional<RendererProbe> StartProbe() {
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) return std::nullopt;
  return RendererProbe::OfThisProgram();
}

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
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) SurfaceIsLost = true;
    const bool minimized = (SDL_GetWindowFlags(Handle.get()) & SDL_WINDOW_MINIMIZED) != 0;
    if (std::exchange(IsMinimized, minimized) != minimized) {
      Stage::SetApplicationPaused(minimized);
      IsStale = true;
    }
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

  // Where GL rasterises in software, SDL's software renderer on the window's own surface costs less, and sends only
  // the changed rectangles to the display. The probe, started with the window, answers while the game loads; where it
  // says software, GL is never loaded here, and where it cannot tell, GL is asked here.
  void OpenOutput() {
    const ProbeAnswer answer = Probe ? Probe->Answer() : ChosenByHand();
    Probe.reset();
    if (answer == ProbeAnswer::Software) {
      DrawsOnSurface = true;
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      return OpenSurfaceOutput();
    }
    Output.reset(Opened(SDL_CreateRenderer(Handle.get(), -1, 0)));
    DrawsOnSurface = IsSoftwareRasteriser(Output.get());
    if (DrawsOnSurface) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      OpenSurfaceOutput();
    } else {
      Painter = std::make_unique<Renderer>(Output.get());
    }
  }

  // The window's surface is replaced when it is resized; with a limit, the picture is drawn on a smaller one.
  void OpenSurfaceOutput() {
    Painter.reset();
    Output.reset();
    Reduced.reset();
    WindowSurface = Opened(SDL_GetWindowSurface(Handle.get()));
    SDL_Surface* drawOn = WindowSurface;
    if (Limit && Viewport::Letterbox(WindowSurface->w, WindowSurface->h).Width > Limit->Width) {
      Reduced.reset(
          Opened(SDL_CreateRGBSurfaceWithFormat(0, Limit->Width, Limit->Height, 32, WindowSurface->format->format)));
      drawOn = Reduced.get();
    }
    Output.reset(Opened(SDL_CreateSoftwareRenderer(drawOn)));
    Painter = std::make_unique<Renderer>(Output.get(), drawOn, false);
    SurfaceIsLost = false;
    // A new surface reaches the display only where rectangles are sent; until then it holds nothing of the game's.
    Sent.reset();
    if (*checksFrames && !Reduced) {
      Sent = AdoptSurface(Opened(
          SDL_CreateRGBSurfaceWithFormat(0, WindowSurface->w, WindowSurface->h, 32, WindowSurface->format->format)));
      SDL_FillRect(Sent.get(), nullptr, SDL_MapRGB(Sent->format, 0xff, 0x00, 0xff));
    }
  }

  bool SurfaceFitsWindow() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(Handle.get(), &width, &height);
    return !SurfaceIsLost && WindowSurface != nullptr && WindowSurface->w == width && WindowSurface->h == height;
  }

  void Show(const DrawList& list) {
    if (!Painter) OpenOutput();
    if (DrawsOnSurface && !SurfaceFitsWindow()) {
      OpenSurfaceOutput();
      IsStale = true;
    }
    const bool whole = std::exchange(IsStale, false);
    if (whole) Painter->Invalidate();
    DrawsOnSurface ? ShowOnSurface(list, whole) : ShowOnCanvas(list, whole);
  }

  // When frames are checked, a frame that the window leaves as it was because its list is the last one: the display
  // must then already hold that list drawn whole.
  void CheckUnchanged(const DrawList& list) {
    if (!Painter || !DrawsOnSurface || Reduced || !SurfaceFitsWindow()) return;
    CanSharpen = Painter->Draw(list, Viewport::Letterbox(WindowSurface->w, WindowSurface->h));
    CompareWithWholeFrame({});
  }

  void ShowOnSurface(const DrawList& list, bool whole) {
    const Viewport view =
        Reduced ? Viewport{0, 0, Reduced->w, Reduced->h} : Viewport::Letterbox(WindowSurface->w, WindowSurface->h);
    CanSharpen = Painter->Draw(list, view);
    // A frame that changed nothing must still look as the list drawn whole: a change that the renderer missed is what
    // the check is for.
    if (Painter->Damage().IsEmpty()) {
      if (*checksFrames) CompareWithWholeFrame({});
      return;
    }
    SDL_RenderFlush(Output.get());
    if (!Reduced) {
      std::vector<SDL_Rect> rects;
      for (const PixelRect& rect : Painter->Damage().Rects())
        rects.push_back({rect.x, rect.y, rect.width, rect.height});
      if (*checksFrames) CompareWithWholeFrame(rects);
      SDL_UpdateWindowSurfaceRects(Handle.get(), rects.data(), static_cast<int>(rects.size()));
      return;
    }
    if (*checksFrames) CompareWithWholeFrame({});
    const Viewport shown = Viewport::Letterbox(WindowSurface->w, WindowSurface->h);
    if (whole) SDL_FillRect(WindowSurface, nullptr, SDL_MapRGB(WindowSurface->format, 0x12, 0x0e, 0x30));
    SDL_Rect area{shown.X, shown.Y, shown.Width, shown.Height};
    SDL_SoftStretchLinear(Reduced.get(), nullptr, WindowSurface, &area);
    SDL_UpdateWindowSurface(Handle.get());
  }

  // What the window is about to show against the same frame drawn whole, which is left in its place. On the window's
  // own surface that is what the display holds once the rectangles `sent` reach it, and nothing else of the surface;
  // a reduced picture is sent whole.
  void CompareWithWholeFrame(const std::vector<SDL_Rect>& sent) {
    SDL_Surface* shown = Reduced ? Reduced.get() : WindowSurface;
    Surface copy;
    if (!Reduced) {
      for (const SDL_Rect& rect : sent) CopyRect(*WindowSurface, *Sent, rect);
    } else {
      copy = AdoptSurface(Opened(SDL_DuplicateSurface(shown)));
    }
    const SDL_Surface& drawn = Reduced ? *copy : *Sent;
    Painter->RepaintWhole();
    SDL_RenderFlush(Output.get());
    const Difference difference = Compare(drawn, *shown);
    if (difference.Pixels == 0) return;
    const PixelRect& at = difference.Bounds;
    throw std::runtime_error(
        Format("a frame drawn by changes differs from the same frame drawn whole in {0} pixels, "
               "within {1}x{2} at {3},{4}",
               difference.Pixels, at.width, at.height, at.x, at.y));
  }

  // A GL back buffer is not kept after it is shown, so the picture is kept in a texture and copied.
  void ShowOnCanvas(const DrawList& list, bool whole) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Output.get(), &width, &height);
    const bool isReduced = Limit && Viewport::Letterbox(width, height).Width > Limit->Width;
    const Resolution size = isReduced ? *Limit : Resolution{width, height};
    if (!Canvas || CanvasSize != size) {
      Canvas.reset(
          SDL_CreateTexture(Output.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.Width, size.Height));
      if (!Canvas) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
      SDL_SetTextureBlendMode(Canvas.get(), SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(Canvas.get(), SDL_ScaleModeLinear);
      CanvasSize = size;
      Painter->Invalidate();
      whole = true;
    }
    SDL_SetRenderTarget(Output.get(), Canvas.get());
    CanSharpen =
        Painter->Draw(list, isReduced ? Viewport{0, 0, size.Width, size.Height} : Viewport::Letterbox(width, height));
    SDL_SetRenderTarget(Output.get(), nullptr);
    if (Painter->Damage().IsEmpty() && !whole) return;
    Painter->Clear();
    const Viewport shown = Viewport::Letterbox(width, height);
    const SDL_Rect area{shown.X, shown.Y, shown.Width, shown.Height};
    SDL_RenderCopy(Output.get(), Canvas.get(), nullptr, isReduced ? &area : nullptr);
    SDL_RenderPresent(Output.get());
  }

  std::optional<RendererProbe> Probe = StartProbe();
  VideoSubsystem Video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Handle;
  std::optional<Resolution> Limit;
  bool DrawsOnSurface = false;
  SDL_Surface* WindowSurface = nullptr;
  bool SurfaceIsLost = false;
  Surface Reduced;
  Surface Sent;  // When frames are checked: what the display holds of the window's surface.
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> Output{nullptr, SDL_DestroyRenderer};
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> Canvas{nullptr, SDL_DestroyTexture};
  Resolution CanvasSize;
  std::unique_ptr<Renderer> Painter;
  DrawList Shown;
  Ref<Component> TypingInto;
  bool IsStale = true;
  bool CanSharpen = false;
  bool IsMinimized = false;
};

void Window::LimitResolution(std::optional<Resolution> limit) { *resolutionLimit = limit; }

void Window::CheckFrames(bool on) { *checksFrames = on; }

Window::Window(const std::string& title) : state(std::make_unique<State>(title)) {
  SDL_SetWindowMinimumSize(state->Handle.get(), SmallestWidth, SmallestHeight);
}

Window::~Window() = default;

bool Window::IsMinimized() const { return state->IsMinimized; }

void Window::Resize(int width, int height) { SDL_SetWindowSize(state->Handle.get(), width, height); }

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) state->Dispatch(event);
  state->FollowFocus();
}

void Window::Present() {
  if (state->IsMinimized) return;
  if (std::exchange(state->Limit, *resolutionLimit) != *resolutionLimit) {
    state->Canvas.reset();
    state->SurfaceIsLost = true;
    state->IsStale = true;
  }
  DrawList list = BuildDrawList();
  if (!state->IsStale && !state->CanSharpen && list == state->Shown) {
    if (*checksFrames) state->CheckUnchanged(list);
    if (state->Painter) state->Painter->Rest();
    return;
  }
  state->Show(list);
  state->Shown = std::move(list);
}

}  // namespace Vantle
