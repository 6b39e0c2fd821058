#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/clock.hpp"
#include "console/console_events.hpp"
#include "console/display.hpp"
#include "console/key_source.hpp"
#include "console/screen.hpp"
#include "frontends/text_mode/screen_picture.hpp"
#include "frontends/web/browser_keys.hpp"
#include "frontends/web/key_bar.hpp"
#include "frontends/web/page_host.hpp"
#include "frontends/web/text_field_keys.hpp"
#include "pc/keyboard_buffer.hpp"
#include "pc/rasteriser.hpp"

namespace haulaby {

// The game in a web page: the screen picture (frontends/text_mode) on the page's canvas, at the 4:3
// shape and in the place the window would give it in an area of the page's size, only what changed put
// again; blinking text and cursor on the PC's blink clock; and the keys of the page's key events in the
// PC's 15-key buffer, with those of a touch screen: its key bar and the phone's own keyboard through a
// hidden text field. It waits in one place, waitUntil, by suspending the program for the whole remaining
// time, or until the next blink phase while something blinks; a key resumes it at once. As the console's
// observer it learns what each read waits for, and shows the key bar for it.
class WebPage final : public Display, public KeySource, public ConsoleEvents {
 public:
  WebPage(PageHost& host, Clock& clock);

  void present(const Screen& screen, CursorShape cursor) override;
  std::string pollKey() override;
  void discardTypeAhead() override;
  // Throws ForcedEnd once the player has pressed Ctrl+C.
  void waitUntil(double deadline, bool wakeOnKey) override;

  // The picture may take this area of the page now, in the device's pixels (at the start, and whenever
  // the page or its visible part changes): it is laid out in it anew and put on the canvas whole.
  void resize(pc::Rect area);

  // A read begins: the key bar shows its keys, changed only where the read waits for something else.
  void readBegins(const ReadRequest& request) override;

  // Shows the notice over the frame, with an empty key bar, and holds until the player presses a key or
  // clicks; keys pressed meanwhile are no answers, and a new run starts with an empty buffer and no end
  // pending.
  void hold(PageNotice notice);

  // What the page's script does with a key event.
  struct KeyAnswer {
    bool forTheGame = false;  // the game reads the key: the browser's own action is prevented
    bool resume = false;      // the program waits for it: resume the program now
  };
  // A key went down in the page (while the program is suspended).
  KeyAnswer keyDown(const BrowserKey& key);
  // A key went up.
  void keyUp() { textField_.keyUp(); }
  // The key at this place of the key bar shown last was tapped (or clicked).
  KeyAnswer keyBarPressed(std::size_t index);

  // What the hidden text field reports, with the field's text where there is one (see TextFieldKeys).
  enum class FieldEvent { Inserted, Composed, CompositionEnded, DeletedBackward };
  KeyAnswer textFieldChanged(FieldEvent event, std::string_view text);

  // The 25 rows of the screen last presented, as UTF-8 text with a line break after each.
  std::string screenText() const;

 private:
  void draw();
  void throwIfEnded() const;
  // The key, or each of the one-character keys, goes to the game, as far as the buffer has room.
  KeyAnswer type(std::string key);
  KeyAnswer typeEach(std::string_view keys);

  PageHost& host_;
  Clock& clock_;
  ScreenPicture picture_;
  pc::Rect box_;                       // where the canvas stands in the page
  std::vector<std::uint32_t> pixels_;  // the picture, box_.width x box_.height
  pc::KeyboardBuffer keys_;
  TextFieldKeys textField_;
  std::optional<ReadRequest> read_;  // what the key bar shows keys for; none before the first read
  KeyBar keyBar_;
  bool waitingForKey_ = false;
  bool holding_ = false;
  bool endPressed_ = false;
};

}  // namespace haulaby
