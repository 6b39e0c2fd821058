// Turns replay scripts into inputs of the whole-game fuzzer: make_game_corpus OUT_DIR SCRIPT...
// writes OUT_DIR/<script name> for each. The seed corpus in corpus/whole_game is made so.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <variant>

#include "fuzz/game_input.hpp"
#include "replay/script.hpp"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_game_corpus OUT_DIR SCRIPT...\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto reading = haulaby::readScript(text.str());
    if (const auto* error = std::get_if<haulaby::ScriptError>(&reading)) {
      std::cerr << argv[i] << ": line " << error->line << ": " << error->message << '\n';
      return 1;
    }
    const auto bytes = haulaby::fuzz::writeGameInput(std::get<haulaby::Script>(reading));
    std::ofstream file(out / std::filesystem::path(argv[i]).stem(), std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::cerr << "cannot write " << (out / std::filesystem::path(argv[i]).stem()) << '\n';
      return 1;
    }
  }
  return 0;
}
