#include "keeping/where_it_stood.hpp"

namespace haulaby {

namespace {

// The trip as the dashboard's lines show it: the day and time of its clock line, the miles to go.
std::string onTheRoad(const GameState& s) {
  const std::string miles = std::to_string(s.milesToGo) + (s.milesToGo == 1 ? " mile" : " miles") + " to go";
  // Before the first dashboard the clock line has not been read yet.
  if (s.clockSuffix.empty() || s.dayIndex < 0 || s.dayIndex >= static_cast<int>(s.dayName.size()))
    return "leaving Los Angeles, " + miles;
  return s.dayName[static_cast<std::size_t>(s.dayIndex)] + " " + std::to_string(s.clockHour) + " " + s.clockSuffix +
         ", " + miles;
}

}  // namespace

std::string WhereItStood::describe() const {
  switch (state_) {
    case FlowState::StartUp:
    case FlowState::Title:
    case FlowState::InstructionsQuestion:
    case FlowState::Instructions:
      return "at the title";
    case FlowState::TripInit:
    case FlowState::Terminal:
    case FlowState::Departure:
      return "at the trucking terminal";
    case FlowState::Driving:
    case FlowState::Crash:
    case FlowState::StartOverQuestion:
      return record_ != nullptr ? onTheRoad(*record_) : "on the road";
    case FlowState::Arrival:
    case FlowState::Accounts:
    case FlowState::GameLost:
    case FlowState::AnotherTripQuestion:
      return "at the end of a trip";
    case FlowState::Farewell:
      return "at the farewell";
  }
  return "at the title";
}

}  // namespace haulaby
