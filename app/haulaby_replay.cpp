// The game on the virtual machine, played from a script; prints the transcript.
#include <unistd.h>

#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>

#include "flow/play_game.hpp"
#include "replay/descriptor_output.hpp"
#include "replay/script.hpp"
#include "replay/virtual_machine.hpp"

namespace {

constexpr int kPlayed = 0;
constexpr int kFault = 1;
constexpr int kUnusable = 2;

bool readAll(std::istream& in, std::string& text) {
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc > 2) {
    std::cerr << "haulaby-replay: usage: haulaby-replay [SCRIPT]\n";
    return kUnusable;
  }
  const std::string path = argc == 2 ? argv[1] : "-";
  std::string text;
  if (path == "-") {
    if (!readAll(std::cin, text)) {
      std::cerr << "haulaby-replay: cannot read the script from standard input\n";
      return kUnusable;
    }
  } else {
    std::ifstream file(path, std::ios::binary);
    if (!file || !readAll(file, text)) {
      std::cerr << "haulaby-replay: cannot read '" << path << "'\n";
      return kUnusable;
    }
  }

  auto reading = haulaby::readScript(text);
  if (const auto* error = std::get_if<haulaby::ScriptError>(&reading)) {
    std::cerr << "haulaby-replay: line " << error->line << ": " << error->message << '\n';
    return kUnusable;
  }

  haulaby::DescriptorOutput transcriptBuffer(STDOUT_FILENO);
  std::ostream transcript(&transcriptBuffer);
  try {
    haulaby::playScript(std::get<haulaby::Script>(reading), transcript, haulaby::playGame);
  } catch (const std::exception& fault) {
    transcript.flush();
    std::cerr << "haulaby-replay: internal fault: " << fault.what() << '\n';
    return kFault;
  }
  transcript.flush();
  if (transcriptBuffer.error() != 0) {
    std::cerr << "haulaby-replay: cannot write the transcript: " << std::strerror(transcriptBuffer.error()) << '\n';
    return kFault;
  }
  return kPlayed;
}
