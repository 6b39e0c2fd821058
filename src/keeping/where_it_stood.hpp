#pragma once

#include <string>

#include "flow/flow_observer.hpp"

namespace haulaby {

// Follows the game flow to say where a game stands, as a player would: "at the title", "at the
// trucking terminal", or the trip's day and time and the miles to go as the dashboard shows them
// ("Tuesday 3 PM, 1234 miles to go").
class WhereItStood final : public FlowObserver {
 public:
  void stateEntered(FlowState state, const GameState& record) override {
    state_ = state;
    record_ = &record;
  }
  // Where the game stands now; only while the game runs.
  std::string describe() const;

 private:
  FlowState state_ = FlowState::StartUp;
  const GameState* record_ = nullptr;
};

}  // namespace haulaby
