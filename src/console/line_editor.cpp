#include "console/line_editor.hpp"

// Placeholder until this screen is built.
namespace haulaby {

std::string editLine(Screen&, const std::function<std::string(CursorShape)>&, const std::function<void()>&) { return ""; }

}  // namespace haulaby
