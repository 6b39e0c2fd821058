#include "cli/refused_option.hpp"

namespace haulaby {

std::string refusedOption(char* const* argv, const option* options) {
  const std::string word = argv[optind - 1];
  // A long option that getopt_long knew (its value, past any character) but that took no value.
  if (optopt >= 256 && word.starts_with("--")) {
    for (const option* o = options; o->name != nullptr; ++o)
      if (o->val == optopt) return std::string("--") + o->name + " takes no value";
  }
  if (optopt > 0 && optopt < 256) return std::string("unknown option '-") + static_cast<char>(optopt) + "'";
  return "unknown option '" + word + "'";
}

}  // namespace haulaby
