/*
 * Runs the whole game as a state machine: each pass of the loop tells the observer the state, runs
 * its screen or phase, and picks the next state from the result. All phases share one Game, so
 * what one leaves in the record is what the next works with. Lost games, through jail or
 * bankruptcy, meet in GameLost, while a crash or a broken transmission leads to the start-over
 * question. The loop ends only when the farewell returns Quit.
 */
#include "flow/game_flow.hpp"

#include "delivery/accounts.hpp"
#include "delivery/arrival.hpp"
#include "flow/farewell.hpp"
#include "flow/flow_observer.hpp"
#include "flow/instructions.hpp"
#include "flow/title.hpp"
#include "game/trip_start.hpp"
#include "road/crash.hpp"
#include "road/drive_trip.hpp"
#include "trip/departure.hpp"
#include "trip/trucking_terminal.hpp"

namespace haulaby {
namespace {

void startUp(Game& game) {
  game.console.setColors(7, 1, 10);
  game.state = GameState{};
  game.console.clearScreen();
  // The marker is not part of GameState, so replacing the record above does not touch it and it is
  // set separately.
  game.restartMarker = 1;
}

FlowState afterTrip(TripEnd end) {
  switch (end) {
    case TripEnd::Arrived: return FlowState::Arrival;
    case TripEnd::Crashed: return FlowState::Crash;
    case TripEnd::TransmissionBroken: return FlowState::StartOverQuestion;
    case TripEnd::Jailed: return FlowState::GameLost;
  }
  // Reached only by a value that is none of the four enumerators; it is treated as an arrival.
  return FlowState::Arrival;
}

// Another trip with the totals kept: after a yes to another trip, and after a change of mind at the farewell.
FlowState anotherTrip(Game& game) {
  resetForAnotherTrip(game);
  restartTrip(game);
  return FlowState::TripInit;
}

}  // namespace

// Any answer that does not begin with Y or y counts as no, including an empty one. The colours
// change only on a no, since a yes leads to screens that end by drawing the question header
// afresh.
bool askInstructions(Game& game) {
  Console& c = game.console;
  c.moveCursor(12, 24);
  c.printOn({"Do You Need Instructions", game.state.againSuffix});
  c.discardTypeAhead();
  const std::string answer = c.inputText("");
  if (!answer.empty() && (answer[0] == 'Y' || answer[0] == 'y')) return true;
  c.setColors(7, 0, 2);
  return false;
}

void runGame(Game& game, FlowObserver* observer) {
  FlowState state = FlowState::StartUp;
  for (;;) {
    // The observer is told before the state runs, so it sees the record as the previous state left
    // it; at StartUp that is before the record is replaced.
    if (observer != nullptr) observer->stateEntered(state, game.state);
    switch (state) {
      case FlowState::StartUp:
        startUp(game);
        state = FlowState::Title;
        break;
      case FlowState::Title:
        showTitle(game);
        state = FlowState::InstructionsQuestion;
        break;
      case FlowState::InstructionsQuestion:
        state = askInstructions(game) ? FlowState::Instructions : FlowState::TripInit;
        break;
      case FlowState::Instructions:
        showInstructions(game);
        state = FlowState::InstructionsQuestion;
        break;
      case FlowState::TripInit:
        initialiseTrip(game);
        state = FlowState::Terminal;
        break;
      case FlowState::Terminal:
        chooseCargoAndLoad(game);
        state = FlowState::Departure;
        break;
      case FlowState::Departure:
        prepareDeparture(game);
        state = FlowState::Driving;
        break;
      case FlowState::Driving:
        state = afterTrip(driveTrip(game));
        break;
      case FlowState::Crash:
        showCrash(game);
        state = FlowState::StartOverQuestion;
        break;
      case FlowState::StartOverQuestion:
        if (askStartOver(game)) {
          game.console.clearScreen();
          resetAll(game);
          restartTrip(game);
          state = FlowState::TripInit;
        } else {
          state = FlowState::Farewell;
        }
        break;
      case FlowState::Arrival:
        arriveInNewYork(game);
        state = FlowState::Accounts;
        break;
      case FlowState::Accounts:
        state = settleAccounts(game) ? FlowState::GameLost : FlowState::AnotherTripQuestion;
        break;
      case FlowState::GameLost:
        showRepossession(game);
        // Runs after the repossession screen and before the question, so a yes there, or a change
        // of mind at the farewell, goes on from the reset record.
        resetAll(game);
        state = FlowState::AnotherTripQuestion;
        break;
      case FlowState::AnotherTripQuestion:
        state = askAnotherTrip(game) ? anotherTrip(game) : FlowState::Farewell;
        break;
      case FlowState::Farewell:
        if (showFarewell(game) == FarewellChoice::Quit) return;
        state = anotherTrip(game);
        break;
    }
  }
}

}  // namespace haulaby
