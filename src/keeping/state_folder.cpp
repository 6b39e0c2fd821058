#include "keeping/state_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace haulaby {

namespace {

constexpr mode_t kPrivateFolder = 0700;

bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string reason(const std::string& what, const std::string& path) {
  return what + " '" + path + "': " + std::strerror(errno);
}

// Makes every missing folder of an absolute path, each for the player alone whatever the umask.
bool makeFolders(const std::string& path) {
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string prefix = path.substr(0, end);
    if (::mkdir(prefix.c_str(), kPrivateFolder) == 0) {
      if (::chmod(prefix.c_str(), kPrivateFolder) != 0) return false;
    } else if (errno != EEXIST) {
      return false;
    }
    if (end == std::string::npos) return true;
  }
}

}  // namespace

OwnFolderOpening openOwnFolder(const OwnFolder& parent, const std::string& name) {
  const std::string path = parent.path + "/" + name;
  if (::mkdirat(parent.fd.get(), name.c_str(), kPrivateFolder) != 0 && errno != EEXIST)
    return reason("cannot make", path);
  UniqueFd fd(::openat(parent.fd.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd && (errno == ELOOP || errno == ENOTDIR)) {
    // A link: followed only when the player made it, since whoever owns the link chose where it leads.
    struct stat link {};
    if (::fstatat(parent.fd.get(), name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0) return reason("cannot use", path);
    if (!S_ISLNK(link.st_mode)) return "'" + path + "' is no folder";
    if (link.st_uid != ::geteuid()) return "'" + path + "' is a link that another user made";
    fd = UniqueFd(::openat(parent.fd.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  if (!fd) return reason("cannot open", path);
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return reason("cannot use", path);
  if (status.st_uid != ::geteuid()) return "'" + path + "' belongs to another user";
  // The journals hold every key the player typed: nobody else reads or swaps them.
  if ((status.st_mode & 07777) != kPrivateFolder && ::fchmod(fd.get(), kPrivateFolder) != 0)
    return reason("cannot make private", path);
  return OwnFolder{std::move(fd), path};
}

OwnFolderOpening openStateFolder(const char* xdgStateHome, const char* home) {
  std::string base;
  if (isAbsolute(xdgStateHome)) {
    base = xdgStateHome;
  } else if (isAbsolute(home)) {
    base = std::string(home) + "/.local/state";
  } else {
    return std::string("neither XDG_STATE_HOME nor HOME names a folder to keep games in");
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  if (!makeFolders(base)) return reason("cannot make", base);
  // The base is the player's own choice (a variable of theirs), links and all.
  UniqueFd fd(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd) return reason("cannot open", base);
  return openOwnFolder(OwnFolder{std::move(fd), base == "/" ? "" : base}, "haulaby");
}

}  // namespace haulaby
