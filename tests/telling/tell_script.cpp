// Writes the spoken stream of a replay script: what the announcement stream says while the game plays
// the script, one line each. Exit status as haulaby-replay's: 0 played, 2 an unusable script, 1 a fault.
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <variant>

#include "spoken_replay.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tell_script SCRIPT\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file) {
    std::cerr << "tell_script: cannot read '" << argv[1] << "'\n";
    return 2;
  }
  auto reading = haulaby::readScript(text.str());
  if (const auto* error = std::get_if<haulaby::ScriptError>(&reading)) {
    std::cerr << "tell_script: line " << error->line << ": " << error->message << '\n';
    return 2;
  }
  try {
    haulaby::writeSpokenStream(std::get<haulaby::Script>(reading), std::cout);
  } catch (const std::exception& fault) {
    std::cerr << "tell_script: internal fault: " << fault.what() << '\n';
    return 1;
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
