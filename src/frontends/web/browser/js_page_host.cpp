#include "frontends/web/browser/js_page_host.hpp"

#include <emscripten/emscripten.h>

// The page's script (page.js); haulaby_page_sleep and haulaby_page_hold suspend the program (they are
// Asyncify imports).
extern "C" {
void haulaby_page_start(haulaby::JsPageHost* host);
int haulaby_page_width();
int haulaby_page_height();
void haulaby_page_show_frame(const std::uint8_t* pixels, int left, int top, int width, int height, int x, int y,
                             int changedWidth, int changedHeight, int red, int green, int blue);
void haulaby_page_sleep(double seconds);
void haulaby_page_hold(int notice);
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

}  // namespace

void JsPageHost::connect(WebPage& page) {
  page_ = &page;
  haulaby_page_start(this);
  page.resize(haulaby_page_width(), haulaby_page_height());
}

void JsPageHost::showFrame(const std::uint8_t* pixels, pc::Rect box, pc::Rect changed, pc::Rgba border) {
  haulaby_page_show_frame(pixels, box.x, box.y, box.width, box.height, changed.x, changed.y, changed.width,
                          changed.height, border.red, border.green, border.blue);
}

void JsPageHost::sleep(double seconds) { haulaby_page_sleep(seconds); }

void JsPageHost::hold(PageNotice notice) { haulaby_page_hold(notice == PageNotice::PressToStart ? 0 : 1); }

const char* JsPageHost::screenText() {
  screenText_ = page_->screenText();
  return screenText_.c_str();
}

}  // namespace haulaby

extern "C" {

EMSCRIPTEN_KEEPALIVE int haulaby_page_key_down(haulaby::JsPageHost* host, const char* code, const char* key,
                                               int modifiers) {
  const haulaby::BrowserKey pressed{
      code, key, {(modifiers & haulaby::kCtrl) != 0, (modifiers & haulaby::kAlt) != 0, (modifiers & haulaby::kShift) != 0,
                  (modifiers & haulaby::kNumLock) != 0}};
  const haulaby::WebPage::KeyAnswer answer = host->page().keyDown(pressed);
  return (answer.forTheGame ? haulaby::kForTheGame : 0) | (answer.resume ? haulaby::kResume : 0);
}

EMSCRIPTEN_KEEPALIVE void haulaby_page_resize(haulaby::JsPageHost* host, int width, int height) {
  host->page().resize(width, height);
}

EMSCRIPTEN_KEEPALIVE const char* haulaby_page_screen_text(haulaby::JsPageHost* host) { return host->screenText(); }
}
