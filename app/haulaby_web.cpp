// The game in a web page: the canvas and the page's keys, WebAudio, the system clock. The page opens on
// an empty frame with a notice; the first key or click starts the game (and lets the browser play
// sound). When a game ends, through the farewell or Ctrl+C, the page says so and the next key or click
// starts another. main never returns: the page lives as long as its tab.
#include "console/forced_end.hpp"
#include "console/random_generator.hpp"
#include "console/screen.hpp"
#include "console/system_clock.hpp"
#include "flow/play_game.hpp"
#include "frontends/web/browser/js_page_host.hpp"
#include "frontends/web/browser/web_audio.hpp"
#include "frontends/web/web_page.hpp"

int main() {
  using namespace haulaby;
  SystemClock clock;
  JsPageHost host;
  WebPage page(host, clock);
  host.connect(page);
  WebAudio audio;
  RandomGenerator random;

  page.present(Screen(), CursorShape::Hidden);
  page.hold(PageNotice::PressToStart);
  for (;;) {
    try {
      playGame({page, page, clock, audio, random});
    } catch (const ForcedEnd&) {
    }
    audio.stop();
    page.hold(PageNotice::GameEnded);
  }
}
