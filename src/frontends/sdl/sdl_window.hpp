#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "console/clock.hpp"
#include "console/display.hpp"
#include "console/key_source.hpp"
#include "frontends/sdl/window_signals.hpp"
#include "frontends/text_mode/screen_picture.hpp"
#include "pc/keyboard_buffer.hpp"
#include "pc/rasteriser.hpp"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace haulaby {

// Why the window ended the run.
enum class WindowEnd {
  None,
  Closed,  // the player closed the window
  CtrlC,
  Interrupted,  // SIGINT
  Terminated,   // SIGTERM
  HungUp,       // SIGHUP
  Failed,       // SDL could no longer wait for events
};

// The game in a desktop window through SDL2: the screen picture (frontends/text_mode) at the 4:3 shape
// of a PC monitor, scaled by area, centred, the space around it in the border colour; the keys from
// SDL's key and text events through the PC key table into a 15-key buffer. The picture is drawn in
// software straight into the window's own pixels, and presenting puts only the rectangle that changed
// on the screen, so that a blink costs as little in a large window as in a small one; it never waits
// for the display's refresh. The one wait blocks in SDL's event wait for the whole remaining time,
// waking early only for a key, for the window's own events (exposed, resized) and for the next blink
// of text or cursor while something blinks.
// Alt+Enter switches full screen. Closing the window, Ctrl+C, SIGINT, SIGTERM and SIGHUP end the run.
class SdlWindow final : public Display, public KeySource {
 public:
  struct Options {
    // The window's size in screen units; 0 opens it at the largest whole multiple of the frame that
    // fits about 80 % of the desktop.
    int width = 0;
    int height = 0;
  };
  struct Opening;

  // Opens the window; on failure says why in one line, and nothing is left open.
  static Opening open(Clock& clock, const Options& options);
  static Opening open(Clock& clock);

  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void present(const Screen& screen, CursorShape cursor) override;
  std::string pollKey() override;
  void discardTypeAhead() override;
  void waitUntil(double deadline, bool wakeOnKey) override;

  // Closes the window and lets go of SDL's video; called again, does nothing.
  void close();
  // What ended the run from outside, once waitUntil or pollKey has thrown ForcedEnd.
  WindowEnd endCause() const { return end_; }
  // The exit status that fits the end: 0 for a closed window (the player's choice), 130 for Ctrl+C,
  // 128 + the signal's number for a signal, 1 when the window failed.
  int exitStatus() const;

  // SDL's id of the window, for events addressed to it (tests push theirs).
  std::uint32_t windowId() const;
  bool fullScreen() const;

 private:
  SdlWindow(Clock& clock, const Options& options);
  bool start(std::string& error);
  void handle(const SDL_Event& event);
  void handleKey(const SDL_KeyboardEvent& key);
  void handleText(const char* utf8);
  void takePendingEvents();
  void throwIfEnded();
  SDL_Surface* drawingSurface(SDL_Surface* windowSurface);
  // Brings the window's pixels up to date and puts what changed on the screen; false when it cannot.
  bool draw(double now);
  void showPointer(bool shown);

  Clock& clock_;
  Options options_;
  SDL_Window* window_ = nullptr;
  bool videoStarted_ = false;
  std::uint32_t signalEvent_ = 0;
  std::unique_ptr<WindowSignals> signals_;

  // In the layout of the window's pixels, known once the window is open.
  std::optional<ScreenPicture> picture_;
  // The window's pixels as last laid out: the surface, its size, where the picture sits in it and the
  // border colour around it.
  SDL_Surface* surface_ = nullptr;
  int surfaceWidth_ = 0;
  int surfaceHeight_ = 0;
  pc::Rect box_;
  pc::Rgba filledBorder_;
  // Where the window's pixels are not in the picture's layout: a surface in that layout, copied over.
  SDL_Surface* shadow_ = nullptr;
  // The window was resized: its pixels are new, to be laid out and drawn whole.
  bool surfaceStale_ = true;
  // The window's pixels are intact but not on the screen (exposed, shown): put all of them again.
  bool needsPresent_ = false;

  pc::KeyboardBuffer keys_;
  // The key event before made a key of its own, so the text it may bring (Alt+X brings "x") is no key.
  bool dropNextText_ = false;
  bool pointerShown_ = true;
  WindowEnd end_ = WindowEnd::None;
  std::string failure_;
  bool closed_ = true;
};

struct SdlWindow::Opening {
  std::unique_ptr<SdlWindow> window;
  std::string error;
};

}  // namespace haulaby
