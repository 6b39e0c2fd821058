#include "keeping/catch_up.hpp"

#include <cmath>
#include <limits>

#include "console/forced_end.hpp"
#include "keeping/journal_notes.hpp"

namespace haulaby {

CatchUp::CatchUp(const Journal& journal, const Ports& machine, const WhereItStood& where, HandOver handOver)
    : journal_(journal),
      machine_(machine),
      where_(where),
      handOver_(std::move(handOver)),
      // Only haulaby's own writing puts every value just where the game drew it.
      writtenByHaulaby_(!journal.notes.writer.empty()),
      virtualClock_(journal.script.startOfDay),
      journalScript_(journal.script),
      journalKeys_(virtualClock_, this, &journalScript_) {
  journalKeys_.apply(journalScript_.opening());
}

bool CatchUp::isLive() {
  if (!handedOver_ && !difference_ && !journalKeys_.scriptedLeft()) handOver();
  return live_.has_value();
}

// Keys typed ahead that the game had not read when the journal ends are no part of the game that
// goes on: the hand-over comes with the last key read, whatever still waits.
void CatchUp::handOver() {
  // Once only: a hand-over that throws (a summary stops there) leaves the game muted as it unwinds.
  handedOver_ = true;
  live_.emplace(handOver_());
}

void CatchUp::show() {
  if (shown_) return;
  shown_ = true;
  offset_ = virtualClock_.now() - machine_.clock.now();
  if (ConsoleEvents* events = live_->events) {
    if (screen_ != nullptr) events->consoleOpened(*screen_);
    if (lastRead_) events->readBegins(*lastRead_);
  }
}

double CatchUp::onMachineClock(double deadline) const {
  if (!std::isfinite(deadline)) return deadline;
  double there = deadline - offset_;
  // Rounded the other way, the game would find its deadline not yet come and read again.
  while (there + offset_ < deadline) there = std::nextafter(there, std::numeric_limits<double>::infinity());
  return there;
}

void CatchUp::differ(int line, std::string what) {
  JournalDifference difference{line, keysRead_, where_.describe(), std::move(what), {}};
  if (journal_.notes.writer != journalWriter()) difference.writer = journal_.notes.writer;
  difference_ = std::move(difference);
  throw ForcedEnd(std::string(kJournalDiffers));
}

void CatchUp::directiveBegins(std::string_view) {
  const std::size_t directive = directivesBegun_++;
  if (screen_ != nullptr && !checkHolds(journal_.notes, directive, *screen_))
    differ(journal_.notes.checks[directive].line, "the screen is not the one the journal saw");
}

void CatchUp::effectsBegin(const ScriptEffects& effects) {
  journalValues_.append(effects.randomValues);
  if (effects.strict) journalValues_.makeStrict();
}

void CatchUp::compareDraw(float value) {
  const std::size_t index = journalValues_.taken();
  if (journalValues_.waiting() == 0) {
    if (writtenByHaulaby_) {
      const auto& lines = journal_.notes.directiveLines;
      differ(directivesBegun_ == 0 ? 1 : lines[directivesBegun_ - 1], "the game draws a value the journal lacks");
    }
    return;
  }
  if (journalValues_.next() != value) differ(journal_.notes.valueLines[index], "a random draw differs");
}

// Before a key is read, every value that the journal wrote before it must have been drawn.
void CatchUp::checkAllDrawn() {
  if (!writtenByHaulaby_ || journalValues_.waiting() == 0) return;
  if (journalKeys_.typedAhead() > 0 || !journalKeys_.scriptedLeft() || journalKeys_.idleAhead()) return;
  differ(journal_.notes.valueLines[journalValues_.taken()], "the game draws fewer values than the journal holds");
}

std::string CatchUp::KeysPort::pollKey() {
  if (c_.isLive()) {
    c_.show();
    return c_.live_->keys.pollKey();
  }
  c_.checkAllDrawn();
  std::string key = c_.journalKeys_.pollKey();
  if (!key.empty()) ++c_.keysRead_;
  c_.isLive();
  return key;
}

void CatchUp::KeysPort::discardTypeAhead() {
  if (c_.isLive()) {
    c_.live_->keys.discardTypeAhead();
  } else {
    c_.journalKeys_.discardTypeAhead();
  }
}

void CatchUp::KeysPort::waitUntil(double deadline, bool wakeOnKey) {
  if (!c_.isLive() || (!c_.shown_ && !wakeOnKey)) {
    // A wait that no key can end is no read: after the hand-over it still passes unseen.
    c_.journalKeys_.waitUntil(deadline, wakeOnKey);
    return;
  }
  c_.show();
  c_.live_->keys.waitUntil(c_.onMachineClock(deadline), wakeOnKey);
}

float CatchUp::RandomPort::next() {
  if (c_.isLive()) return c_.live_->random.next();
  const float value = c_.machine_.random.next();
  c_.compareDraw(value);
  return value;
}

// The game seeds from the wall clock, which the virtual one need not match: the journal says how it
// was seeded. A seeding it does not tell of takes the game's own value.
void CatchUp::RandomPort::seed(std::int16_t value) {
  if (c_.isLive()) return c_.live_->random.seed(value);
  const auto& seeds = c_.journal_.notes.seeds;
  const std::size_t seeding = c_.seedings_++;
  c_.machine_.random.seed(seeding < seeds.size() ? seeds[seeding] : value);
}

double CatchUp::ClockPort::now() {
  const double now = c_.shown_ ? c_.machine_.clock.now() + c_.offset_ : c_.virtualClock_.now();
  if (now > last_) last_ = now;
  return last_;
}

double CatchUp::ClockPort::timeOfDay() {
  return c_.shown_ ? c_.machine_.clock.timeOfDay() : c_.virtualClock_.timeOfDay();
}

void CatchUp::DisplayPort::present(const Screen& screen, CursorShape cursor) {
  if (c_.shown_) c_.live_->display.present(screen, cursor);
}

void CatchUp::AudioPort::play(int frequency, int lengthIn32ndTicks) {
  if (c_.shown_) c_.live_->audio.play(frequency, lengthIn32ndTicks);
}

void CatchUp::AudioPort::stop() {
  if (c_.shown_) c_.live_->audio.stop();
}

void CatchUp::EventsPort::consoleOpened(const Screen& screen) {
  c_.screen_ = &screen;
  if (ConsoleEvents* events = live()) events->consoleOpened(screen);
}

void CatchUp::EventsPort::consoleClosing(const Screen& screen) {
  if (ConsoleEvents* events = live()) events->consoleClosing(screen);
  if (c_.screen_ == &screen) c_.screen_ = nullptr;
}

void CatchUp::EventsPort::readBegins(const ReadRequest& request) {
  c_.lastRead_ = request;
  if (ConsoleEvents* events = live()) events->readBegins(request);
}

void CatchUp::EventsPort::toneRequested(int frequency, int length) {
  if (ConsoleEvents* events = live()) events->toneRequested(frequency, length);
}
void CatchUp::EventsPort::toneStopped() {
  if (ConsoleEvents* events = live()) events->toneStopped();
}
void CatchUp::EventsPort::modeSet(SoundMode mode) {
  if (ConsoleEvents* events = live()) events->modeSet(mode);
}
void CatchUp::EventsPort::pauseBegins(int seconds) {
  if (ConsoleEvents* events = live()) events->pauseBegins(seconds);
}
// The console tells of each read of the keyboard just before it: the first after the hand-over is
// shown from here, so that its observers hear of this read too.
void CatchUp::EventsPort::keyAwaited(CursorShape cursor) {
  if (c_.live_) c_.show();
  if (ConsoleEvents* events = live()) events->keyAwaited(cursor);
}
void CatchUp::EventsPort::characterWritten(int row, int column, const Cell& cell) {
  if (ConsoleEvents* events = live()) events->characterWritten(row, column, cell);
}
void CatchUp::EventsPort::screenCleared() {
  if (ConsoleEvents* events = live()) events->screenCleared();
}
void CatchUp::EventsPort::screenScrolled() {
  if (ConsoleEvents* events = live()) events->screenScrolled();
}

}  // namespace haulaby
