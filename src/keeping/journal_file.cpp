/*
 * Keeps a journal in a regular file through POSIX calls, under an exclusive flock. Both open
 * functions go through one helper that checks and locks the file before a JournalFile is made, and
 * otherwise answers with the reason as text. Writes land at the end of the file because of
 * O_APPEND and mark it unsynced until makeDurable has synced it. The first error is kept in
 * failure_, and from then on writing, syncing and truncating return at once.
 */
#include "keeping/journal_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace haulaby {

namespace {

std::string quoted(const std::string& path) { return "'" + path + "'"; }

// Opens a file the player named. O_NONBLOCK keeps the open itself from waiting on a FIFO; the type
// is checked on what was opened, so that nothing can be swapped in between.
JournalFileOpening openPlayersFile(const std::string& path, int flags, bool emptyAtFirstWrite) {
  UniqueFd fd(::open(path.c_str(), flags | O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0666));
  if (!fd) return "cannot open " + quoted(path) + ": " + std::strerror(errno);
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return "cannot open " + quoted(path) + ": " + std::strerror(errno);
  if (!S_ISREG(status.st_mode)) return quoted(path) + " is no regular file";
  // O_NONBLOCK was wanted for the open alone; it is cleared here while the other status flags,
  // O_APPEND among them, stay as they are.
  const int statusFlags = ::fcntl(fd.get(), F_GETFL);
  if (statusFlags == -1 || ::fcntl(fd.get(), F_SETFL, statusFlags & ~O_NONBLOCK) == -1)
    return "cannot open " + quoted(path) + ": " + std::strerror(errno);
  // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for that
  // game to end.
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
    return errno == EWOULDBLOCK ? quoted(path) + " is being written by another game"
                                : "cannot lock " + quoted(path) + ": " + std::strerror(errno);
  return std::make_unique<JournalFile>(std::move(fd), UniqueFd(), std::string(), path, emptyAtFirstWrite);
}

}  // namespace

JournalFile::JournalFile(UniqueFd fd, UniqueFd folder, std::string fileName, std::string path, bool emptyAtFirstWrite)
    : fd_(std::move(fd)),
      folder_(std::move(folder)),
      fileName_(std::move(fileName)),
      path_(std::move(path)),
      emptyAtFirstWrite_(emptyAtFirstWrite) {}

void JournalFile::fail(std::string_view what) {
  // The reason comes from errno, so call this straight after the failing call; a later failure
  // does not replace the first.
  if (failure_.empty()) failure_ = std::string(what) + " " + quoted(path_) + ": " + std::strerror(errno);
}

std::string readWholeFile(int fd) {
  std::string text;
  char block[65536];
  for (off_t offset = 0;;) {
    // pread takes its own offset, so each call reads from the start whatever the file position is.
    const ssize_t got = ::pread(fd, block, sizeof block, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(block, static_cast<std::size_t>(got));
    offset += got;
  }
  return text;
}

std::string JournalFile::text() { return readWholeFile(fd_.get()); }

void JournalFile::write(std::string_view bytes) {
  if (!failure_.empty()) return;
  if (emptyAtFirstWrite_) {
    emptyAtFirstWrite_ = false;
    if (::ftruncate(fd_.get(), 0) != 0) return fail("cannot empty");
  }
  // write(2) may take only part of the bytes: when 60 of 100 are taken, the next round offers the
  // other 40.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write that returns 0 sets no errno, so EIO gives fail() a reason to print.
      if (written == 0) errno = EIO;
      return fail("cannot write");
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    unsynced_ = true;
  }
}

void JournalFile::makeDurable() {
  if (!failure_.empty() || !unsynced_) return;
  if (::fdatasync(fd_.get()) != 0) return fail("cannot save");
  unsynced_ = false;
}

void JournalFile::truncate(std::size_t length) {
  if (!failure_.empty()) return;
  if (::ftruncate(fd_.get(), static_cast<off_t>(length)) != 0) return fail("cannot shorten");
  // The new length has to reach the disk too, so a shortened file counts as unsynced.
  unsynced_ = true;
}

// A file the player named has no folder here, and stays: only the store's own journals go.
void JournalFile::remove() {
  if (!folder_) return;
  if (::unlinkat(folder_.get(), fileName_.c_str(), 0) != 0) fail("cannot remove");
}

JournalFileOpening openRecordFile(const std::string& path) { return openPlayersFile(path, O_CREAT, true); }

JournalFileOpening openFileToContinue(const std::string& path) { return openPlayersFile(path, 0, false); }

}  // namespace haulaby
