#include "frontends/terminal/standard_error_log.hpp"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace haulaby {

namespace {

// Makes the folders of `path` that are missing, for the user alone as the XDG rules ask.
void makeFoldersOf(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    mkdir(path.substr(0, slash).c_str(), 0700);  // one that exists already is left as it is
}

// An environment variable naming an absolute path, or "".
std::string absolutePath(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] == '/' ? value : "";
}

}  // namespace

StandardErrorLog::StandardErrorLog(const std::string& path) {
  int log = -1;
  if (!path.empty()) {
    makeFoldersOf(path);
    // Not through a link, and only into a plain file: the log is written where it is named, never
    // to what a link points at, and a pipe or device put in its place can neither hold the game
    // (hence no waiting in the open) nor receive its messages.
    log = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat file {};
    if (log >= 0 && (fstat(log, &file) != 0 || !S_ISREG(file.st_mode))) {
      close(log);
      log = -1;
    }
  }
  if (log >= 0) {
    path_ = path;
  } else {
    log = open("/dev/null", O_WRONLY | O_CLOEXEC);
  }
  std::fflush(stderr);
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ >= 0 && (log < 0 || dup2(log, STDERR_FILENO) < 0)) {
    close(saved_);  // nothing redirected, so nothing to put back
    saved_ = -1;
  }
  if (saved_ < 0) path_.clear();
  if (log >= 0) close(log);
}

void StandardErrorLog::restore() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  saved_ = -1;
}

std::string standardErrorLogPath() {
  std::string state = absolutePath("XDG_STATE_HOME");
  if (state.empty()) {
    const std::string home = absolutePath("HOME");
    if (home.empty()) return {};
    state = home + "/.local/state";
  }
  return state + "/haulaby/stderr.log";
}

}  // namespace haulaby
