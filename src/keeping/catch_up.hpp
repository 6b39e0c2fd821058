#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/audio_out.hpp"
#include "console/clock.hpp"
#include "console/console_events.hpp"
#include "console/display.hpp"
#include "console/key_source.hpp"
#include "console/ports.hpp"
#include "console/random_source.hpp"
#include "keeping/journal_difference.hpp"
#include "keeping/journal_reading.hpp"
#include "keeping/where_it_stood.hpp"
#include "replay/script_feed.hpp"
#include "replay/scripted_random.hpp"
#include "replay/virtual_clock.hpp"
#include "replay/virtual_keys.hpp"

namespace haulaby {

// The reason of the ForcedEnd that stops a game whose journal does not play the same here.
inline constexpr std::string_view kJournalDiffers = "the journal does not play the same here";

// The ports a kept game goes on over. Until the game has read the journal's last key, the game is
// caught up: the journal's keys (its idle reads too) on the virtual clock, with nothing shown or
// heard; every draw comes from the machine's own random source, seeded as the game was seeded when
// the journal was written, and is compared with the journal's value; each screen check is compared
// with the screen. Then comes the hand-over: from there on the game draws from and is written to the
// ports that `handOver` gives (the machine's, with a journal recorder around them, say). What the
// game did after that last key, up to its next read of the keyboard (the pauses and tunes of the
// answer, say), it does again, still unseen and unheard on the virtual clock; at that read the player
// sees the game: the ports that `handOver` gave take over, on a steady time that goes on from the
// virtual one, never back, and their observers hear of the console as it stands. The console's wait
// there shows the player the screen they last saw.
//
// A draw or a check that does not hold during the catch-up stops the game with ForcedEnd
// (kJournalDiffers) and keeps the difference; so does a journal written by haulaby in which the game
// draws more or fewer values between two keys than the journal holds.
class CatchUp final : private ScriptListener {
 public:
  using HandOver = std::function<Ports()>;

  // `machine`: the ports the game goes on over (their random source serves the catch-up too, their
  // clock gives the steady time after it, so the ports `handOver` gives keep that clock and that
  // random source). `where` follows the game (it is the observer of the game played on ports()), for
  // what a difference says.
  CatchUp(const Journal& journal, const Ports& machine, const WhereItStood& where, HandOver handOver);
  CatchUp(const CatchUp&) = delete;
  CatchUp& operator=(const CatchUp&) = delete;

  Ports ports() { return {display_, keys_, clock_, audio_, random_, &events_}; }
  // Whether the game has been handed over to the live ports.
  bool live() const { return live_.has_value(); }
  const std::optional<JournalDifference>& difference() const { return difference_; }

 private:
  class KeysPort final : public KeySource {
   public:
    explicit KeysPort(CatchUp& c) : c_(c) {}
    std::string pollKey() override;
    void discardTypeAhead() override;
    void waitUntil(double deadline, bool wakeOnKey) override;

   private:
    CatchUp& c_;
  };
  class RandomPort final : public RandomSource {
   public:
    explicit RandomPort(CatchUp& c) : c_(c) {}
    float next() override;
    void seed(std::int16_t value) override;

   private:
    CatchUp& c_;
  };
  class ClockPort final : public Clock {
   public:
    explicit ClockPort(CatchUp& c) : c_(c) {}
    double now() override;
    double timeOfDay() override;

   private:
    CatchUp& c_;
    double last_ = 0;
  };
  class DisplayPort final : public Display {
   public:
    explicit DisplayPort(CatchUp& c) : c_(c) {}
    void present(const Screen& screen, CursorShape cursor) override;

   private:
    CatchUp& c_;
  };
  class AudioPort final : public AudioOut {
   public:
    explicit AudioPort(CatchUp& c) : c_(c) {}
    void play(int frequency, int lengthIn32ndTicks) override;
    void stop() override;

   private:
    CatchUp& c_;
  };
  // Hears the console during the catch-up (its screen, the read it waits for) and passes everything on
  // once the game is live.
  class EventsPort final : public ConsoleEvents {
   public:
    explicit EventsPort(CatchUp& c) : c_(c) {}
    void consoleOpened(const Screen& screen) override;
    void consoleClosing(const Screen& screen) override;
    void toneRequested(int frequency, int lengthIn32ndTicks) override;
    void toneStopped() override;
    void modeSet(SoundMode mode) override;
    void pauseBegins(int seconds) override;
    void readBegins(const ReadRequest& request) override;
    void keyAwaited(CursorShape cursor) override;
    void characterWritten(int row, int column, const Cell& cell) override;
    void screenCleared() override;
    void screenScrolled() override;

   private:
    ConsoleEvents* live() const { return c_.shown_ ? c_.live_->events : nullptr; }
    CatchUp& c_;
  };

  // Hands over once the journal's last key has been read; whether the game is live.
  bool isLive();
  void handOver();
  // At the first read of the keyboard after the hand-over: the player sees the game from here on.
  void show();
  // The deadline of the steady time as the machine's clock reads it, never a moment early.
  double onMachineClock(double deadline) const;
  void directiveBegins(std::string_view directive) override;
  void effectsBegin(const ScriptEffects& effects) override;
  void compareDraw(float value);
  void checkAllDrawn();
  [[noreturn]] void differ(int line, std::string what);

  const Journal& journal_;
  Ports machine_;
  const WhereItStood& where_;
  HandOver handOver_;
  bool writtenByHaulaby_;

  VirtualClock virtualClock_;
  ScriptedRandom journalValues_;
  HeldScript journalScript_;
  VirtualKeys journalKeys_;
  bool handedOver_ = false;
  std::optional<Ports> live_;
  bool shown_ = false;
  double offset_ = 0;  // steady time minus the machine's clock, once shown
  const Screen* screen_ = nullptr;
  std::optional<ReadRequest> lastRead_;
  std::size_t keysRead_ = 0;
  std::size_t directivesBegun_ = 0;
  std::size_t seedings_ = 0;
  std::optional<JournalDifference> difference_;

  KeysPort keys_{*this};
  RandomPort random_{*this};
  ClockPort clock_{*this};
  DisplayPort display_{*this};
  AudioPort audio_{*this};
  EventsPort events_{*this};
};

}  // namespace haulaby
