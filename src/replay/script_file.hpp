#pragma once

#include <string>
#include <variant>

namespace haulaby {

// Why the script a command line names cannot be read, in one line ("cannot read 'games/': Is a
// directory").
struct ScriptFileError {
  std::string message;
};

// The whole text of the script that a command line names: the file at `path`, or standard input
// when it is "-". A directory is no script.
std::variant<std::string, ScriptFileError> readScriptFile(const std::string& path);

}  // namespace haulaby
