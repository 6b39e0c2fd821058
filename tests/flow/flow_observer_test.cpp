#include "flow/flow_observer.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.hpp"
#include "console/console_events_list.hpp"
#include "console/forced_end.hpp"
#include "flow/game_flow.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

// The states the flow entered, and the hours of the trip at each.
class StateLog final : public FlowObserver {
 public:
  void stateEntered(FlowState state, const GameState& record) override {
    states.push_back(state);
    last = &record;
  }
  std::vector<FlowState> states;
  const GameState* last = nullptr;
};

// What the reads waited for, as "kind accepted", each request once however often the read polls.
class ReadLog final : public ConsoleEvents {
 public:
  void readBegins(const ReadRequest& request) override {
    static constexpr const char* kNames[] = {"any", "from", "space", "text", "number"};
    const std::string line = std::string(kNames[static_cast<int>(request.kind)]) + ' ' + request.accepted;
    if (lines.empty() || lines.back() != line) lines.push_back(line);
  }
  std::vector<std::string> lines;
};

// From the title to the first speed question: the space bar, no instructions, cargo 2, 40,000 pounds,
// no tires, the middle route, 55 MPH; then the keys run out at the second dashboard's question.
TEST(FlowObserver, HearsEveryStateAndTheConsoleTellsWhatEachQuestionAccepts) {
  VirtualClock clock;
  test::TestKeys keys{clock};
  VirtualDisplay display;
  SilentAudio audio;
  test::EventLog tones;
  ReadLog reads;
  ConsoleEventsList events;
  events.add(&tones);
  events.add(&reads);
  test::TestRandom random;
  random.give({0.0f, 0.2f, 0.5f});  // tune 1 at once, then the number the space bar takes
  for (int i = 0; i < 40; ++i) random.give({0.5f});
  Console console{display, keys, clock, audio, &events};
  Game game{console, random};
  keys.type(" ");
  keys.typeLine("no");
  keys.type("2");
  keys.typeLine("40000");
  keys.type("nm");
  keys.typeLine("55");
  StateLog flow;
  EXPECT_THROW(runGame(game, &flow), ForcedEnd);

  EXPECT_EQ(flow.states, (std::vector<FlowState>{FlowState::StartUp, FlowState::Title,
                                                 FlowState::InstructionsQuestion, FlowState::TripInit,
                                                 FlowState::Terminal, FlowState::Departure, FlowState::Driving}));
  ASSERT_NE(flow.last, nullptr);
  EXPECT_EQ(flow.last, &game.state);
  EXPECT_EQ(flow.last->hoursElapsed, 2);  // the loading hour and one leg
  EXPECT_EQ(reads.lines, (std::vector<std::string>{"space ", "text ", "from 123", "number ", "from YyNn",
                                                   "from nmsNMS", "number "}));
  EXPECT_FALSE(tones.tones().empty());  // the list told its first observer too
}

}  // namespace
}  // namespace haulaby
