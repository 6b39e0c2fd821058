#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.hpp"
#include "console/ports.hpp"
#include "console/status_line.hpp"
#include "keeping/file_journal_store.hpp"
#include "keeping/journal_file.hpp"

// What haulaby keeps of its games and what it records, around any front end.

// The files of a run, opened before the front end, so that a file that cannot be used is refused
// before the screen is touched (and an existing file given to --record is emptied only once the game
// writes to it).
struct KeptFiles {
  std::unique_ptr<haulaby::FileJournalStore> store;  // none with --no-journal, or where it cannot be
  std::string storeProblem;                          // why it cannot be, told once the game shows
  std::unique_ptr<haulaby::JournalFile> continued;   // --continue FILE
  std::unique_ptr<haulaby::JournalFile> recording;   // --record FILE
};

// The files the command line asks for; or, in one line, why the game cannot start.
std::variant<KeptFiles, std::string> openKeptFiles(const haulaby::CommandLine& line);

// The whole program over a front end's ports (see playKeptGame): each notice shown at once on the
// front end's status line and added to `notices`, for the program to say again once the front end is
// closed. Whatever ends the game from outside passes through.
void playKept(const haulaby::Ports& ports, haulaby::StatusLine& status, KeptFiles& files,
              std::vector<std::string>& notices);

// Says the notices on standard error, a line each, after the front end has given the screen back.
void sayNotices(const std::vector<std::string>& notices);
