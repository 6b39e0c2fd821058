#include "replay/script.hpp"

#include <charconv>
#include <cstdlib>
#include <optional>

#include "console/cp437.hpp"
#include "console/keys.hpp"
#include "replay/key_names.hpp"

namespace haulaby {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

void skipBlanks(std::string_view& rest) {
  while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
}

// The next word, with the blanks before it skipped; `rest` is left just after the word.
std::string_view takeWord(std::string_view& rest) {
  skipBlanks(rest);
  std::size_t end = 0;
  while (end < rest.size() && !isBlank(rest[end])) ++end;
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

std::vector<std::string_view> words(std::string_view rest) {
  std::vector<std::string_view> result;
  for (std::string_view word = takeWord(rest); !word.empty(); word = takeWord(rest)) result.push_back(word);
  return result;
}

// The length of the UTF-8 sequence starting at text[0] and its character, or 0 when it is malformed.
std::size_t decodeUtf8(std::string_view text, char32_t& character) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    character = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i) & 0x3F);
  }
  // Overlong forms, surrogates and values past the last code point are not characters.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  character = value;
  return length;
}

// The keys of a keys or line text: one per character, with the escapes of the script.
std::optional<std::string> typedKeys(std::string_view text, std::vector<std::string>& keys) {
  while (!text.empty()) {
    if (text.front() == '\\') {
      if (text.size() == 1) return "unfinished escape '\\' at the end of the line";
      switch (text[1]) {
        case 'r': keys.push_back(keys::Enter); break;
        case 'e': keys.push_back(keys::Escape); break;
        case 'b': keys.push_back(keys::Backspace); break;
        case 't': keys.push_back(keys::Tab); break;
        case 's': keys.push_back(keys::Space); break;
        case '\\': keys.push_back("\\"); break;
        default: {
          char32_t ignored = 0;
          const std::size_t length = decodeUtf8(text.substr(1), ignored);
          return "unknown escape '\\" + std::string(text.substr(1, length == 0 ? 1 : length)) + "'";
        }
      }
      text.remove_prefix(2);
      continue;
    }
    char32_t character = 0;
    const std::size_t length = decodeUtf8(text, character);
    if (length == 0) return std::string("the text is not UTF-8");
    const std::uint8_t byte = character < 0x80 ? static_cast<std::uint8_t>(character) : unicodeToCp437(character);
    if (byte == '?' && character != U'?') return "no key types '" + std::string(text.substr(0, length)) + "'";
    keys.push_back(std::string(1, static_cast<char>(byte)));
    text.remove_prefix(length);
  }
  return std::nullopt;
}

bool twoDigits(std::string_view text, int limit, int& value) {
  if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return false;
  value = (text[0] - '0') * 10 + (text[1] - '0');
  return value < limit;
}

std::optional<double> clockTime(std::string_view text) {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  if (text.size() != 8 || text[2] != ':' || text[5] != ':' || !twoDigits(text.substr(0, 2), 24, hours) ||
      !twoDigits(text.substr(3, 2), 60, minutes) || !twoDigits(text.substr(6, 2), 60, seconds))
    return std::nullopt;
  return hours * 3600.0 + minutes * 60.0 + seconds;
}

// A decimal number: an optional sign, digits with at most one point, an optional exponent.
bool isDecimal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == text.size();
}

std::optional<std::string> randomValue(std::string_view text, float& value) {
  if (!isDecimal(text)) return "bad random value '" + std::string(text) + "'";
  // strtof rounds to the nearest single-precision value (an underflow to 0, an overflow to infinity);
  // the runner never sets a locale, so the decimal point is '.'.
  const std::string digits(text);
  value = std::strtof(digits.c_str(), nullptr);
  if (!(value >= 0.0f && value < 1.0f)) return "random value out of range '" + digits + "'";
  value = value + 0.0f;  // "-0" counts as 0
  return std::nullopt;
}

// The words of `rest` as written, without the blanks around them.
std::string trimmed(std::string_view rest) {
  skipBlanks(rest);
  while (!rest.empty() && isBlank(rest.back())) rest.remove_suffix(1);
  return std::string(rest);
}

// The count of an idle directive: a whole number from 1 up, digits only.
std::optional<int> idleCount(std::string_view text) {
  int count = 0;
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || count < 1) return std::nullopt;
  return count;
}

