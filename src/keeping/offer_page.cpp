#include "keeping/offer_page.hpp"

#include <algorithm>
#include <ctime>
#include <vector>

#include "console/keys.hpp"
#include "console/screen.hpp"
#include "console/waiter.hpp"

namespace haulaby {

namespace {

// The game's colours: grey on blue as at its start, white for what matters, yellow for the keys,
// light red for a game that cannot go on, dark grey for a key that does nothing now.
constexpr int kPaper = 1;
constexpr int kText = 7;
constexpr int kBright = 15;
constexpr int kKey = 14;
constexpr int kWarning = 12;
constexpr int kDim = 8;
constexpr int kFirstColumn = 8;
constexpr char kPointer = '\x10';  // the right-pointing triangle of code page 437

void put(Screen& screen, int row, int column, int color, const std::string& text) {
  screen.setColors(color, kPaper);
  screen.moveCursor(row, column);
  // The page is drawn in plain ASCII; a text too long for the row is cut at its end.
  screen.writeText(text.substr(0, static_cast<std::size_t>(std::max(0, kColumns + 1 - column))));
}

void centred(Screen& screen, int row, int color, const std::string& text) {
  put(screen, row, std::max(1, (kColumns - static_cast<int>(text.size())) / 2 + 1), color, text);
}

// The text in lines of at most `width` characters, broken at blanks; at most `lines` of them, the
// last cut where it must.
std::vector<std::string> wrapped(std::string text, std::size_t width, int lines) {
  std::vector<std::string> rows;
  while (static_cast<int>(rows.size()) + 1 < lines && text.size() > width) {
    const std::size_t blank = text.rfind(' ', width);
    const std::size_t cut = blank == std::string::npos || blank == 0 ? width : blank;
    rows.push_back(text.substr(0, cut));
    text.erase(0, text[cut] == ' ' ? cut + 1 : cut);
  }
  rows.push_back(text);
  return rows;
}

// A key and what it does, from `column`; the column after it.
int keyHelp(Screen& screen, int row, int column, const std::string& key, const std::string& does, bool works) {
  put(screen, row, column, works ? kKey : kDim, key);
  put(screen, row, column + static_cast<int>(key.size()) + 1, works ? kText : kDim, does);
  return column + static_cast<int>(key.size() + does.size()) + 5;
}

Screen drawPage(const std::vector<OfferedGame>& games, std::size_t chosen) {
  Screen screen;
  screen.setColors(kText, kPaper, kPaper);
  screen.clear();
  const bool several = games.size() > 1;
  centred(screen, 2, kBright, several ? "Games that were cut short" : "A game that was cut short");
  centred(screen, 3, kText, "Haulaby keeps every game as it is played, and goes on with it.");
  // Three rows a game while they fit (the detail may take two of them), two when there are more.
  const int rowsPerGame = games.size() <= 5 ? 3 : 2;
  const std::size_t width = static_cast<std::size_t>(kColumns + 1 - kFirstColumn);
  for (std::size_t i = 0; i < games.size(); ++i) {
    const int row = 5 + static_cast<int>(i) * rowsPerGame;
    if (several) {
      if (i == chosen) put(screen, row, 3, kKey, std::string(1, kPointer));
      put(screen, row, 5, kKey, std::to_string(i + 1));
    }
    put(screen, row, kFirstColumn, kBright, games[i].heading);
    const std::vector<std::string> detail = wrapped(games[i].detail, width, rowsPerGame - 1);
    for (std::size_t line = 0; line < detail.size(); ++line)
      put(screen, row + 1 + static_cast<int>(line), kFirstColumn, games[i].canContinue ? kText : kWarning, detail[line]);
  }
  const bool canContinue = games[chosen].canContinue;
  if (!canContinue) centred(screen, 22, kWarning, "Nothing of this game is lost by starting a new one.");
  int column = 8;
  column = keyHelp(screen, 24, column, "C", "Continue", canContinue);
  column = keyHelp(screen, 24, column, "N", "New game", true);
  column = keyHelp(screen, 24, column, "Esc", "Quit", true);
  if (several) keyHelp(screen, 24, column, "1-" + std::to_string(games.size()), "Choose a game", true);
  screen.setColors(kText, kPaper);
  screen.moveCursor(25, 1);
  return screen;
}

}  // namespace

OfferChoice offerKeptGames(Display& display, KeySource& keys, const std::vector<OfferedGame>& games) {
  const std::vector<OfferedGame> listed(games.begin(), games.begin() + std::min(games.size(), kOfferedGames));
  if (listed.empty()) return {OfferAnswer::NewGame, 0};
  std::size_t chosen = 0;
  // Keys typed before the page showed answer nothing on it.
  keys.discardTypeAhead();
  display.present(drawPage(listed, chosen), CursorShape::Hidden);
  for (;;) {
    const std::string key = keys.pollKey();
    if (key.empty()) {
      keys.waitUntil(kForever, true);
      continue;
    }
    if ((key == "c" || key == "C") && listed[chosen].canContinue) return {OfferAnswer::Continue, chosen};
    if (key == "n" || key == "N") return {OfferAnswer::NewGame, 0};
    if (key == keys::Escape) return {OfferAnswer::Quit, 0};
    if (key.size() == 1 && key[0] >= '1' && key[0] < '1' + static_cast<int>(listed.size()) && listed.size() > 1) {
      chosen = static_cast<std::size_t>(key[0] - '1');
      display.present(drawPage(listed, chosen), CursorShape::Hidden);
    }
  }
}

std::string cutShortHeading(long long writtenAt) {
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  const std::time_t when = static_cast<std::time_t>(writtenAt);
  std::tm local{};
  localtime_r(&when, &local);
  char minutes[8];
  std::strftime(minutes, sizeof minutes, "%H:%M", &local);
  return "Cut short on " + std::to_string(local.tm_mday) + " " + kMonths[local.tm_mon % 12] + " " +
         std::to_string(local.tm_year + 1900) + " at " + minutes;
}

}  // namespace haulaby
