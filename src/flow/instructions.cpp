#include "flow/instructions.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void showInstructions(Game&) {}

}  // namespace haulaby
