#include "frontends/sdl/sdl_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "console/forced_end.hpp"
#include "frontends/text_mode/frame_geometry.hpp"
#include "frontends/text_mode/typed_text.hpp"
#include "pc/pc_keys.hpp"
#include "pc/vga_palette.hpp"

namespace haulaby {

namespace {

using pc::Rasteriser;

// Whether the environment variable is set to this name (to anything when `name` is empty).
bool namedIn(const char* variable, const char* name) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return false;
  return *name == '\0' || SDL_strcasecmp(value, name) == 0;
}

// Why no display could be reached, for the one line that says so.
std::string displayProblem() {
  const bool haveX11 = namedIn("DISPLAY", "");
  const bool haveWayland = namedIn("WAYLAND_DISPLAY", "");
  if (!haveX11 && !haveWayland) return "there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  std::string names;
  if (haveX11) names = std::string("DISPLAY=") + std::getenv("DISPLAY");
  if (haveWayland) {
    names += (names.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
  }
  return "cannot reach the display " + names;
}

// The layout of a surface's pixels, when they are 32-bit words of four 8-bit channels (an X server's
// usual XRGB8888 among them; a missing alpha channel gets the byte that no colour uses).
std::optional<pc::PixelLayout> layoutOf(const SDL_PixelFormat& format) {
  const auto byteShift = [](Uint32 mask, Uint8 shift) { return mask == 0xFFu << shift && shift % 8 == 0; };
  if (format.BytesPerPixel != 4 || !byteShift(format.Rmask, format.Rshift) || !byteShift(format.Gmask, format.Gshift) ||
      !byteShift(format.Bmask, format.Bshift))
    return std::nullopt;
  const int alpha = format.Amask != 0 ? format.Ashift : 0 + 8 + 16 + 24 - format.Rshift - format.Gshift - format.Bshift;
  return pc::PixelLayout{format.Rshift, format.Gshift, format.Bshift, alpha};
}

// The format of a surface in a layout (for the copy that is drawn where the window's pixels have
// another layout).
Uint32 formatOf(pc::PixelLayout layout) {
  const Uint32 alpha = 0xFFu << layout.alphaShift;
  return SDL_MasksToPixelFormatEnum(32, 0xFFu << layout.redShift, 0xFFu << layout.greenShift, 0xFFu << layout.blueShift,
                                    alpha);
}

// Where the layout uses the right Alt key as AltGr to type characters, it is not the PC's Alt.
pc::KeyModifiers modifiersOf(Uint16 mod) {
  const bool rightAltIsAlt = SDL_GetKeyFromScancode(SDL_SCANCODE_RALT) == SDLK_RALT;
  return {.ctrl = (mod & KMOD_CTRL) != 0,
          .alt = (mod & KMOD_LALT) != 0 || (rightAltIsAlt && (mod & KMOD_RALT) != 0),
          .shift = (mod & KMOD_SHIFT) != 0,
          .numLock = (mod & KMOD_NUM) != 0};
}

}  // namespace

SdlWindow::Opening SdlWindow::open(Clock& clock, const Options& options) {
  Opening opening;
  std::unique_ptr<SdlWindow> window(new SdlWindow(clock, options));
  if (window->start(opening.error)) {
    opening.window = std::move(window);
  } else {
    window->close();
  }
  return opening;
}

SdlWindow::Opening SdlWindow::open(Clock& clock) { return open(clock, Options{}); }

SdlWindow::SdlWindow(Clock& clock, const Options& options) : clock_(clock), options_(options) {}

SdlWindow::~SdlWindow() { close(); }

bool SdlWindow::start(std::string& error) {
  // The window takes SIGINT, SIGTERM and SIGHUP itself (see WindowSignals).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A game that waits at a prompt for as long as the player likes must not keep the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // SDL would try every driver it has, and the Wayland client library complains on standard error when
  // there is no Wayland; so only the displays the environment names are tried, unless SDL_VIDEODRIVER
  // names a driver itself.
  if (!namedIn("SDL_VIDEODRIVER", "")) {
    const bool x11 = namedIn("DISPLAY", "");
    const bool wayland = namedIn("WAYLAND_DISPLAY", "");
    if (!x11 && !wayland) {
      error = "cannot open a window: " + displayProblem();
      return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError() + " (" + displayProblem() + ")";
    return false;
  }
  videoStarted_ = true;
  // Where no display can be reached, SDL falls back to drivers that show nothing; a window no one can
  // see is no window, unless such a driver was asked for by name (as the tests do).
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      !namedIn("SDL_VIDEODRIVER", driver)) {
    error = "cannot open a window: " + displayProblem();
    return false;
  }
  closed_ = false;

  int width = options_.width;
  int height = options_.height;
  if (width <= 0 || height <= 0) {
    SDL_Rect usable{0, 0, Rasteriser::kWidth, Rasteriser::kWidth};
    SDL_GetDisplayUsableBounds(0, &usable);
    const pc::Rect size = initialWindowSize(usable.w, usable.h);
    width = size.width;
    height = size.height;
  }
  // Hidden until everything it needs is there, so that a window that fails to start never flashes up.
  window_ = SDL_CreateWindow("Haulaby", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  // The picture is drawn in software into the window's own pixels. Where the driver has them (X11 puts
  // only the rectangles updated on the screen, through shared memory), SDL must not draw them through
  // OpenGL instead, which would upload and draw the whole window at every blink.
  if (driver != nullptr && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "offscreen") == 0))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Drivers without (Wayland) stand in a texture of SDL's own renderer. That must never wait for the
  // display's refresh, whatever the environment asks, or every tone and pause would start late; and
  // Mesa's software OpenGL (llvmpipe, without a graphics card) would spread every frame over a thread
  // per core, so that each blink woke them all (a setting of the player's own stays).
  SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
  setenv("LP_NUM_THREADS", "0", 0);
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  picture_.emplace(layoutOf(*surface->format).value_or(pc::kRgbaBytes));

