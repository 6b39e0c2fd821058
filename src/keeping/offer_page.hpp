#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "console/display.hpp"
#include "console/key_source.hpp"

namespace haulaby {

// One game on the offer page.
struct OfferedGame {
  std::string heading;  // "Cut short on 14 May 2024 at 21:03"
  std::string detail;   // where it stood, or why it cannot go on
  bool canContinue = true;
};

// What the player answered.
enum class OfferAnswer { Continue, NewGame, Quit };
struct OfferChoice {
  OfferAnswer answer = OfferAnswer::Quit;
  std::size_t game = 0;  // the chosen game, for Continue
};

// The most games the page lists, each chosen by its digit.
inline constexpr std::size_t kOfferedGames = 9;

// The page before the title that offers the games cut short (the first kOfferedGames of them),
// drawn on the display as an 80 x 25 text screen in the game's colours and answered from the key
// source: C continues the chosen game (one that can go on), N starts a new game, Esc quits, and with
// several games a digit chooses one; other keys change nothing. It waits for keys without spinning;
// an end forced from outside passes through.
OfferChoice offerKeptGames(Display& display, KeySource& keys, const std::vector<OfferedGame>& games);

// The heading of a game last written at `writtenAt` (seconds since 1970), in local time.
std::string cutShortHeading(long long writtenAt);

}  // namespace haulaby
