#pragma once

#include <string>

namespace haulaby {

// Keeps standard error off the terminal while the game has it: from construction on, whatever the
// process writes there (a sound library's complaint from its own thread, say) goes to a log file
// instead of over the game's screen, until restore() points it back where it was.
class StandardErrorLog {
 public:
  // Writes to `path`, made afresh (readable by the user alone, its missing folders made too), or
  // nowhere (/dev/null) where `path` is "" or cannot be written.
  explicit StandardErrorLog(const std::string& path);
  ~StandardErrorLog() { restore(); }
  StandardErrorLog(const StandardErrorLog&) = delete;
  StandardErrorLog& operator=(const StandardErrorLog&) = delete;

  // Points standard error back where it was; called again, does nothing.
  void restore();
  // The file written to, or "" for nowhere.
  const std::string& path() const { return path_; }

 private:
  int saved_ = -1;
  std::string path_;
};

// Where a game in the terminal logs standard error: haulaby/stderr.log in $XDG_STATE_HOME, or in
// ~/.local/state where that is not set to an absolute path; "" where neither can be named.
std::string standardErrorLogPath();

}  // namespace haulaby