  signalEvent_ = SDL_RegisterEvents(1);
  if (signalEvent_ == static_cast<std::uint32_t>(-1)) {
    error = std::string("cannot set up the window's events: ") + SDL_GetError();
    return false;
  }
  signals_ = std::make_unique<WindowSignals>(signalEvent_);
  if (!signals_->ok()) {
    error = "cannot set up the handling of signals";
    return false;
  }
  SDL_StartTextInput();
  SDL_ShowWindow(window_);
  // Until the game presents its first screen, the window shows black.
  draw(clock_.now());
  return true;
}

void SdlWindow::close() {
  if (closed_ && !videoStarted_) return;
  closed_ = true;
  if (shadow_ != nullptr) SDL_FreeSurface(shadow_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  shadow_ = nullptr;
  surface_ = nullptr;
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
  // Last: each call above may wait on a display server that has stopped answering, and until the
  // signals are let go an ending signal still ends the process in its time.
  signals_.reset();
}

int SdlWindow::exitStatus() const {
  switch (end_) {
    case WindowEnd::None:
    case WindowEnd::Closed: return 0;
    case WindowEnd::CtrlC:
    case WindowEnd::Interrupted: return 128 + SIGINT;
    case WindowEnd::Terminated: return 128 + SIGTERM;
    case WindowEnd::HungUp: return 128 + SIGHUP;
    case WindowEnd::Failed: return 1;
  }
  return 1;
}

std::uint32_t SdlWindow::windowId() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }

bool SdlWindow::fullScreen() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::present(const Screen& screen, CursorShape cursor) {
  if (closed_) return;
  picture_->show(screen, cursor);
  draw(clock_.now());
}

SDL_Surface* SdlWindow::drawingSurface(SDL_Surface* windowSurface) {
  const pc::PixelLayout layout = picture_->layout();
  if (layoutOf(*windowSurface->format) == layout) return windowSurface;
  if (shadow_ == nullptr || shadow_->w != windowSurface->w || shadow_->h != windowSurface->h) {
    if (shadow_ != nullptr) SDL_FreeSurface(shadow_);
    shadow_ = SDL_CreateRGBSurfaceWithFormat(0, windowSurface->w, windowSurface->h, 32, formatOf(layout));
    // A copy, not a blend: the picture is opaque anyway.
    if (shadow_ != nullptr) SDL_SetSurfaceBlendMode(shadow_, SDL_BLENDMODE_NONE);
  }
  return shadow_;
}

bool SdlWindow::draw(double now) {
  const bool stale = surfaceStale_;
  const bool putAll = needsPresent_;
  surfaceStale_ = needsPresent_ = false;
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  SDL_Surface* surface = window != nullptr ? drawingSurface(window) : nullptr;
  if (surface == nullptr) {
    // Nothing to draw in (out of memory, say): the next event or blink lays the window out anew.
    surface_ = nullptr;
    return false;
  }
  const bool laidOut = !stale && window == surface_ && window->w == surfaceWidth_ && window->h == surfaceHeight_;
  if (!laidOut) {
    surface_ = window;
    surfaceWidth_ = window->w;
    surfaceHeight_ = window->h;
    box_ = frameBox(window->w, window->h);
    picture_->resize(box_.width, box_.height);
  }
  const pc::Rgba border = picture_->borderColour();
  const bool fill = !laidOut || border != filledBorder_;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
    surface_ = nullptr;
    return false;
  }
  if (fill) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, border.red, border.green, border.blue));
    filledBorder_ = border;
    picture_->invalidate();
  }
  const int pitch = surface->pitch / 4;
  std::uint32_t* first = static_cast<std::uint32_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(box_.y) * pitch + box_.x;
  const pc::Rect changed = picture_->render(now, first, pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_Rect area{box_.x + changed.x, box_.y + changed.y, changed.width, changed.height};
  if (fill || putAll) area = {0, 0, window->w, window->h};
  if (area.w <= 0 || area.h <= 0) return true;
  if (surface != window) SDL_BlitSurface(surface, &area, window, &area);
  SDL_UpdateWindowSurfaceRects(window_, &area, 1);
  return true;
}

