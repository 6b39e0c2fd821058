/*
 * Carries calls between the game's page and the page's script in both directions. The host's
 * methods flatten rectangles, colours and the key bar into plain numbers and strings for the
 * script; the exported functions at the end turn the script's plain arguments back into keys,
 * events and areas, pass them to the connected WebPage and return its answers as bits. The exports
 * reach the page through page_, which is null until connect has run.
 */
#include "frontends/web/browser/js_page_host.hpp"

#include <emscripten/emscripten.h>

// The page's script (page.js); haulaby_page_sleep and haulaby_page_hold suspend the program (they are
// Asyncify imports).
extern "C" {
void haulaby_page_start(haulaby::JsPageHost* host);
void haulaby_page_area(int* area);
void haulaby_page_show_frame(const std::uint8_t* pixels, int left, int top, int width, int height, int x, int y,
                             int changedWidth, int changedHeight, int red, int green, int blue);
void haulaby_page_sleep(double seconds);
void haulaby_page_hold(int notice);
void haulaby_page_show_key_bar(const char* labels, int wide, int typing);
}

namespace haulaby {

namespace {

// The bits of a key event's modifiers as the page's script sends them.
constexpr int kCtrl = 1;
constexpr int kAlt = 2;
constexpr int kShift = 4;
constexpr int kNumLock = 8;

// The bits of the answer to a key event.
constexpr int kForTheGame = 1;
constexpr int kResume = 2;

// A key the game reads that also wakes the program gives 1 | 2 = 3, one that only joins the buffer
// gives 1.
int answerBits(WebPage::KeyAnswer answer) {
  return (answer.forTheGame ? kForTheGame : 0) | (answer.resume ? kResume : 0);
}

}  // namespace

// page_ is set before the script starts, because from then on an export may reach for the page.
// The closing resize gives the picture its first size.
void JsPageHost::connect(WebPage& page) {
  page_ = &page;
  haulaby_page_start(this);
  int area[4];
  haulaby_page_area(area);
  page.resize({area[0], area[1], area[2], area[3]});
}

void JsPageHost::showFrame(const std::uint8_t* pixels, pc::Rect box, pc::Rect changed, pc::Rgba border) {
  haulaby_page_show_frame(pixels, box.x, box.y, box.width, box.height, changed.x, changed.y, changed.width,
                          changed.height, border.red, border.green, border.blue);
}

void JsPageHost::sleep(double seconds) { haulaby_page_sleep(seconds); }

void JsPageHost::hold(PageNotice notice) { haulaby_page_hold(notice == PageNotice::PressToStart ? 0 : 1); }

void JsPageHost::showKeyBar(const KeyBar& bar) {
  // The labels one a line, and a bit for each wide key; no bar has more keys than an int has bits.
  std::string labels;
  // For Esc, Backspace and Enter, with only Enter wide, the labels are three lines and the bits
  // are 1 << 2 = 4.
  int wide = 0;
  for (std::size_t i = 0; i < bar.keys.size(); ++i) {
    if (i > 0) labels += '\n';
    labels += bar.keys[i].label;
    if (bar.keys[i].wide) wide |= 1 << i;
  }
  haulaby_page_show_key_bar(labels.c_str(), wide, static_cast<int>(bar.typing));
}

const char* JsPageHost::screenText() {
  screenText_ = page_->screenText();
  return screenText_.c_str();
}

const char* JsPageHost::recording() {
  // Before showRecordingFrom has given a source, the script reads an empty string.
  recordingText_ = recording_ ? recording_() : std::string();
  return recordingText_.c_str();
}

}  // namespace haulaby

extern "C" {

EMSCRIPTEN_KEEPALIVE int haulaby_page_key_down(haulaby::JsPageHost* host, const char* code, const char* key,
                                               int modifiers) {
  // The key only views the script's two strings, so they must stay valid until keyDown returns.
  const haulaby::BrowserKey pressed{
      code, key, {(modifiers & haulaby::kCtrl) != 0, (modifiers & haulaby::kAlt) != 0, (modifiers & haulaby::kShift) != 0,
                  (modifiers & haulaby::kNumLock) != 0}};
  return haulaby::answerBits(host->page().keyDown(pressed));
}

EMSCRIPTEN_KEEPALIVE void haulaby_page_key_up(haulaby::JsPageHost* host) { host->page().keyUp(); }

EMSCRIPTEN_KEEPALIVE int haulaby_page_key_bar_pressed(haulaby::JsPageHost* host, int index) {
  // The cast below would turn a negative index into a huge one; an index past the bar's end is
  // refused by keyBarPressed.
  if (index < 0) return 0;
  return haulaby::answerBits(host->page().keyBarPressed(static_cast<std::size_t>(index)));
}

// `event` is a WebPage::FieldEvent by its number.
EMSCRIPTEN_KEEPALIVE int haulaby_page_text_field(haulaby::JsPageHost* host, int event, const char* text) {
  using Event = haulaby::WebPage::FieldEvent;
  // The bounds are the first and last enumerators, so an event added behind DeletedBackward is
  // turned away until the upper bound moves with it.
  if (event < static_cast<int>(Event::Inserted) || event > static_cast<int>(Event::DeletedBackward)) return 0;
  return haulaby::answerBits(host->page().textFieldChanged(static_cast<Event>(event), text));
}

EMSCRIPTEN_KEEPALIVE void haulaby_page_resize(haulaby::JsPageHost* host, int x, int y, int width, int height) {
  host->page().resize({x, y, width, height});
}

EMSCRIPTEN_KEEPALIVE const char* haulaby_page_screen_text(haulaby::JsPageHost* host) { return host->screenText(); }

EMSCRIPTEN_KEEPALIVE const char* haulaby_page_recording(haulaby::JsPageHost* host) { return host->recording(); }
}
