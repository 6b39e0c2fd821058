#ifdef HAULABY_HAVE_SDL2

#include "frontends/sdl/sdl_audio.hpp"
#include "frontends/sdl/terminal_audio_guard.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "support/wave_measure.hpp"

namespace haulaby {
namespace {


// SDL's disk driver writes what the callback renders into a file instead of a sound card.
class DiskAudio {
 public:
  // One file per test and process, as CTest may run the tests side by side.
  DiskAudio()
      : path_(std::filesystem::path(testing::TempDir()) /
              (std::string("haulaby_") + testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
               std::to_string(getpid()) + ".raw")) {
    std::filesystem::remove(path_);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    // A buffer every 4 ms: the file fills about two and a half times faster than the sound would play.
    setenv("SDL_DISKAUDIODELAY", "4", 1);
  }
  ~DiskAudio() {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    std::filesystem::remove(path_);
  }
  // Waits until the file holds `frames` frames (or a generous time has passed).
  void waitFor(std::int64_t frames) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      std::error_code error;
      const auto size = std::filesystem::file_size(path_, error);
      if (!error && static_cast<std::int64_t>(size) >= frames * 2) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  test::Samples read() const {
    std::ifstream file(path_, std::ios::binary);
    test::Samples samples;
    std::int16_t sample = 0;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    return samples;
  }

