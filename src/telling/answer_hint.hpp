#pragma once

#include <string>

#include "console/console_events.hpp"

namespace haulaby {

// What a read accepts, as a listener is told it after the question: "press 1, 2 or 3", "press Y or
// N" (a letter the game takes in either case is named once), "press the space bar", "press any key",
// "type a number, then Enter", "type your answer, then Enter".
std::string answerHint(const ReadRequest& request);

}  // namespace haulaby
