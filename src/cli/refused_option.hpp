#pragma once

#include <getopt.h>

#include <string>

namespace haulaby {

// Why getopt_long refused the word it has just read (it returned '?'), as the programs say it: "--help
// takes no value" (an option that takes none, given one; named in full from `options`), "unknown
// option '-x'", "unknown option '--bogus'". Reads optind and optopt as getopt_long left them.
std::string refusedOption(char* const* argv, const option* options);

}  // namespace haulaby
