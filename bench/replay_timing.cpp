// How long a replay takes inside the program, as haulaby-replay plays it (the script checked whole,
// then played, the transcript written to /dev/null), without the program's start-up: the first play
// of each script, which is what a run of the runner costs besides its start-up, and the fastest of
// the plays after it, once everything the replay uses has run once. Built natively and for node
// (bench/replay_web_bench.sh runs both).
//
//   replay_timing RUNS SCRIPT...
//
// prints a line a script: its name, the first play and the fastest later one, in milliseconds.
#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "flow/play_game.hpp"
#include "replay/script_run.hpp"

int main(int argc, char** argv) {
  const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
  const int nowhere = ::open("/dev/null", O_WRONLY);
  if (runs < 2 || nowhere < 0) {
    std::fprintf(stderr, "usage: replay_timing RUNS SCRIPT... (RUNS 2 or more)\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    double first = 0;
    double fastest = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
      const auto start = std::chrono::steady_clock::now();
      const haulaby::ScriptRun played = haulaby::runScriptFile(argv[i], nowhere, haulaby::playGame);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (played.status != haulaby::ScriptRun::kPlayed) {
        std::fprintf(stderr, "replay_timing: %s: %s\n", argv[i], played.message.c_str());
        return 1;
      }
      if (run == 0) first = ms;
      else fastest = std::min(fastest, ms);
    }
    std::string name = argv[i];
    name = name.substr(name.find_last_of('/') + 1);
    std::printf("%s %.2f %.2f\n", name.c_str(), first, fastest);
  }
  return 0;
}
