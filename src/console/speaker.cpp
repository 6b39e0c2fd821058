#include "console/speaker.hpp"

#include <cassert>
#include <cctype>
#include <cmath>
#include <string>

namespace haulaby {

namespace {

// The tone queue holds this many tones that have not started yet.
constexpr std::size_t kQueueRoom = 256;
// A wake-up this late is no longer the ordinary lateness of a wait.
constexpr double kStallSeconds = 0.02;

// A quarter note at tempo 120 in 1/32 of a tick: 139776 div (120 x 4). A note sounds for 7/8 of it
// and is silent for 1/8, each part cut down to whole thirty-seconds, so a note and its silence make
// 290 while a rest keeps all 291.
constexpr int kQuarterNote = 139776 / (120 * 4);
constexpr int kNoteSounding = kQuarterNote * 7 / 8;
constexpr int kNoteSilence = kQuarterNote / 8;

// C to B of the octave the notation counts as 6; lower octaves halve them.
constexpr int kTopOctave[12] = {4186, 4435, 4699, 4978, 5274, 5588, 5920, 6272, 6645, 7040, 7459, 7902};

int musicNoteFrequency(int note) {
  const int octave = (note - 1) / 12;
  const int semitone = (note - 1) % 12;
  const int shift = 6 - octave;
  const int base = kTopOctave[semitone];
  // Divided by 2^shift, rounded to nearest with halves up.
  return shift == 0 ? base : (base + (1 << (shift - 1))) >> shift;
}

double secondsOf(int lengthIn32ndTicks) { return lengthIn32ndTicks * (kTickSeconds / 32); }

}  // namespace

Speaker::Speaker(AudioOut& audio, Waiter& waiter, ConsoleEvents* events)
    : audio_(audio), waiter_(waiter), events_(events) {}

void Speaker::playTone(int frequency, float ticks) {
  assert(ticks >= 0 && ticks < 65536);
  if (ticks == 0) {
    if (events_) events_->toneStopped();
    silence();
    return;
  }
  const int length = static_cast<int>(std::lround(ticks * 32.0f));
  if (events_) events_->toneRequested(frequency, length);
  queueTone(frequency, length);
}

void Speaker::queueTone(int frequency, int lengthIn32ndTicks) {
  double now = waiter_.now();
  double start = now;
  if (mode_ == SoundMode::Foreground) {
    if (timelineEnd_ > now) {
      waiter_.waitUntil(timelineEnd_, false);
      // Start at the end of the tone before, not at the wake-up: a late wake-up must not add up
      // over a tune. After a stall (a suspended process) the sound card has run dry and starts the
      // tone only now, so the timeline starts it now too.
      const double woke = waiter_.now();
      start = woke - timelineEnd_ < kStallSeconds ? timelineEnd_ : woke;
    }
    waitingStarts_.clear();
  } else {
    dropStarted(now);
    while (waitingStarts_.size() >= kQueueRoom) {
      waiter_.waitUntil(waitingStarts_.front(), false);
      now = waiter_.now();
      dropStarted(now);
    }
    if (timelineEnd_ > now) {
      start = timelineEnd_;
      waitingStarts_.push_back(start);
    }
  }
  timelineEnd_ = start + secondsOf(lengthIn32ndTicks);
  audio_.play(frequency, lengthIn32ndTicks);
}

void Speaker::dropStarted(double now) {
  while (!waitingStarts_.empty() && waitingStarts_.front() <= now) waitingStarts_.pop_front();
}

void Speaker::silence() {
  audio_.stop();
  waitingStarts_.clear();
  timelineEnd_ = waiter_.now();
}

void Speaker::playMusic(std::string_view text) {
  std::string commands;
  for (char c : text) {
    if (c == ' ' || c == ';') continue;
    commands += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  std::size_t i = 0;
  while (i < commands.size()) {
    const char command = commands[i++];
    if (command == 'M' && i < commands.size() && (commands[i] == 'B' || commands[i] == 'F')) {
      mode_ = commands[i++] == 'B' ? SoundMode::Background : SoundMode::Foreground;
      if (events_) events_->modeSet(mode_);
    } else if (command == 'N') {
      int note = 0;
      std::size_t digits = 0;
      while (i < commands.size() && std::isdigit(static_cast<unsigned char>(commands[i])) && digits < 3) {
        note = note * 10 + (commands[i++] - '0');
        ++digits;
      }
      // The game writes only N0..N84; anything else is not a note of this notation.
      if (digits == 0 || note > 84) continue;
      if (note == 0) {
        musicTone(kRestFrequency, kQuarterNote);
      } else {
        musicTone(musicNoteFrequency(note), kNoteSounding);
        musicTone(kRestFrequency, kNoteSilence);
      }
    }
  }
}

void Speaker::musicTone(int frequency, int lengthIn32ndTicks) {
  if (events_) events_->toneRequested(frequency, lengthIn32ndTicks);
  queueTone(frequency, lengthIn32ndTicks);
}

void Speaker::reset() {
  silence();
  mode_ = SoundMode::Foreground;
}

}  // namespace haulaby
