/*
 * Words what a read accepts as a short instruction without brackets or a final stop, so that the
 * caller can set it behind its question; only a read limited to certain keys needs its list built.
 */
#include "telling/answer_hint.hpp"

#include <cctype>
#include <vector>

#include "console/cp437.hpp"

namespace haulaby {

namespace {

std::string keyName(char key) {
  switch (key) {
    case ' ': return "the space bar";
    case '\r': return "Enter";
    case '\x1b': return "Esc";
    default: return cp437ToUtf8(std::string(1, key));
  }
}

// "1", "1 or 2", "1, 2 or 3".
std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

// Keys that differ only in case are named once, in the form that comes first: "yYnN" gives "y or
// n". An empty set means any key will do.
std::string keysFrom(const std::string& accepted) {
  std::vector<std::string> names;
  std::string seen;
  for (char key : accepted) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be.
    const char folded = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    if (seen.find(folded) != std::string::npos) continue;
    seen.push_back(folded);
    names.push_back(keyName(key));
  }
  return names.empty() ? "any key" : listed(names);
}

}  // namespace

std::string answerHint(const ReadRequest& request) {
  switch (request.kind) {
    case ReadRequest::Kind::AnyKey: return "press any key";
    case ReadRequest::Kind::KeyFrom: return "press " + keysFrom(request.accepted);
    case ReadRequest::Kind::SpaceBar: return "press the space bar";
    case ReadRequest::Kind::TextLine: return "type your answer, then Enter";
    case ReadRequest::Kind::NumberLine: return "type a number, then Enter";
  }
  return "press any key";
}

}  // namespace haulaby
