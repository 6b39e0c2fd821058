#include "replay/script_writer.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "console/cp437.hpp"
#include "console/keys.hpp"
#include "replay/key_names.hpp"

namespace haulaby {

namespace {

// Values on one random line: short enough to read, and a line ends before it grows long.
constexpr int kValuesPerLine = 6;

// The text that types `key` in a keys directive, or nothing for a key written by name. A blank that
// starts the text is written "\s", so that it can be seen.
std::optional<std::string> typedText(const std::string& key, bool startsText) {
  if (key.size() != 1) return std::nullopt;
  const auto byte = static_cast<unsigned char>(key[0]);
  switch (byte) {
    case '\r': return "\\r";
    case 0x1b: return "\\e";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\\': return "\\\\";
    case ' ': return startsText ? "\\s" : " ";
    default: break;
  }
  if (byte < 0x20) return std::nullopt;
  if (byte < 0x7F) return key;
  // The rest of the code page as its Unicode character, which a script reads back as that byte.
  return cp437ToUtf8(key);
}

}  // namespace

std::string formatRandomValue(float value) {
  if (value == 0) return "0";
  // The exponent as %e rounds it to nine digits, so that the fixed form keeps exactly nine of them.
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.8e", static_cast<double>(value));
  const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
  const int decimals = exponent >= 8 ? 0 : 8 - exponent;
  char fixed[96];
  std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
  std::string text = fixed;
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

ScriptWriter::ScriptWriter(std::ostream& out, std::string_view comment, double timeOfDay) : out_(out) {
  const int seconds = static_cast<int>(std::floor(timeOfDay)) % 86400;
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  out_ << "# " << comment << '\n' << "clock " << clock << '\n' << "strict\n";
  out_.flush();
}

void ScriptWriter::open(Line kind, std::string_view directive) {
  if (line_ == kind) return;
  closeLine();
  if (note_ && kind != Line::Random)
    if (const std::string note = note_(); !note.empty()) out_ << "# " << note << '\n';
  out_ << directive;
  line_ = kind;
}

void ScriptWriter::closeLine() {
  if (line_ == Line::None) return;
  out_ << '\n';
  line_ = Line::None;
  valuesOnLine_ = 0;
}

void ScriptWriter::closeKeyLine() {
  if (line_ == Line::Keys || line_ == Line::Named) closeLine();
}

void ScriptWriter::writeIdle() {
  if (idleReads_ == 0) return;
  closeLine();
  out_ << "idle " << idleReads_ << '\n';
  idleReads_ = 0;
}

void ScriptWriter::keyRead(const std::string& key) {
  if (finished_) return;
  lastWasNothingRead_ = false;
  writeIdle();
  if (const auto text = typedText(key, line_ != Line::Keys)) {
    open(Line::Keys, "keys ");
    out_ << *text;
    // An answer ends with Enter, and so does its line.
    if (key == keys::Enter) closeLine();
  } else if (const auto name = nameForKey(key)) {
    if (line_ == Line::Named) out_ << ' ';
    open(Line::Named, "key ");
    out_ << *name;
  }
  // A key with neither (a lone zero character) is no key of the PC's keyboard; no front end gives one.
  flush();
}

void ScriptWriter::nothingRead() {
  if (finished_) return;
  ++idleReads_;
  lastWasNothingRead_ = true;
}

void ScriptWriter::waitForKeyWithoutDeadline() {
  if (lastWasNothingRead_ && idleReads_ > 0) --idleReads_;
  lastWasNothingRead_ = false;
}

void ScriptWriter::randomDrawn(float value) {
  if (finished_) return;
  lastWasNothingRead_ = false;
  if (line_ == Line::Random && valuesOnLine_ == kValuesPerLine) closeLine();
  open(Line::Random, "random");
  out_ << ' ' << formatRandomValue(value);
  ++valuesOnLine_;
}

void ScriptWriter::comment(std::string_view text) {
  if (finished_) return;
  closeLine();
  out_ << "# " << text << '\n';
}

void ScriptWriter::finish() {
  if (finished_) return;
  writeIdle();
  closeLine();
  flush();
  finished_ = true;
}

}  // namespace haulaby
