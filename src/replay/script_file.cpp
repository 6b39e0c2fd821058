#include "replay/script_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace haulaby {

namespace {

ScriptFileError cannotRead(const std::string& path, int error) {
  const std::string what = path == "-" ? "the script from standard input" : "'" + path + "'";
  return {"cannot read " + what + ": " + std::strerror(error)};
}

}  // namespace

std::variant<std::string, ScriptFileError> readScriptFile(const std::string& path) {
  const bool standardInput = path == "-";
  const int descriptor = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return cannotRead(path, errno);
  struct stat status {};
  int error = ::fstat(descriptor, &status) != 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : 0;
  std::string text;
  char block[1 << 16];
  while (error == 0) {
    const ssize_t got = ::read(descriptor, block, sizeof block);
    if (got > 0) {
      text.append(block, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (!standardInput) ::close(descriptor);
  if (error != 0) return cannotRead(path, error);
  return text;
}

}  // namespace haulaby
