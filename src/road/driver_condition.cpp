#include "road/driver_condition.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void updateDriverCondition(Game&) {}

}  // namespace haulaby
