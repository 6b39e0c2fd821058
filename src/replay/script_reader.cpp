#include "replay/script_reader.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "console/cp437.hpp"
#include "console/keys.hpp"
#include "replay/key_names.hpp"
#include "replay/utf8.hpp"

namespace haulaby {

namespace {

// Bytes asked of the stream at a time.
constexpr std::size_t kBlock = std::size_t{1} << 16;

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

// The first key of a keys or line text, taken off the text, with the escapes of the script; or why
// the text types none.
std::optional<std::string> takeTypedKey(std::string_view& text, std::string& key) {
  if (text.front() == '\\') {
    if (text.size() == 1) return "unfinished escape '\\' at the end of the line";
    switch (text[1]) {
      case 'r': key = keys::Enter; break;
      case 'e': key = keys::Escape; break;
      case 'b': key = keys::Backspace; break;
      case 't': key = keys::Tab; break;
      case 's': key = keys::Space; break;
      case '\\': key = "\\"; break;
      default: {
        char32_t ignored = 0;
        const std::size_t length = decodeUtf8(text.substr(1), ignored);
        return "unknown escape '\\" + std::string(text.substr(1, length == 0 ? 1 : length)) + "'";
      }
    }
    text.remove_prefix(2);
    return std::nullopt;
  }
  char32_t character = 0;
  const std::size_t length = decodeUtf8(text, character);
  if (length == 0) return std::string("the text is not UTF-8");
  const std::uint8_t byte = character < 0x80 ? static_cast<std::uint8_t>(character) : unicodeToCp437(character);
  if (byte == '?' && character != U'?') return "no key types '" + std::string(text.substr(0, length)) + "'";
  key.assign(1, static_cast<char>(byte));
  text.remove_prefix(length);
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

// The single-precision value nearest to a decimal number (one that isDecimal accepts). strtof finds
// it for any number, but works in software long doubles in WebAssembly, where it took a tenth of a
// replay's time. Most numbers a script holds have a few significant digits and a small exponent: a
// double then holds the digits and the power of ten exactly, their quotient is the nearest double
// (one rounding), and that rounds to the nearest float unless it lies exactly halfway between two,
// which strtof decides.
float nearestFloat(std::string_view text) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (text[0] == '+' || text[0] == '-') ++i;
  std::uint64_t digits = 0;
  int significant = 0;
  int exponent = 0;  // of ten, so that the number is digits x 10^exponent
  bool point = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      point = true;
      continue;
    }
    if (significant > 0 || text[i] != '0') {
      if (++significant > 15) break;
      digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    if (point) --exponent;
  }
  if (significant <= 15 && i < text.size()) {
    int written = 0;
    const auto [end, error] = std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(), written);
    exponent = error == std::errc() && written > -100 && written < 100 ? exponent + written : 1000;
  }
  if (significant <= 15 && exponent >= -22 && exponent <= 22) {
    const double nearest = exponent < 0 ? static_cast<double>(digits) / kPowersOfTen[-exponent]
                                        : static_cast<double>(digits) * kPowersOfTen[exponent];
    const float value = static_cast<float>(nearest);
    const double back = value;
    const float beyond = std::nextafter(value, nearest > back ? INFINITY : -INFINITY);
    if (back == nearest || (back + static_cast<double>(beyond)) / 2 != nearest) return negative ? -value : value;
  }
  // The runner never sets a locale, so the decimal point is '.'.
  return std::strtof(std::string(text).c_str(), nullptr);
}

std::optional<std::string> randomValue(std::string_view text, float& value) {
  if (!isDecimal(text)) return "bad random value '" + std::string(text) + "'";
  // The nearest single-precision value: an underflow gives 0, an overflow infinity.
  value = nearestFloat(text);
  if (!(value >= 0.0f && value < 1.0f)) return "random value out of range '" + std::string(text) + "'";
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

}  // namespace

std::optional<std::string> DirectiveKeys::next() {
  if (directive_->named) {
    const std::string_view name = takeWord(rest_);
    if (name.empty()) return std::nullopt;
    return keyForName(name);
  }
  if (!rest_.empty()) {
    std::string key;
    takeTypedKey(rest_, key);
    return key;
  }
  if (directive_->enterAfter && !enterTyped_) {
    enterTyped_ = true;
    return keys::Enter;
  }
  return std::nullopt;
}

std::variant<bool, ScriptError> ScriptReader::nextLine() {
  lineText_.clear();
  bool cut = false;
  for (;;) {
    if (blockStart_ == blockEnd_) {
      if (ended_) {
        if (lineText_.empty()) return false;
        cut = true;
        break;
      }
      if (!block_) block_.reset(new char[kBlock]);
      blockStart_ = 0;
      blockEnd_ = static_cast<std::size_t>(in_.rdbuf()->sgetn(block_.get(), static_cast<std::streamsize>(kBlock)));
      ended_ = blockEnd_ == 0;
      continue;
    }
    const char* begin = block_.get() + blockStart_;
    const std::size_t available = blockEnd_ - blockStart_;
    const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', available));
    const std::size_t taken = newline != nullptr ? static_cast<std::size_t>(newline - begin) : available;
    const std::size_t used = taken + (newline != nullptr ? 1 : 0);
    // One byte more than a line may hold: the carriage return of a CR LF line end.
    if (lineText_.size() + taken > kLongestScriptLine + 1)
      return ScriptError{line_ + 1, "a line of more than " + std::to_string(kLongestScriptLine) + " bytes"};
    if (bytesRead_ + used > kLargestScript)
      return ScriptError{line_ + 1, "a script of more than " + std::to_string(kLargestScript) + " bytes"};
    lineText_.append(begin, taken);
    blockStart_ += used;
    bytesRead_ += used;
    if (newline != nullptr) break;
  }
  ++line_;
  lastLineCut_ = cut;
  // A script written with CR LF line ends reads as one written with LF.
  if (!lineText_.empty() && lineText_.back() == '\r') lineText_.pop_back();
  if (lineText_.size() > kLongestScriptLine)
    return ScriptError{line_, "a line of more than " + std::to_string(kLongestScriptLine) + " bytes"};
  // A byte order mark that some editors put first is no part of the first directive.
  if (line_ == 1 && lineText_.starts_with("\xEF\xBB\xBF")) lineText_.erase(0, 3);
  return true;
}

