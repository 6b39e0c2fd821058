#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// The states of the game flow.
enum class FlowState {
  StartUp,
  Title,
  InstructionsQuestion,
  Instructions,
  TripInit,
  Terminal,
  Departure,
  Driving,
  Crash,
  StartOverQuestion,
  Arrival,
  Accounts,
  GameLost,
  AnotherTripQuestion,
  Farewell,
};

class FlowObserver;

// Runs the whole program from start-up until the farewell ends it; `observer`, when given, is told of
// every state as the flow enters it.
void runGame(Game& game, FlowObserver* observer = nullptr);

// "Do You Need Instructions" with the suffix, at row 12, column 24; true when the answer begins with Y or y.
bool askInstructions(Game& game);

}  // namespace haulaby
