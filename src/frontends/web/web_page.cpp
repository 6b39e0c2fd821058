/*
 * Draws the game's screen and waits for its keys over a host that can suspend the program. Key
 * events, key bar taps and text field events end in type, which fills keys_; pollKey empties it.
 * waitUntil alternates between draw and the host's sleep, and waitingForKey_ tells type whether a
 * key should end that sleep. Ctrl+C sets endPressed_ instead, which the next pollKey or waitUntil
 * turns into a ForcedEnd.
 */
#include "frontends/web/web_page.hpp"

#include "console/cp437.hpp"
#include "console/forced_end.hpp"
#include "frontends/text_mode/frame_geometry.hpp"

namespace haulaby {

WebPage::WebPage(PageHost& host, Clock& clock) : host_(host), clock_(clock) {}

void WebPage::present(const Screen& screen, CursorShape cursor) {
  picture_.show(screen, cursor);
  draw();
}

void WebPage::resize(pc::Rect area) {
  box_ = frameBox(area.width, area.height);
  // frameBox is given only the area's size, so the area's own corner is added afterwards.
  box_.x += area.x;
  box_.y += area.y;
  picture_.resize(box_.width, box_.height);
  pixels_.resize(static_cast<std::size_t>(box_.width) * static_cast<std::size_t>(box_.height));
  // The canvas moves even where its size stays, and a new size is a new, empty canvas.
  picture_.invalidate();
  draw();
}

void WebPage::draw() {
  const pc::Rect changed = picture_.render(clock_.now(), pixels_.data(), box_.width);
  if (!changed.empty())
    host_.showFrame(reinterpret_cast<const std::uint8_t*>(pixels_.data()), box_, changed, picture_.borderColour());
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
    // After drawing, the loop starts over, so that the sleep is reckoned from a fresh time.
    if (picture_.redrawDue(now)) {
      draw();
      continue;
    }
    // Without wakeOnKey a key still enters the buffer, but its answer has no resume and the sleep
    // goes on.
    waitingForKey_ = wakeOnKey;
    host_.sleep(picture_.sleepBefore(deadline, now));
    waitingForKey_ = false;
  }
}

void WebPage::readBegins(const ReadRequest& request) {
  // The title asks again at every flicker of its number: the bar stays as it is.
  if (read_ == request) return;
  read_ = request;
  keyBar_ = keyBarFor(request);
  host_.showKeyBar(keyBar_);
}

void WebPage::hold(PageNotice notice) {
  // Forgetting the last read makes the next one show its bar even if it asks for the same keys.
  read_.reset();
  keyBar_ = {};
  host_.showKeyBar(keyBar_);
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
      // The field is told even if the buffer turns out to be full, so a lost key does not come
      // back through its text event.
      textField_.keyDownTyped(press.key);
      return type(press.key);
    case pc::KeyPress::Kind::EndGame:
      answer.forTheGame = true;
      if (!holding_) {
        endPressed_ = true;
        // An end resumes any sleep, also one no key may wake, so that waitUntil gets to throw.
        answer.resume = true;
      }
      return answer;
  }
  return answer;
}

WebPage::KeyAnswer WebPage::keyBarPressed(std::size_t index) {
  if (index >= keyBar_.keys.size()) return {};
  return type(std::string(1, keyBar_.keys[index].key));
}

WebPage::KeyAnswer WebPage::textFieldChanged(FieldEvent event, std::string_view text) {
  switch (event) {
    case FieldEvent::Inserted: return typeEach(textField_.inserted(text));
    case FieldEvent::Composed: return typeEach(textField_.composed(text));
    case FieldEvent::CompositionEnded: return typeEach(textField_.compositionEnded(text));
    case FieldEvent::DeletedBackward: return typeEach(textField_.deletedBackward());
  }
  return {};
}

WebPage::KeyAnswer WebPage::type(std::string key) {
  KeyAnswer answer;
  answer.forTheGame = true;
  // A key typed while 15 wait is lost, as on the PC; one typed during a notice answers nothing.
  if (!holding_ && keys_.push(std::move(key))) answer.resume = waitingForKey_;
  return answer;
}

WebPage::KeyAnswer WebPage::typeEach(std::string_view keys) {
  KeyAnswer answer;
  // type stands left of the ||, so the keys after a resuming one are typed too.
  for (const char key : keys) answer.resume = type(std::string(1, key)).resume || answer.resume;
  return answer;
}

void WebPage::throwIfEnded() const {
  if (endPressed_) throw ForcedEnd("Ctrl+C");
}

std::string WebPage::screenText() const {
  std::string text;
  for (int row = 1; row <= pc::kTextRows; ++row) {
    std::string characters;
    for (int column = 1; column <= pc::kTextColumns; ++column)
      characters += static_cast<char>(picture_.shown().at(row, column).character);
    text += cp437ToUtf8(characters);
    text += '\n';
  }
  return text;
}

}  // namespace haulaby
