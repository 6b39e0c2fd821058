#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

#include "console/audio_out.hpp"
#include "console/console_events.hpp"
#include "console/waiter.hpp"

namespace haulaby {

// The PC speaker: a queue of tones on its own timeline, in foreground or background mode. The
// timeline is kept on the steady clock, so the game waits exactly as long with a sound card, without
// one, and on a virtual clock; the audio output only renders what it is handed.
class Speaker {
 public:
  Speaker(AudioOut& audio, Waiter& waiter, ConsoleEvents* events);

  // Length > 0: queue a tone (foreground: wait until every earlier tone has finished, start this one,
  // return; background: queue and return, waiting only while 256 tones wait). Length 0: silence at
  // once and drop every waiting tone. Lengths are carried to 1/32 of a tick.
  void playTone(int frequency, float ticks);
  // The music notation subset: MB, MF, N0..N84 (blanks and ";" ignored, letters in either case).
  void playMusic(std::string_view text);
  // Silences, empties the queue and restores foreground mode; tells no observer (a reset does it).
  void reset();
  SoundMode mode() const { return mode_; }

 private:
  AudioOut& audio_;
  Waiter& waiter_;
  ConsoleEvents* events_;
  // Puts a tone on the timeline by the rules of the mode in force and hands it to the audio output.
  void queueTone(int frequency, int lengthIn32ndTicks);
  void musicTone(int frequency, int lengthIn32ndTicks);
  void dropStarted(double now);
  void silence();

  SoundMode mode_ = SoundMode::Foreground;
  // Start times (steady seconds) of the tones not yet started, and the end of the last tone queued.
  std::deque<double> waitingStarts_;
  double timelineEnd_ = 0;
};

}  // namespace haulaby
