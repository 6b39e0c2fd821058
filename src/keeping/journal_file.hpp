#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "keeping/held_journal.hpp"
#include "keeping/unique_fd.hpp"

namespace haulaby {

// A journal in a file that this process holds locked (flock, exclusive). Writes are appended with
// write(2), and makeDurable is fdatasync; the first failure stops the writing and says in one line
// what failed ("cannot write ...: No space left on device").
class JournalFile final : public HeldJournal {
 public:
  // `fd` is open for reading and appending, and locked; `folder` holds it under `fileName` (for
  // remove); `path` is what a player calls it. With emptyAtFirstWrite, whatever the file held goes
  // only when the first bytes are written.
  JournalFile(UniqueFd fd, UniqueFd folder, std::string fileName, std::string path, bool emptyAtFirstWrite = false);

  std::string text() override;
  void write(std::string_view bytes) override;
  void makeDurable() override;
  void truncate(std::size_t length) override;
  void remove() override;
  const std::string& failure() const override { return failure_; }
  std::string name() const override { return path_; }

 private:
  void fail(std::string_view what);

  UniqueFd fd_;
  UniqueFd folder_;
  std::string fileName_;
  std::string path_;
  bool emptyAtFirstWrite_;
  bool unsynced_ = false;
  std::string failure_;
};

// Everything the open file `fd` holds, read from its start.
std::string readWholeFile(int fd);

// Opening a file the player named: the file, or why it cannot be used.
using JournalFileOpening = std::variant<std::unique_ptr<JournalFile>, std::string>;

// The file of haulaby --record FILE: created when missing (as the player's files are, under the
// umask); what it held goes only when the game writes its first line. Refused before the game starts:
// what is no regular file (a FIFO, a device, which could block the game) and a file that another game
// is writing.
JournalFileOpening openRecordFile(const std::string& path);

// The file of haulaby --continue FILE: a recording or a journal, which the game goes on writing. It
// must exist and be a regular file that no other game is writing.
JournalFileOpening openFileToContinue(const std::string& path);

}  // namespace haulaby
