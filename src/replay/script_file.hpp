#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace haulaby {

// Why the script a command line names cannot be played, in one line: it cannot be read ("cannot read
// 'games/': Is a directory") or is unusable ("line 7: unknown directive 'kee'").
struct ScriptFileError {
  std::string message;
};

// The script a command line names, read twice: checked whole first, so that an unusable one plays
// nothing, then read again as the game asks for keys. A file is read twice from its disk; standard
// input, which cannot be, is held in memory as it is checked (up to the largest script,
// kLargestScript).
class ScriptFile {
 public:
  // Opens the file at `path`, or standard input for "-", and checks the script in it.
  static std::variant<std::unique_ptr<ScriptFile>, ScriptFileError> open(const std::string& path);
  virtual ~ScriptFile() = default;

  // The script from its start, for the game (again from its start at every call; a stream from an
  // earlier call is then spent).
  virtual std::istream& play() = 0;

 protected:
  // Reads the whole script: why it cannot be played, or nothing.
  virtual std::optional<std::string> check() = 0;
};

}  // namespace haulaby
