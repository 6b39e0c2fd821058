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
#include "console/screen.hpp"
#include "frontends/sdl/frame_geometry.hpp"
#include "frontends/sdl/text_input.hpp"
#include "frontends/text_mode/text_mode_of.hpp"
#include "pc/blink_timing.hpp"
#include "pc/pc_keys.hpp"
#include "pc/vga_palette.hpp"

namespace haulaby {

namespace {

using pc::Rasteriser;

bool anyTextBlinks(const pc::TextModeScreen& screen) {
  return std::any_of(screen.cells.begin(), screen.cells.end(),
                     [](const pc::TextCell& cell) { return (cell.foreground & 0x10) != 0; });
}

bool cursorOnScreen(const pc::TextModeScreen& screen) {
  return screen.cursorShape != pc::CursorShape::Hidden && screen.cursorRow >= 1 && screen.cursorRow <= kRows &&
         screen.cursorColumn >= 1 && screen.cursorColumn <= kColumns;
}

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

// An OpenGL renderer that Mesa runs on the processor (llvmpipe, softpipe, swrast), asked while its context
// is the current one, as it is right after the renderer was made.
bool isSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  return name != nullptr && (std::strstr(name, "llvmpipe") != nullptr || std::strstr(name, "softpipe") != nullptr ||
                             std::strstr(name, "Software Rasterizer") != nullptr);
}

pc::BlinkPhases phasesAt(double now) { return {pc::textBlinkVisible(now), pc::cursorVisible(now)}; }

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
  // Sharp pixels when scaled; and presenting must never wait for the display's refresh, whatever the
  // environment asks, or every tone and pause would start late.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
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
    const PixelBox size = initialWindowSize(usable.w, usable.h, Rasteriser::kWidth);
    width = size.width;
    height = size.height;
  }
  // Hidden until its renderer is chosen: trying OpenGL makes SDL create the window again, and a shown
  // window would flash on the screen and vanish (and a program looking for it could find the first one).
  window_ = SDL_CreateWindow("Haulaby", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  // Mesa's software OpenGL (llvmpipe, where there is no graphics card) spreads every frame over a thread
  // per core, so that each blink of the cursor would wake them all. A setting of the player's own stays.
  setenv("LP_NUM_THREADS", "0", 0);
  // No SDL_RENDERER_PRESENTVSYNC: see the hint above.
  if (!options_.softwareRenderer) {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // Without a graphics card, SDL's own renderer draws the same frame for less: no OpenGL emulated on
    // the processor, and one trip to the display server for each frame instead of two.
    if (renderer_ != nullptr && isSoftwareOpenGl(renderer_)) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
  }
  if (renderer_ == nullptr) {
    // The window's pixels go straight to the display server, not through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ == nullptr) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  if (!makeTexture(error)) return false;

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
  needsPresent_ = true;
  draw(clock_.now());
  return true;
}

bool SdlWindow::makeTexture(std::string& error) {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, Rasteriser::kWidth,
                               Rasteriser::kHeight);
  if (texture_ == nullptr) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  // A new texture holds nothing yet: the next draw uploads the whole frame.
  rasteriser_.invalidate();
  return true;
}

void SdlWindow::close() {
  if (closed_ && !videoStarted_) return;
  closed_ = true;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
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
  shown_ = textModeOf(screen, cursor);
  havePresented_ = true;
  textBlinks_ = anyTextBlinks(shown_);
  cursorShown_ = cursorOnScreen(shown_);
  draw(clock_.now());
}

void SdlWindow::draw(double now) {
  if (havePresented_) {
    drawnPhases_ = phasesAt(now);
    const pc::Rect changed = rasteriser_.draw(shown_, drawnPhases_);
    if (!changed.empty()) {
      const SDL_Rect area{changed.x, changed.y, changed.width, changed.height};
      const std::uint8_t* first = rasteriser_.pixels() + static_cast<std::size_t>(changed.y) * Rasteriser::kPitch +
                                  static_cast<std::size_t>(changed.x) * 4;
      SDL_UpdateTexture(texture_, &area, first, Rasteriser::kPitch);
      needsPresent_ = true;
    }
  }
  if (!needsPresent_) return;
  needsPresent_ = false;
  const pc::Rgba border = pc::vgaColour(havePresented_ ? shown_.border : 0);
  SDL_SetRenderDrawColor(renderer_, border.red, border.green, border.blue, 255);
  SDL_RenderClear(renderer_);
  if (havePresented_) {
    int width = 0;
    int height = 0;
    // In pixels of the display, which on a high-density one are more than the window's units.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const PixelBox box = frameBox(width, height);
    const SDL_Rect target{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  }
  SDL_RenderPresent(renderer_);
}

bool SdlWindow::blinkPhaseChanged(double now) const {
  if (!havePresented_) return false;
  const pc::BlinkPhases phases = phasesAt(now);
  return (textBlinks_ && phases.textVisible != drawnPhases_.textVisible) ||
         (cursorShown_ && phases.cursorVisible != drawnPhases_.cursorVisible);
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
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: needsPresent_ = true; break;
        default: break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET: needsPresent_ = true; break;
    case SDL_RENDER_DEVICE_RESET: {
      // The texture is gone with the device; a new one gets the whole frame.
      std::string error;
      makeTexture(error);
      needsPresent_ = true;
      break;
    }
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
      needsPresent_ = true;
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
  for (std::string& key : textInputKeys(utf8)) keys_.push(std::move(key));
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
    if (needsPresent_ || blinkPhaseChanged(now)) {
      draw(now);
      continue;
    }
    const double wake = std::min(deadline, havePresented_ ? pc::nextBlinkChange(now, textBlinks_, cursorShown_)
                                                          : std::numeric_limits<double>::infinity());
    SDL_Event event;
    int got = 0;
    if (std::isfinite(wake)) {
      // Rounded up, so that the wait never ends before the time and wakes a second time to no purpose.
      const double milliseconds = std::ceil((wake - now) * 1000.0);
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
