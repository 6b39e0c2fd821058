#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace haulaby {

// A journal that this game holds and writes: a file, or the browser's storage. While it is held no
// other game writes it (a file is locked, and the system drops the lock when the process ends,
// however it ends). Writing never stops the game: the first failure is kept as a value, and from
// then on nothing more is written, so that what was written stays whole.
class HeldJournal {
 public:
  virtual ~HeldJournal() = default;
  // What the journal holds now.
  virtual std::string text() = 0;
  // Appends the bytes.
  virtual void write(std::string_view bytes) = 0;
  // Returns once everything written so far would outlive the machine stopping now.
  virtual void makeDurable() = 0;
  // Keeps the first `length` bytes and drops the rest.
  virtual void truncate(std::size_t length) = 0;
  // The game ended through the farewell: the journal is removed.
  virtual void remove() = 0;
  // Why the journal stopped being written or could not be removed, in one line; empty while all is well.
  virtual const std::string& failure() const = 0;
  // What a player calls it ("/home/ann/.local/state/haulaby/journal.txt").
  virtual std::string name() const = 0;
};

}  // namespace haulaby
