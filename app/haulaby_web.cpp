// The game in a web page: the canvas and the page's keys, WebAudio, the system clock. The page opens on
// an empty frame with a notice; the first key or click starts the game (and lets the browser play
// sound). When a game ends, through the farewell or Ctrl+C, the page says so and the next key or click
// starts another. main never returns: the page lives as long as its tab.
//
// Each game is recorded in memory as haulaby --record writes it, for the page's test to play again
// with haulaby-replay (window.haulabyRecording()); the page itself keeps no recording.
#include <sstream>

#include "console/console_events_list.hpp"
#include "console/forced_end.hpp"
#include "console/random_generator.hpp"
#include "console/screen.hpp"
#include "console/system_clock.hpp"
#include "flow/play_game.hpp"
#include "frontends/web/browser/js_page_host.hpp"
#include "frontends/web/browser/web_audio.hpp"
#include "frontends/web/web_page.hpp"
#include "replay/recorder.hpp"

int main() {
  using namespace haulaby;
  SystemClock clock;
  JsPageHost host;
  WebPage page(host, clock);
  host.connect(page);
  WebAudio audio;
  RandomGenerator random;
  // The page's key bar listens to what each read waits for.
  ConsoleEventsList events;
  events.add(&page);
  std::ostringstream recording;
  host.showRecordingFrom([&recording] { return recording.str(); });

  page.present(Screen(), CursorShape::Hidden);
  page.hold(PageNotice::PressToStart);
  for (;;) {
    recording.str("");
    {
      Recorder recorder(recording, "the page recorded this game; haulaby-replay FILE plays it again",
                        {page, page, clock, audio, random, &events});
      try {
        playGame(recorder.ports());
      } catch (const ForcedEnd&) {
      }
    }
    audio.stop();
    page.hold(PageNotice::GameEnded);
  }
}
