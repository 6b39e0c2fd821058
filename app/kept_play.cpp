#include "kept_play.hpp"

#include <sys/stat.h>

#include <cstdio>

#include "keeping/kept_game.hpp"

namespace {

using namespace haulaby;

// The file of an option, or why it cannot be used ("cannot record the game: 'f' is no regular file").
std::string openFile(const std::optional<std::string>& path, JournalFileOpening (*open)(const std::string&),
                     const char* purpose, std::unique_ptr<JournalFile>& file) {
  if (!path) return {};
  JournalFileOpening opening = open(*path);
  if (auto* failure = std::get_if<std::string>(&opening)) return std::string(purpose) + ": " + *failure;
  file = std::move(std::get<std::unique_ptr<JournalFile>>(opening));
  return {};
}

// Whether the two paths name one file that is there.
bool sameFile(const std::string& one, const std::string& other) {
  struct stat a {}, b {};
  return ::stat(one.c_str(), &a) == 0 && ::stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::variant<KeptFiles, std::string> openKeptFiles(const CommandLine& line) {
  KeptFiles files;
  // Else the second opening would find the file held, as if by another game.
  if (line.continued && line.record && sameFile(*line.continued, *line.record))
    return "cannot record the game into the file it continues, '" + *line.record + "'";
  // The file to go on with first: a game that cannot go on should not leave a record file behind.
  if (std::string problem = openFile(line.continued, openFileToContinue, "cannot continue", files.continued);
      !problem.empty())
    return problem;
  if (std::string problem = openFile(line.record, openRecordFile, "cannot record the game", files.recording);
      !problem.empty())
    return problem;
  if (!line.noJournal) {
    auto opening = openFileJournalStoreOfThisUser();
    if (auto* failure = std::get_if<std::string>(&opening)) {
      files.storeProblem = std::move(*failure);
    } else {
      files.store = std::move(std::get<std::unique_ptr<FileJournalStore>>(opening));
    }
  }
  return files;
}

void playKept(const Ports& ports, StatusLine& status, KeptFiles& files, std::vector<std::string>& notices) {
  KeepingOptions options;
  options.continuing = files.continued.get();
  options.recording = files.recording.get();
  options.notice = [&](const std::string& text) {
    status.showStatus(text);
    notices.push_back(text);
  };
  options.noStore = files.storeProblem;
  playKeptGame(ports, files.store.get(), options);
}

void sayNotices(const std::vector<std::string>& notices) {
  for (const std::string& notice : notices) std::fprintf(stderr, "haulaby: %s\n", notice.c_str());
}
