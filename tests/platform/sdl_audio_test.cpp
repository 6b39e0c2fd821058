#ifdef HAULABY_HAVE_SDL2

#include "platform/sdl_audio.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "wave_measure.hpp"

namespace haulaby {
namespace {

constexpr int kRest = 32767;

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
  SdlAudioOpening opening = openSdlAudio();
  ASSERT_TRUE(opening.audio) << opening.error;
  const int rate = opening.audio->sampleRate();
  SquareWave timing(rate, 0);  // for the frame arithmetic only

  opening.audio->play(1109, 288);
  opening.audio->play(kRest, 64);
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
  SdlAudioOpening opening = openSdlAudio();
  ASSERT_TRUE(opening.audio) << opening.error;
  const int rate = opening.audio->sampleRate();
  SquareWave timing(rate, 0);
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

TEST(SdlAudioTest, UnknownDriverGivesAnErrorToRunSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudioOpening opening = openSdlAudio();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(opening.audio);
  EXPECT_FALSE(opening.error.empty());
}

}  // namespace
}  // namespace haulaby

#endif
