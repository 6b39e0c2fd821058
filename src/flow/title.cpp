#include "flow/title.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void showTitle(Game&) {}

void showQuestionHeader(Game&) {}

}  // namespace haulaby
