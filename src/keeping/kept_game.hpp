#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/ports.hpp"
#include "keeping/held_journal.hpp"
#include "keeping/journal_store.hpp"

namespace haulaby {

struct KeepingOptions {
  // A journal to go on with at once, without the offer (haulaby --continue FILE, opened by the main
  // with openFileToContinue so that a refusal comes before the screen). It is written on, and stays
  // when the game ends through the farewell: it is the player's file.
  HeldJournal* continuing = nullptr;
  // Told each notice at once, a line each: the journal stopped being written, a new game is not kept.
  std::function<void(const std::string&)> notice;
};

enum class KeptGameEnd {
  Farewell,  // the game ended as it ends for a player
  Quit,      // the player quit at the offer page
};

struct KeptGameResult {
  KeptGameEnd end = KeptGameEnd::Farewell;
  std::vector<std::string> notices;  // every notice told, in order
};

// The whole program over a front end's ports, with its games kept in `store` (null: nothing is
// written, as with --no-journal):
// - when games cut short are kept, the offer page comes first (see offerKeptGames), each game
//   described by a replay (see describeJournal); C continues one (see continueJournal), N sets them
//   aside and starts a new game, Esc quits. A game that does not play the same here is never
//   continued: the page says where it differs and offers a new game, leaving it as it is.
// - a new game is journaled in a new journal of the store, which the farewell removes.
// An end forced from outside passes through, and the journal of the game stays for the next start.
KeptGameResult playKeptGame(const Ports& machine, JournalStore* store, const KeepingOptions& options = {});

}  // namespace haulaby
