#include "frontends/web/web_page.hpp"

#include <algorithm>

#include "console/cp437.hpp"
#include "console/forced_end.hpp"
#include "frontends/text_mode/text_mode_of.hpp"
#include "pc/blink_timing.hpp"
#include "pc/vga_palette.hpp"

namespace haulaby {

WebPage::WebPage(PageHost& host, Clock& clock) : host_(host), clock_(clock) {}

void WebPage::present(const Screen& screen, CursorShape cursor) {
  shown_ = textModeOf(screen, cursor);
  textBlinks_ = std::any_of(shown_.cells.begin(), shown_.cells.end(),
                            [](const pc::TextCell& cell) { return cell.foreground >= 16; });
  cursorShown_ = cursor != CursorShape::Hidden;
  draw();
}

void WebPage::draw() {
  const double now = clock_.now();
  drawnPhases_ = {pc::textBlinkVisible(now), pc::cursorVisible(now)};
  const pc::Rect changed = rasteriser_.draw(shown_, drawnPhases_);
  if (!changed.empty()) host_.showFrame(rasteriser_.pixels(), changed, pc::vgaColour(shown_.border));
}

bool WebPage::phasesChanged() const {
  const double now = clock_.now();
  return (textBlinks_ && pc::textBlinkVisible(now) != drawnPhases_.textVisible) ||
         (cursorShown_ && pc::cursorVisible(now) != drawnPhases_.cursorVisible);
}

std::string WebPage::pollKey() {
  throwIfEnded();
  return keys_.pop();
}

void WebPage::discardTypeAhead() { keys_.clear(); }

void WebPage::waitUntil(double deadline, bool wakeOnKey) {
  for (;;) {
    throwIfEnded();
    if (wakeOnKey && keys_.size() > 0) return;
    const double now = clock_.now();
    if (now >= deadline) return;
    if (phasesChanged()) {
      draw();
      continue;
    }
    const double wake = std::min(deadline, pc::nextBlinkChange(now, textBlinks_, cursorShown_));
    waitingForKey_ = wakeOnKey;
    host_.sleep(wake - now);
    waitingForKey_ = false;
  }
}

void WebPage::hold(PageNotice notice) {
  holding_ = true;
  host_.hold(notice);
  holding_ = false;
  keys_.clear();
  endPressed_ = false;
}

WebPage::KeyAnswer WebPage::keyDown(const BrowserKey& key) {
  const pc::KeyPress press = keyPressOf(key);
  KeyAnswer answer;
  switch (press.kind) {
    case pc::KeyPress::Kind::None: return answer;
    case pc::KeyPress::Kind::Key:
      answer.forTheGame = true;
      // A key typed while 15 wait is lost, as on the PC; one typed during a notice answers nothing.
      if (!holding_ && keys_.push(press.key)) answer.resume = waitingForKey_;
      return answer;
    case pc::KeyPress::Kind::EndGame:
      answer.forTheGame = true;
      if (!holding_) {
        endPressed_ = true;
        answer.resume = true;
      }
      return answer;
  }
  return answer;
}

void WebPage::throwIfEnded() const {
  if (endPressed_) throw ForcedEnd("Ctrl+C");
}

std::string WebPage::screenText() const {
  std::string text;
  for (int row = 1; row <= pc::kTextRows; ++row) {
    std::string characters;
    for (int column = 1; column <= pc::kTextColumns; ++column) characters += static_cast<char>(shown_.at(row, column).character);
    text += cp437ToUtf8(characters);
    text += '\n';
  }
  return text;
}

}  // namespace haulaby
