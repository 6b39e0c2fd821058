#include "delivery/accounts.hpp"

// Placeholder until this screen is built.
namespace haulaby {

bool settleAccounts(Game&) { return false; }

void showRepossession(Game&) {}

bool askAnotherTrip(Game&) { return false; }

}  // namespace haulaby
