/*
 * Passes each tone and each stop straight on to the page's script, keeping no state here.
 */
#include "frontends/web/browser/web_audio.hpp"

extern "C" {
void haulaby_audio_play(int frequency, int lengthIn32ndTicks);
void haulaby_audio_stop();
}

namespace haulaby {

void WebAudio::play(int frequency, int lengthIn32ndTicks) { haulaby_audio_play(frequency, lengthIn32ndTicks); }

void WebAudio::stop() { haulaby_audio_stop(); }

}  // namespace haulaby
