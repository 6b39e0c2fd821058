#include "road/highway_patrol.hpp"

// Placeholder until this screen is built.
namespace haulaby {

bool patrolPursuit(Game&) { return false; }

bool patrolTicket(Game&) { return false; }

}  // namespace haulaby