std::variant<Directive, ScriptReader::End, ScriptError> ScriptReader::next() {
  for (;;) {
    auto read = nextLine();
    if (auto* error = std::get_if<ScriptError>(&read)) return std::move(*error);
    if (!std::get<bool>(read)) return End{};
    std::string_view line = lineText_;
    skipBlanks(line);
    if (line.empty() || line.front() == '#') continue;
    Directive directive;
    if (auto error = readDirective(line, directive)) return ScriptError{line_, std::move(*error)};
    return directive;
  }
}

std::optional<std::string> ScriptReader::readDirective(std::string_view line, Directive& directive) {
  directive.written = std::string(line);
  std::string_view rest = line;
  std::string_view word = takeWord(rest);
  if (word == "ahead") {
    std::string_view afterAhead = rest;
    word = takeWord(afterAhead);
    if (word != "keys" && word != "line" && word != "key")
      return "unknown directive '" + std::string(line.substr(0, afterAhead.data() - line.data())) + "'";
    rest = afterAhead;
    directive.ahead = true;
  }

  if (word == "clock") {
    directive.kind = Directive::Kind::Clock;
    const auto args = words(rest);
    if (keyDirectiveSeen_) return std::string("clock after the first key directive");
    const std::optional<double> time = args.size() == 1 ? clockTime(args[0]) : std::nullopt;
    if (!time) return "malformed clock '" + trimmed(rest) + "'";
    directive.startOfDay = *time;
  } else if (word == "random") {
    directive.kind = Directive::Kind::Random;
    const auto args = words(rest);
    if (args.empty()) return std::string("random needs a value");
    for (std::string_view arg : args) {
      float value = 0;
      if (auto error = randomValue(arg, value)) return error;
      directive.values.push_back(value);
    }
  } else if (word == "strict") {
    directive.kind = Directive::Kind::Strict;
    const auto args = words(rest);
    if (!args.empty()) return "unexpected '" + std::string(args[0]) + "' after strict";
  } else if (word == "idle") {
    directive.kind = Directive::Kind::Idle;
    const auto args = words(rest);
    if (args.empty()) return std::string("idle needs a count");
    const std::optional<int> count = args.size() == 1 ? idleCount(args[0]) : std::nullopt;
    if (!count) return "bad idle count '" + trimmed(rest) + "'";
    directive.idleReads = *count;
    // Like a key directive it stands among the scripted keys, and what follows it takes effect
    // once its reads are done.
    keyDirectiveSeen_ = true;
    keysTypedAhead_ = 0;
  } else if (word == "keys" || word == "line" || word == "key") {
    return readKeys(word, rest, directive);
  } else {
    return "unknown directive '" + std::string(word) + "'";
  }
  return std::nullopt;
}

std::optional<std::string> ScriptReader::readKeys(std::string_view word, std::string_view rest, Directive& directive) {
  directive.kind = Directive::Kind::Keys;
  std::size_t count = 0;
  if (word == "key") {
    directive.named = true;
    const auto names = words(rest);
    if (names.empty()) return std::string("key needs a key name");
    for (std::string_view name : names)
      if (!keyForName(name)) return "unknown key name '" + std::string(name) + "'";
    count = names.size();
  } else {
    // The text is the rest of the line after exactly one blank, so that further blanks are keys.
    std::string_view text = rest.empty() ? rest : rest.substr(1);
    directive.enterAfter = word == "line";
    for (std::string key; !text.empty(); ++count)
      if (auto error = takeTypedKey(text, key)) return error;
    if (directive.enterAfter) ++count;
  }
  directive.keyText = std::string(rest.empty() || directive.named ? rest : rest.substr(1));
  if (directive.ahead) {
    keysTypedAhead_ += count;
    if (keysTypedAhead_ > kMostKeysTypedAhead)
      return "more than " + std::to_string(kMostKeysTypedAhead) + " keys typed ahead at once";
  } else if (count > 0) {
    // A directive that types nothing is no key directive at all: it prints no screen and moves nothing.
    keyDirectiveSeen_ = true;
    keysTypedAhead_ = 0;
  }
  return std::nullopt;
}

std::optional<ScriptError> checkScript(std::istream& in) {
  ScriptReader reader(in);
  for (;;) {
    auto read = reader.next();
    if (auto* error = std::get_if<ScriptError>(&read)) return std::move(*error);
    if (std::holds_alternative<ScriptReader::End>(read)) return std::nullopt;
  }
}

}  // namespace haulaby
