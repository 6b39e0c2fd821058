#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "keeping/held_journal.hpp"

namespace haulaby {

// A journal that no running game holds: a game cut short.
struct KeptJournal {
  std::string name;         // the store's name for it
  std::string text;         // what it holds
  long long writtenAt = 0;  // when it was last written, in seconds since 1970
};

using HeldJournalOpening = std::variant<std::unique_ptr<HeldJournal>, std::string>;

// Where a player's games are kept between two runs of the program: the files of the state folder, or
// the browser's storage. Two games at once never hold one journal.
class JournalStore {
 public:
  virtual ~JournalStore() = default;
  // Every journal kept and held by no running game, the last written first.
  virtual std::vector<KeptJournal> kept() = 0;
  // A new journal for a new game, held by it; or why there is none.
  virtual HeldJournalOpening startNew() = 0;
  // A kept journal, held to be continued; or why not (another game took it since it was listed).
  virtual HeldJournalOpening take(const std::string& name) = 0;
  // Takes a kept journal out of the offer and keeps it among the games cut short, the last ten of
  // them; answers why that failed, or nothing.
  virtual std::string setAside(const std::string& name) = 0;
};

}  // namespace haulaby