class Reader {
 public:
  std::optional<std::string> readLine(std::string_view line);
  Script script;

 private:
  ScriptEffects& pending() { return pendingKey_ < 0 ? script.atStart : script.keys[pendingKey_].after; }

  // Index of the key whose reading sets off the directives that follow; -1 for the start.
  int pendingKey_ = -1;
};

std::optional<std::string> Reader::readLine(std::string_view line) {
  skipBlanks(line);
  if (line.empty() || line.front() == '#') return std::nullopt;
  const std::string_view directive = line;
  std::string_view rest = line;
  std::string_view word = takeWord(rest);
  bool ahead = false;
  if (word == "ahead") {
    std::string_view afterAhead = rest;
    word = takeWord(afterAhead);
    if (word != "keys" && word != "line" && word != "key")
      return "unknown directive '" + std::string(directive.substr(0, afterAhead.data() - directive.data())) + "'";
    rest = afterAhead;
    ahead = true;
  }

  std::vector<std::string> typed;
  if (word == "clock") {
    const auto args = words(rest);
    if (!script.keys.empty()) return std::string("clock after the first key directive");
    const std::optional<double> time = args.size() == 1 ? clockTime(args[0]) : std::nullopt;
    if (!time) return "malformed clock '" + trimmed(rest) + "'";
    script.startOfDay = *time;
    return std::nullopt;
  } else if (word == "random") {
    const auto args = words(rest);
    if (args.empty()) return std::string("random needs a value");
    for (std::string_view arg : args) {
      float value = 0;
      if (auto error = randomValue(arg, value)) return error;
      pending().randomValues.push_back(value);
    }
    return std::nullopt;
  } else if (word == "strict") {
    const auto args = words(rest);
    if (!args.empty()) return "unexpected '" + std::string(args[0]) + "' after strict";
    pending().strict = true;
    return std::nullopt;
  } else if (word == "idle") {
    const auto args = words(rest);
    if (args.empty()) return std::string("idle needs a count");
    const std::optional<int> count = args.size() == 1 ? idleCount(args[0]) : std::nullopt;
    if (!count) return "bad idle count '" + trimmed(rest) + "'";
    // Like a key directive it stands in the queue of scripted keys, and what follows it takes effect
    // once its reads are done; it prints no screen.
    ScriptedKey idle;
    idle.idleReads = *count;
    script.keys.push_back(std::move(idle));
    pendingKey_ = static_cast<int>(script.keys.size()) - 1;
    return std::nullopt;
  } else if (word == "keys" || word == "line") {
    // The text is the rest of the line after exactly one blank, so that further blanks are keys.
    if (!rest.empty())
      if (auto error = typedKeys(rest.substr(1), typed)) return error;
    if (word == "line") typed.push_back(keys::Enter);
  } else if (word == "key") {
    const auto names = words(rest);
    if (names.empty()) return std::string("key needs a key name");
    for (std::string_view name : names) {
      auto key = keyForName(name);
      if (!key) return "unknown key name '" + std::string(name) + "'";
      typed.push_back(*key);
    }
  } else {
    return "unknown directive '" + std::string(word) + "'";
  }

  if (ahead) {
    auto& queue = pending().aheadKeys;
    queue.insert(queue.end(), typed.begin(), typed.end());
    return std::nullopt;
  }
  // A directive that types nothing is no key directive at all: it prints no screen and moves nothing.
  for (std::size_t i = 0; i < typed.size(); ++i) {
    ScriptedKey key;
    key.key = typed[i];
    if (i == 0) {
      key.directive = std::string(directive);
      key.firstOfDirective = true;
    }
    script.keys.push_back(std::move(key));
  }
  if (!typed.empty()) pendingKey_ = static_cast<int>(script.keys.size()) - 1;
  return std::nullopt;
}

}  // namespace

std::variant<Script, ScriptError> readScript(std::string_view text) {
  Reader reader;
  int number = 0;
  // A byte order mark that some editors put first is no part of the first directive.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // A script written with CR LF line ends reads as one written with LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (auto error = reader.readLine(line)) return ScriptError{number, std::move(*error)};
  }
  return std::move(reader.script);
}

}  // namespace haulaby