 private:
  std::filesystem::path path_;
};

TEST(SdlAudioTest, RendersTonesAndRestsThroughTheDevice) {
  DiskAudio disk;
  SdlAudioOpening opening = openSdlAudio(guardAudioForTerminal);
  ASSERT_TRUE(opening.audio) << opening.error;
  const int rate = opening.audio->sampleRate();
  SquareWave timing(rate, 0, kRestFrequency);  // for the frame arithmetic only

  opening.audio->play(1109, 288);
  opening.audio->play(kRestFrequency, 64);
  opening.audio->play(441, 145);
  disk.waitFor(rate * 2);
  opening.audio.reset();  // closes the device and flushes the file
  const test::Samples out = disk.read();

  const test::Span first = test::findSound(out, 0);
  ASSERT_TRUE(first.found());
  const std::int64_t start = first.begin;
  // The lead before the first tone is short: a small buffer, not SDL's 4096 frames.
  EXPECT_LT(start, rate / 10);
  EXPECT_NEAR(first.end - start, timing.framesOf(288), 2);
  EXPECT_NEAR(test::measureFrequency(out, first, rate, timing.rampFrames()), 1109, 0.2);

  const std::int64_t restEnd = start + timing.framesOf(352);
  for (std::int64_t i = first.end; i < restEnd - 1; ++i) ASSERT_EQ(out[i], 0) << "frame " << i;

  const test::Span second = test::findSound(out, first.end);
  EXPECT_NEAR(second.begin, restEnd, 2);
  EXPECT_NEAR(second.end, start + timing.framesOf(497), 2);
  EXPECT_NEAR(test::measureFrequency(out, second, rate, timing.rampFrames()), 441, 0.2);
  EXPECT_FALSE(test::findSound(out, second.end).found());
}

TEST(SdlAudioTest, StopCutsTheSoundShort) {
  DiskAudio disk;
  SdlAudioOpening opening = openSdlAudio(guardAudioForTerminal);
  ASSERT_TRUE(opening.audio) << opening.error;
  const int rate = opening.audio->sampleRate();
  SquareWave timing(rate, 0, kRestFrequency);
  opening.audio->play(600, 640);  // 20 ticks, 1.1 s
  opening.audio->play(700, 640);
  disk.waitFor(rate * 3 / 10);
  opening.audio->stop();
  disk.waitFor(rate * 2);
  opening.audio.reset();
  const test::Samples out = disk.read();
  const test::Span sound = test::findSound(out, 0);
  ASSERT_TRUE(sound.found());
  EXPECT_LT(sound.end - sound.begin, timing.framesOf(640) / 2);
  EXPECT_FALSE(test::findSound(out, sound.end).found());
}

// Waits until the device has been let go (or a generous time has passed).
bool waitForRelease(const SdlAudio& audio) {
  const auto deadline = std::chrono::steady_clock::now() + SdlAudio::kIdleDelay + std::chrono::seconds(20);
  while (audio.isOpen() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return !audio.isOpen();
}

std::ptrdiff_t threadCount() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

TEST(SdlAudioTest, ReleasesTheIdleDeviceAndOpensItAgainForTheNextTone) {
  // SDL puts its own SIGINT and SIGTERM handlers where it finds none, unless told not to.
  struct sigaction none {}, savedInt{}, savedTerm{};
  none.sa_handler = SIG_DFL;
  sigaction(SIGINT, &none, &savedInt);
  sigaction(SIGTERM, &none, &savedTerm);
  auto handlersLeftAlone = [] {
    struct sigaction interrupt {}, terminate{};
    sigaction(SIGINT, nullptr, &interrupt);
    sigaction(SIGTERM, nullptr, &terminate);
    return interrupt.sa_handler == SIG_DFL && terminate.sa_handler == SIG_DFL;
  };

  DiskAudio disk;
  const std::ptrdiff_t threadsBefore = threadCount();
  SdlAudioOpening opening = openSdlAudio(guardAudioForTerminal);
  ASSERT_TRUE(opening.audio) << opening.error;
  SdlAudio& audio = *opening.audio;
  const int rate = audio.sampleRate();
  SquareWave timing(rate, 0, kRestFrequency);
  EXPECT_TRUE(handlersLeftAlone());

  audio.play(1109, 288);
  ASSERT_TRUE(waitForRelease(audio));
  // SDL's audio thread is gone; only the watcher is left, asleep until the next tone.
  EXPECT_EQ(threadCount(), threadsBefore + 1);
  const test::Span first = test::findSound(disk.read(), 0);
  ASSERT_TRUE(first.found());
  EXPECT_NEAR(first.end - first.begin, timing.framesOf(288), 2);

  // The device writes its file afresh when it opens again.
  audio.play(441, 145);
  audio.play(kRestFrequency, 32);
  audio.play(660, 64);
  EXPECT_TRUE(audio.isOpen());
  EXPECT_EQ(audio.sampleRate(), rate);
  EXPECT_TRUE(handlersLeftAlone());
  disk.waitFor(rate);
  opening.audio.reset();
  const test::Samples out = disk.read();
  const test::Span second = test::findSound(out, 0);
  ASSERT_TRUE(second.found());
  EXPECT_LT(second.begin, rate / 10);
  EXPECT_NEAR(second.end - second.begin, timing.framesOf(145), 2);
  EXPECT_NEAR(test::measureFrequency(out, second, rate, timing.rampFrames()), 441, 0.2);
  const test::Span third = test::findSound(out, second.end);
  EXPECT_NEAR(third.begin, second.begin + timing.framesOf(177), 2);
  EXPECT_NEAR(third.end, second.begin + timing.framesOf(241), 2);
  EXPECT_NEAR(test::measureFrequency(out, third, rate, timing.rampFrames()), 660, 0.2);

  sigaction(SIGINT, &savedInt, nullptr);
  sigaction(SIGTERM, &savedTerm, nullptr);
}

// A sound server that is away for a moment (restarting, a headset unplugged) costs the tones played
// meanwhile, not the rest of the game.
TEST(SdlAudioTest, AReopenThatFailsIsTriedAgainAtALaterTone) {
  DiskAudio disk;
  SdlAudioOpening opening = openSdlAudio(guardAudioForTerminal);
  ASSERT_TRUE(opening.audio) << opening.error;
  SdlAudio& audio = *opening.audio;
  const int rate = audio.sampleRate();
  SquareWave timing(rate, 0, kRestFrequency);
  audio.play(800, 32);
  ASSERT_TRUE(waitForRelease(audio));

  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  audio.play(800, 32);
  EXPECT_FALSE(audio.isOpen());
  // The device is back, but the next try waits: a try at every tone would hold the game up each time.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  const auto failed = std::chrono::steady_clock::now();
  audio.play(800, 32);
  EXPECT_FALSE(audio.isOpen());

  std::this_thread::sleep_until(failed + SdlAudio::kFirstRetryDelay);
  audio.play(441, 145);
  EXPECT_TRUE(audio.isOpen());
  disk.waitFor(rate / 2);
  opening.audio.reset();
  const test::Samples out = disk.read();
  const test::Span heard = test::findSound(out, 0);
  ASSERT_TRUE(heard.found());
  EXPECT_NEAR(heard.end - heard.begin, timing.framesOf(145), 2);
  EXPECT_NEAR(test::measureFrequency(out, heard, rate, timing.rampFrames()), 441, 0.2);
}

TEST(SdlAudioTest, UnknownDriverGivesAnErrorToRunSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudioOpening opening = openSdlAudio(guardAudioForTerminal);
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(opening.audio);
  EXPECT_FALSE(opening.error.empty());
}

}  // namespace
}  // namespace haulaby

#endif
