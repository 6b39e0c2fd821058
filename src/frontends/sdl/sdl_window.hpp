#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "console/clock.hpp"
#include "console/display.hpp"
#include "console/key_source.hpp"
#include "frontends/sdl/window_signals.hpp"
#include "pc/keyboard_buffer.hpp"
#include "pc/rasteriser.hpp"
#include "pc/text_mode_screen.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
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

// The game in a desktop window through SDL2: the text screen drawn by the rasteriser as the VGA shows
// it, stretched to the 4:3 shape of a PC monitor, scaled sharply, centred, the space around it in the
// border colour; the keys from SDL's key and text events through the PC key table into a 15-key buffer.
// Presenting uploads only what changed and never waits for the display's refresh. The one wait blocks
// in SDL's event wait for the whole remaining time, waking early only for a key, for the window's own
// events (exposed, resized) and for the next blink of text or cursor while something blinks.
// Alt+Enter switches full screen. Closing the window, Ctrl+C, SIGINT, SIGTERM and SIGHUP end the run.
class SdlWindow final : public Display, public KeySource {
 public:
  struct Options {
    // The window's size in screen units; 0 opens it at the largest whole multiple of the frame that
    // fits about 80 % of the desktop.
    int width = 0;
    int height = 0;
    // SDL's software renderer instead of the best one the machine has (tests read its pixels back).
    bool softwareRenderer = false;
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
  bool makeTexture(std::string& error);
  void handle(const SDL_Event& event);
  void handleKey(const SDL_KeyboardEvent& key);
  void handleText(const char* utf8);
  void takePendingEvents();
  void throwIfEnded();
  bool blinkPhaseChanged(double now) const;
  void draw(double now);
  void showPointer(bool shown);

  Clock& clock_;
  Options options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool videoStarted_ = false;
  std::uint32_t signalEvent_ = 0;
  std::unique_ptr<WindowSignals> signals_;

  pc::Rasteriser rasteriser_;
  pc::TextModeScreen shown_;
  bool havePresented_ = false;
  bool textBlinks_ = false;
  bool cursorShown_ = false;
  pc::BlinkPhases drawnPhases_;
  // The window's pixels are stale (exposed, resized, full screen switched): render and present again.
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