void SdlWindow::showPointer(bool shown) {
  if (shown == pointerShown_) return;
  pointerShown_ = shown;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindow::handle(const SDL_Event& event) {
  if (signalEvent_ != 0 && event.type == signalEvent_) {
    if (end_ == WindowEnd::None) {
      switch (event.user.code) {
        case SIGINT: end_ = WindowEnd::Interrupted; break;
        case SIGTERM: end_ = WindowEnd::Terminated; break;
        case SIGHUP: end_ = WindowEnd::HungUp; break;
        default: break;
      }
    }
    return;
  }
  switch (event.type) {
    // SDL's last word when its last window is closed (and a desktop's way of ending a session).
    case SDL_QUIT:
      if (end_ == WindowEnd::None) end_ = WindowEnd::Closed;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID != windowId()) break;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          if (end_ == WindowEnd::None) end_ = WindowEnd::Closed;
          break;
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: surfaceStale_ = true; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: needsPresent_ = true; break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
      if (event.key.windowID == windowId()) handleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      if (event.text.windowID == windowId()) handleText(event.text.text);
      break;
    case SDL_MOUSEMOTION: showPointer(true); break;
    default: break;
  }
}

void SdlWindow::handleKey(const SDL_KeyboardEvent& key) {
  showPointer(false);
  const auto usage = static_cast<std::uint16_t>(key.keysym.scancode);
  const pc::KeyModifiers modifiers = modifiersOf(key.keysym.mod);
  dropNextText_ = true;
  if (pc::togglesFullScreen(usage, modifiers)) {
    // Held down, the key repeats; the window switches once per press.
    if (key.repeat == 0) {
      SDL_SetWindowFullscreen(window_, fullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      surfaceStale_ = true;
    }
    return;
  }
  const pc::KeyPress press = pc::keyForUsage(usage, modifiers);
  switch (press.kind) {
    case pc::KeyPress::Kind::Key:
      // Beyond 15 waiting keys, a key is lost, as on the PC.
      keys_.push(press.key);
      break;
    case pc::KeyPress::Kind::EndGame:
      if (end_ == WindowEnd::None) end_ = WindowEnd::CtrlC;
      break;
    case pc::KeyPress::Kind::None: dropNextText_ = false; break;
  }
}

void SdlWindow::handleText(const char* utf8) {
  if (dropNextText_) {
    dropNextText_ = false;
    return;
  }
  for (std::string& key : typedKeys(utf8)) keys_.push(std::move(key));
}

void SdlWindow::takePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handle(event);
}

void SdlWindow::throwIfEnded() {
  switch (end_) {
    case WindowEnd::None: return;
    case WindowEnd::Closed: throw ForcedEnd("the window was closed");
    case WindowEnd::CtrlC: throw ForcedEnd("Ctrl+C");
    case WindowEnd::Interrupted: throw ForcedEnd("interrupted");
    case WindowEnd::Terminated: throw ForcedEnd("terminated");
    case WindowEnd::HungUp: throw ForcedEnd("hung up");
    case WindowEnd::Failed: throw ForcedEnd("the window's events failed: " + failure_);
  }
}

std::string SdlWindow::pollKey() {
  if (closed_) return {};
  takePendingEvents();
  throwIfEnded();
  return keys_.pop();
}

void SdlWindow::discardTypeAhead() {
  if (closed_) return;
  // Taken first, so that a Ctrl+C or a close that came with the keys still ends the game.
  takePendingEvents();
  keys_.clear();
}

void SdlWindow::waitUntil(double deadline, bool wakeOnKey) {
  if (closed_) throw ForcedEnd("the window is closed");
  for (;;) {
    takePendingEvents();
    throwIfEnded();
    const double now = clock_.now();
    if (wakeOnKey && keys_.size() > 0) return;
    if (now >= deadline) return;
    // A window that cannot be drawn in now is tried again at the next event or blink, not at once.
    if ((needsPresent_ || surfaceStale_ || picture_->redrawDue(now)) && draw(now)) continue;
    const double sleep = picture_->sleepBefore(deadline, now);
    SDL_Event event;
    int got = 0;
    if (std::isfinite(sleep)) {
      // Rounded up, so that the wait never ends before the time and wakes a second time to no purpose.
      const double milliseconds = std::ceil(sleep * 1000.0);
      got = SDL_WaitEventTimeout(&event, static_cast<int>(std::clamp(milliseconds, 1.0, double{INT_MAX})));
    } else {
      got = SDL_WaitEvent(&event);
      // An endless wait that fails would fail again at once, round and round.
      if (got == 0) {
        end_ = WindowEnd::Failed;
        failure_ = SDL_GetError();
      }
    }
    if (got != 0) handle(event);
  }
}

}  // namespace haulaby
