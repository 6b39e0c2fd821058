// The game in a web page: the canvas and the page's keys, WebAudio, the system clock. The page opens on
// an empty frame with a notice; the first key or click starts the game (and lets the browser play
// sound). When a game ends, through the farewell or Ctrl+C, the page says so and the next key or click
// starts another. main never returns: the page lives as long as its tab.
#include "console/console_events_list.hpp"
#include "console/forced_end.hpp"
#include "console/random_generator.hpp"
#include "console/screen.hpp"
#include "console/system_clock.hpp"
#include "flow/play_game.hpp"
#include "frontends/web/browser/js_page_host.hpp"
#include "frontends/web/browser/web_audio.hpp"
#include "frontends/web/web_page.hpp"

#ifdef HAULABY_RECORDING_PAGE
#include <sstream>

#include "replay/recorder.hpp"
#endif

namespace {

using namespace haulaby;

#ifdef HAULABY_RECORDING_PAGE
// The page of the tests records each game in memory as haulaby --record writes it, for the test to play
// it again with haulaby-replay (window.haulabyRecording()). The published page does not: the streams a
// recording is written through would make it a third larger.
class Games {
 public:
  explicit Games(JsPageHost& host) {
    host.showRecordingFrom([this] { return recording_.str(); });
  }
  void play(const Ports& ports) {
    recording_.str("");
    Recorder recorder(recording_, "the page recorded this game; haulaby-replay FILE plays it again", ports);
    playGame(recorder.ports());
  }

 private:
  std::ostringstream recording_;
};
#else
struct Games {
  explicit Games(JsPageHost&) {}
  void play(const Ports& ports) { playGame(ports); }
};
#endif

}  // namespace

int main() {
  SystemClock clock;
  JsPageHost host;
  WebPage page(host, clock);
  host.connect(page);
  WebAudio audio;
  RandomGenerator random;
  // The page's key bar listens to what each read waits for.
  ConsoleEventsList events;
  events.add(&page);
  Games games(host);

  page.present(Screen(), CursorShape::Hidden);
  page.hold(PageNotice::PressToStart);
  for (;;) {
    try {
      games.play({page, page, clock, audio, random, &events});
    } catch (const ForcedEnd&) {
    }
    audio.stop();
    page.hold(PageNotice::GameEnded);
  }
}
