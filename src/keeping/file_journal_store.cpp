#include "keeping/file_journal_store.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "keeping/journal_file.hpp"

namespace haulaby {

namespace {

constexpr mode_t kPrivateFile = 0600;
// More games at once than anyone plays; the bound only keeps a folder full of journals from
// being counted through for ever.
constexpr int kMostJournals = 99;

bool isJournalName(const std::string& name) {
  if (name == "journal.txt") return true;
  const std::string_view view(name);
  if (!view.starts_with("journal-") || !view.ends_with(".txt")) return false;
  const std::string_view number = view.substr(8, view.size() - 12);
  return !number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string journalName(int number) {
  return number == 1 ? "journal.txt" : "journal-" + std::to_string(number) + ".txt";
}

std::vector<std::string> namesIn(int folder) {
  std::vector<std::string> names;
  const int copy = ::dup(folder);
  if (copy < 0) return names;
  DIR* listing = ::fdopendir(copy);
  if (listing == nullptr) {
    ::close(copy);
    return names;
  }
  ::rewinddir(listing);
  while (const dirent* entry = ::readdir(listing)) names.emplace_back(entry->d_name);
  ::closedir(listing);
  return names;
}

// A journal of the folder, opened without following a link: only a regular file is one.
UniqueFd openJournal(int folder, const std::string& name, int flags) {
  UniqueFd fd(::openat(folder, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (fd && (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))) return UniqueFd();
  return fd;
}

// The name a game set aside takes: when it was last written, made unique.
std::string cutShortName(int folder, long long writtenAt) {
  const std::time_t when = static_cast<std::time_t>(writtenAt);
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "journal-%Y%m%d-%H%M%S", &local);
  for (int n = 1;; ++n) {
    const std::string name = std::string(stamp) + (n == 1 ? "" : "-" + std::to_string(n)) + ".txt";
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) return name;
  }
}

// Removes the oldest games of the cut-short folder beyond the last ones it keeps.
void pruneCutShort(int folder) {
  struct Entry {
    std::string name;
    long long writtenAt;
  };
  std::vector<Entry> games;
  for (const std::string& name : namesIn(folder)) {
    struct stat status {};
    if (!std::string_view(name).ends_with(".txt")) continue;
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) continue;
    games.push_back({name, static_cast<long long>(status.st_mtime)});
  }
  if (games.size() <= kGamesCutShortKept) return;
  std::sort(games.begin(), games.end(), [](const Entry& a, const Entry& b) {
    return a.writtenAt != b.writtenAt ? a.writtenAt > b.writtenAt : a.name > b.name;
  });
  for (std::size_t i = kGamesCutShortKept; i < games.size(); ++i) ::unlinkat(folder, games[i].name.c_str(), 0);
}

}  // namespace

std::vector<KeptJournal> FileJournalStore::kept() {
  std::vector<KeptJournal> journals;
  for (const std::string& name : namesIn(folder_.fd.get())) {
    if (!isJournalName(name)) continue;
    const UniqueFd fd = openJournal(folder_.fd.get(), name, O_RDONLY);
    // A shared lock is refused while a running game holds the journal.
    if (!fd || ::flock(fd.get(), LOCK_SH | LOCK_NB) != 0) continue;
    struct stat status {};
    ::fstat(fd.get(), &status);
    journals.push_back({name, readWholeFile(fd.get()), static_cast<long long>(status.st_mtime)});
  }
  std::sort(journals.begin(), journals.end(), [](const KeptJournal& a, const KeptJournal& b) {
    return a.writtenAt != b.writtenAt ? a.writtenAt > b.writtenAt : a.name < b.name;
  });
  return journals;
}

HeldJournalOpening FileJournalStore::startNew() {
  for (int number = 1; number <= kMostJournals; ++number) {
    const std::string name = journalName(number);
    UniqueFd fd(::openat(folder_.fd.get(), name.c_str(),
                         O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile));
    if (!fd && errno == EEXIST) continue;
    const std::string path = folder_.path + "/" + name;
    if (!fd) return "cannot make '" + path + "': " + std::strerror(errno);
    // The umask may have taken bits the mode gave; and a lister's short shared lock may still be on.
    if (::fchmod(fd.get(), kPrivateFile) != 0 || ::flock(fd.get(), LOCK_EX) != 0) {
      const std::string failure = "cannot take '" + path + "': " + std::strerror(errno);
      ::unlinkat(folder_.fd.get(), name.c_str(), 0);
      return failure;
    }
    // The new name itself reaches the disk, not only what the file will hold.
    ::fsync(folder_.fd.get());
    UniqueFd folder(::dup(folder_.fd.get()));
    return std::make_unique<JournalFile>(std::move(fd), std::move(folder), name, path);
  }
  return "'" + folder_.path + "' holds too many journals";
}

HeldJournalOpening FileJournalStore::take(const std::string& name) {
  const std::string path = folder_.path + "/" + name;
  if (!isJournalName(name)) return "'" + path + "' is no journal";
  UniqueFd fd = openJournal(folder_.fd.get(), name, O_RDWR | O_APPEND);
  if (!fd) return "cannot open '" + path + "'";
  const int statusFlags = ::fcntl(fd.get(), F_GETFL);
  if (statusFlags != -1) ::fcntl(fd.get(), F_SETFL, statusFlags & ~O_NONBLOCK);
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return "another game has taken '" + path + "'";
  UniqueFd folder(::dup(folder_.fd.get()));
  return std::make_unique<JournalFile>(std::move(fd), std::move(folder), name, path);
}

std::string FileJournalStore::setAside(const std::string& name) {
  const std::string path = folder_.path + "/" + name;
  if (!isJournalName(name)) return "'" + path + "' is no journal";
  const UniqueFd fd = openJournal(folder_.fd.get(), name, O_RDONLY);
  // Held meanwhile by a game that continues it: it is that game's now.
  if (!fd || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return {};
  OwnFolderOpening opening = openOwnFolder(folder_, "cut-short");
  if (const auto* failure = std::get_if<std::string>(&opening)) return *failure;
  const OwnFolder& cutShort = std::get<OwnFolder>(opening);
  struct stat status {};
  ::fstat(fd.get(), &status);
  // A link under a name that is free, then the old name goes: the journal is never lost in between,
  // and nothing that appeared under the new name meanwhile is replaced.
  for (;;) {
    const std::string target = cutShortName(cutShort.fd.get(), static_cast<long long>(status.st_mtime));
    if (::linkat(folder_.fd.get(), name.c_str(), cutShort.fd.get(), target.c_str(), 0) == 0) break;
    if (errno != EEXIST) return "cannot set '" + path + "' aside: " + std::strerror(errno);
  }
  if (::unlinkat(folder_.fd.get(), name.c_str(), 0) != 0)
    return "cannot set '" + path + "' aside: " + std::strerror(errno);
  pruneCutShort(cutShort.fd.get());
  return {};
}

std::variant<std::unique_ptr<FileJournalStore>, std::string> openFileJournalStore(const char* xdgStateHome,
                                                                                  const char* home) {
  OwnFolderOpening opening = openStateFolder(xdgStateHome, home);
  if (auto* failure = std::get_if<std::string>(&opening)) return std::move(*failure);
  return std::make_unique<FileJournalStore>(std::get<OwnFolder>(std::move(opening)));
}

std::variant<std::unique_ptr<FileJournalStore>, std::string> openFileJournalStoreOfThisUser() {
  return openFileJournalStore(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

}  // namespace haulaby
