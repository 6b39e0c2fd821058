/*
 * Puts a journal difference into one line of text, adding the place and the writing program only
 * when those fields are filled.
 */
#include "keeping/journal_difference.hpp"

namespace haulaby {

std::string describeDifference(const JournalDifference& d) {
  std::string text = d.keysRead == 0 ? "differs before the first key" : "differs after key " + std::to_string(d.keysRead);
  if (!d.where.empty()) text += " (" + d.where + ")";
  text += ", line " + std::to_string(d.line) + ": " + d.what;
  if (!d.writer.empty()) text += "; " + d.writer + " wrote it";
  return text;
}

}  // namespace haulaby
