#pragma once

#include "console/audio_out.hpp"

namespace haulaby {

// The sound card of the page: WebAudio square waves, each tone scheduled on the audio clock where the
// one before ends (page.js). Silent until the player's first key or click lets the browser play.
class WebAudio final : public AudioOut {
 public:
  void play(int frequency, int lengthIn32ndTicks) override;
  void stop() override;
};

}  // namespace haulaby
