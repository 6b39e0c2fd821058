/*
 * Feeds small scripts written as literals to the script reader and compares the outcome: the keys
 * in order, the effects tied to each key, or the line and wording of a refusal. Most tests read a
 * script whole, through `read` where it must be usable and `readScript` where an error is
 * expected. The last two build a `TextInput`, an `istream` and a `ScriptReader` over it by hand,
 * to see how far reading has gone and how a text without a final newline ends. Effects read before
 * the first key land in `atStart`, later ones in the `after` of the key they wait for.
 */
#include "replay/script.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "replay/script_reading.hpp"

#include <istream>

#include "console/keys.hpp"
#include "replay/script_feed.hpp"
#include "replay/script_reader.hpp"
#include "replay/text_input.hpp"

namespace haulaby {
namespace {

using test::read;

// Flattens a script to its keys for comparison. An idle entry holds an empty key, so it would show
// up here as an empty string.
std::vector<std::string> keysOf(const Script& script) {
  std::vector<std::string> result;
  for (const auto& key : script.keys) result.push_back(key.key);
  return result;
}

struct ErrorCase {
  const char* script;
  int line;
  const char* message;
};

// Some cases sit on a boundary. `0.99999999` is below 1 as written, but its nearest float is 1, so
// it is out of range. `99999999999` does not fit a 32-bit count. An `idle` counts as a key
// directive, so a clock after it is refused. Scan codes run from 1 to 255 without leading zeros,
// and Ctrl takes a capital letter.
TEST(ScriptReader, RefusesAnUnusableScriptWithTheLineAndReason) {
  const ErrorCase cases[] = {
      {"# a comment\n\n  kee n\n", 3, "unknown directive 'kee'"},
      {"keysx\n", 1, "unknown directive 'keysx'"},
      {"Keys a\n", 1, "unknown directive 'Keys'"},
      {"ahead\n", 1, "unknown directive 'ahead'"},
      {"ahead  random 0.5\n", 1, "unknown directive 'ahead  random'"},
      {"clock 25:00:00\n", 1, "malformed clock '25:00:00'"},
      {"clock 9:00:00\n", 1, "malformed clock '9:00:00'"},
      {"clock 10:60:00\n", 1, "malformed clock '10:60:00'"},
      {"clock 10:00:00 11:00:00\n", 1, "malformed clock '10:00:00 11:00:00'"},
      {"clock\n", 1, "malformed clock ''"},
      {"keys a\nclock 10:00:00\n", 2, "clock after the first key directive"},
      {"random 1\n", 1, "random value out of range '1'"},
      {"random 0.5 1.0\n", 1, "random value out of range '1.0'"},
      {"random -0.25\n", 1, "random value out of range '-0.25'"},
      {"random 0.99999999\n", 1, "random value out of range '0.99999999'"},
      {"random 5e-1 2e3\n", 1, "random value out of range '2e3'"},
      {"random 0,5\n", 1, "bad random value '0,5'"},
      {"random .\n", 1, "bad random value '.'"},
      {"random\n", 1, "random needs a value"},
      {"strict now\n", 1, "unexpected 'now' after strict"},
      {"key enter\n", 1, "unknown key name 'enter'"},
      {"key Up F11\n", 1, "unknown key name 'F11'"},
      {"ahead key Return\n", 1, "unknown key name 'Return'"},
      {"key\n", 1, "key needs a key name"},
      {"keys a\\qb\n", 1, "unknown escape '\\q'"},
      {"line \\n\n", 1, "unknown escape '\\n'"},
      {"keys ab\\\n", 1, "unfinished escape '\\' at the end of the line"},
      {"keys \xff\n", 1, "the text is not UTF-8"},
      {"keys 5\u20ac\n", 1, "no key types '\u20ac'"},
      {"idle\n", 1, "idle needs a count"},
      {"idle 0\n", 1, "bad idle count '0'"},
      {"idle -2\n", 1, "bad idle count '-2'"},
      {"idle 2.5\n", 1, "bad idle count '2.5'"},
      {"idle 3 4\n", 1, "bad idle count '3 4'"},
      {"idle 99999999999\n", 1, "bad idle count '99999999999'"},
      {"ahead idle 2\n", 1, "unknown directive 'ahead idle'"},
      {"idle 1\nclock 10:00:00\n", 2, "clock after the first key directive"},
      {"key Scan0\n", 1, "unknown key name 'Scan0'"},
      {"key Scan256\n", 1, "unknown key name 'Scan256'"},
      {"key Scan07\n", 1, "unknown key name 'Scan07'"},
      {"key Ctrl[\n", 1, "unknown key name 'Ctrl['"},
      {"key Ctrla\n", 1, "unknown key name 'Ctrla'"},
  };
  for (const auto& c : cases) {
    auto result = readScript(c.script);
    const auto* error = std::get_if<ScriptError>(&result);
    // Stops the test at a script that was wrongly accepted, because the checks below dereference
    // the error.
    ASSERT_NE(error, nullptr) << c.script;
    EXPECT_EQ(error->line, c.line) << c.script;
    EXPECT_EQ(error->message, c.message) << c.script;
  }
}

// One blank or tab after the directive is a separator and anything beyond it is typed, so `keys
// a` gives a space and then `a`. `line` adds a carriage return even when it has no text, while a
// bare `keys` adds nothing. A character beyond ASCII becomes its single code page byte, as é
// becomes 0x82.
TEST(ScriptReader, TypesTheTextAfterOneBlankWithItsEscapes) {
  const Script script = read("keys  a\\sb\\\\\n"
                             "keys \\r\\e\\b\\t\n"
                             "line 40000\n"
                             "line\n"
                             "keys\n"
                             "keys\twith tab\n"
                             "keys \u00e9?\n");
  const std::vector<std::string> expected = {" ", "a", " ", "b", "\\", "\r", "\x1b", "\b", "\t",
                                             "4", "0", "0", "0", "0", "\r", "\r", "w", "i", "t",
                                             "h", " ", "t", "a", "b", "\x82", "?"};
  EXPECT_EQ(keysOf(script), expected);
}

TEST(ScriptReader, KnowsEveryKeyName) {
  const std::pair<const char*, std::string> cases[] = {
      {"Enter", keys::Enter},         {"Esc", keys::Escape},         {"Space", keys::Space},
      {"Backspace", keys::Backspace}, {"Tab", keys::Tab},            {"Up", keys::Up},
      {"Down", keys::Down},           {"Left", keys::Left},          {"Right", keys::Right},
      {"Home", keys::Home},           {"End", keys::End},            {"PgUp", keys::PageUp},
      {"PgDn", keys::PageDown},       {"Ins", keys::Insert},         {"Del", keys::Delete},
      {"F1", keys::function(1)},      {"F10", keys::function(10)},   {"CtrlHome", keys::CtrlHome},
      {"CtrlEnd", keys::CtrlEnd},     {"CtrlLeft", keys::CtrlLeft},  {"CtrlRight", keys::CtrlRight},
      {"CtrlEnter", keys::CtrlEnter},
  };
  for (const auto& [name, key] : cases) {
    const Script script = read(std::string("key ") + name + "\n");
    // The loop reads `keys[0]` next, so a name that gave no key must end the test here.
    ASSERT_EQ(script.keys.size(), 1u) << name;
    EXPECT_EQ(script.keys[0].key, key) << name;
  }
  // Between key names, unlike in typed text, runs of blanks and tabs count as one separator and
  // trailing blanks are ignored.
  EXPECT_EQ(keysOf(read("key  Up\tDown  Enter \n")), (std::vector<std::string>{keys::Up, keys::Down, keys::Enter}));
}

TEST(ScriptReader, NamesEveryControlCharacterAndScanCode) {
  // Control names map to the character codes 1 to 31: `CtrlA` is 1, `CtrlZ` is 26 and `Ctrl_` is
  // 31. Two names may give the same key: `CtrlJ` equals `CtrlEnter`, and `Scan72` equals `Up`. A
  // backslash in a key name is plain, not the start of an escape.
  const std::pair<const char*, std::string> cases[] = {
      {"CtrlA", "\x01"}, {"CtrlZ", "\x1a"}, {"Ctrl\\", "\x1c"}, {"Ctrl]", "\x1d"}, {"Ctrl^", "\x1e"},
      {"Ctrl_", "\x1f"}, {"CtrlJ", keys::CtrlEnter}, {"Scan1", keys::extended(1)},
      {"Scan133", keys::extended(133)}, {"Scan255", keys::extended(255)}, {"Scan72", keys::Up},
  };
  for (const auto& [name, key] : cases) {
    const Script script = read(std::string("key ") + name + "\n");
    ASSERT_EQ(script.keys.size(), 1u) << name;
    EXPECT_EQ(script.keys[0].key, key) << name;
  }
}

// An idle takes one entry in `keys` whatever its count, with the count in `idleReads`. Effects
// written after it attach to that entry rather than to the key before, so 0.25 and `z` wait for
// the twelve reads while 0.5 stays on `a`.
TEST(ScriptReader, AnIdleStandsAmongTheKeysAndWhatFollowsItWaitsForItsReads) {
  const Script script = read("keys a\nrandom 0.5\nidle 12\nrandom 0.25\nahead keys z\nkeys b\n");
  ASSERT_EQ(script.keys.size(), 3u);
  EXPECT_EQ(script.keys[0].after.randomValues, (std::vector<float>{0.5f}));
  EXPECT_EQ(script.keys[1].idleReads, 12);
  EXPECT_EQ(script.keys[1].key, "");
  EXPECT_FALSE(script.keys[1].firstOfDirective);  // it prints no screen
  EXPECT_EQ(script.keys[1].after.randomValues, (std::vector<float>{0.25f}));
  EXPECT_EQ(script.keys[1].after.aheadKeys, (std::vector<std::string>{"z"}));
  EXPECT_EQ(script.keys[2].key, "b");
  EXPECT_EQ(script.keys[2].idleReads, 0);
}

TEST(ScriptReader, MarksTheFirstKeyOfADirectiveWithTheDirectiveAsWritten) {
  // The byte order mark, the leading blanks and the carriage return of the line ending are
  // dropped. The two trailing blanks are kept, both as typed keys and in the directive's text.
  const Script script = read("\xEF\xBB\xBF   line 55  \r\nkey Up Down\n");
  EXPECT_EQ(keysOf(script), (std::vector<std::string>{"5", "5", " ", " ", "\r", keys::Up, keys::Down}));
  std::vector<std::string> directives;
  // A dash stands for a key that does not open its directive, so one list checks both the flags
  // and the texts.
  for (const auto& key : script.keys) directives.push_back(key.firstOfDirective ? key.directive : "-");
  EXPECT_EQ(directives, (std::vector<std::string>{"line 55  ", "-", "-", "-", "-", "key Up Down", "-"}));
}

TEST(ScriptReader, PutsLaterDirectivesOnTheLastKeyOfTheKeyDirectiveBeforeThem) {
  const Script script = read("clock 10:59:58\n"
                             "random 0.5\n"
                             "ahead keys x\n"
                             "keys ab\n"
                             "random 0.25 .75\n"
                             "ahead line y\n"
                             "strict\n"
                             "ahead key Esc\n"
                             "keys\n"
                             "random 0.125\n"
                             "keys c\n");
  // 10:59:58 as seconds since midnight, which is 39598.
  EXPECT_EQ(script.startOfDay, 10 * 3600 + 59 * 60 + 58);
  EXPECT_EQ(script.atStart.randomValues, (std::vector<float>{0.5f}));
  EXPECT_EQ(script.atStart.aheadKeys, (std::vector<std::string>{"x"}));
  EXPECT_FALSE(script.atStart.strict);
  ASSERT_EQ(script.keys.size(), 3u);
  EXPECT_TRUE(script.keys[0].after.empty());
  // The empty keys directive types nothing, so what follows it still waits for "b".
  const ScriptEffects& afterB = script.keys[1].after;
  // Values from separate `random` lines add up in script order: 0.25 and .75 come from the line
  // after `ab`, 0.125 from the one after the empty `keys`.
  EXPECT_EQ(afterB.randomValues, (std::vector<float>{0.25f, 0.75f, 0.125f}));
  EXPECT_EQ(afterB.aheadKeys, (std::vector<std::string>{"y", "\r", "\x1b"}));
  EXPECT_TRUE(afterB.strict);
  EXPECT_TRUE(script.keys[2].after.empty());
}

TEST(ScriptReader, TakesRandomValuesAsTheNearestFloat) {
  const Script script = read("random 0.1 0 0.999999 1e-60 -0 +0.5\n");
  EXPECT_EQ(script.atStart.randomValues, (std::vector<float>{0.1f, 0.0f, 0.999999f, 0.0f, 0.0f, 0.5f}));
  // Negative zero compares equal to zero, so the list above cannot tell them apart; the sign bit
  // shows that `-0` was read as plain zero.
  EXPECT_FALSE(std::signbit(script.atStart.randomValues[4]));
}

// The reader's own conversion gives strtof's value, bit for bit, for the numbers recordings write
// (nine digits), for short and long ones, with exponents, and for those that lie within a hair of
// halfway between two floats, where a conversion through a double could round twice.
TEST(ScriptReader, FindsTheNearestFloatAsStrtofDoes) {
  std::mt19937 pick(20261221);
  // The first text is exactly halfway between 0.5 and the next float, and a tie goes to the even
  // one, 0.5. The second is larger by 1e-26 and must round up, yet a double cannot hold that
  // difference and would see the tie again. The last lies just below the midpoint between
  // 0.99999994 and 1, so it stays under 1.
  std::vector<std::string> texts = {"0.5000000298023223876953125", "0.50000002980232238769531251",
                                    "0.50000002980232238769531249", "5.000000298023223876953125e-1", "0.3e0",
                                    "1.5e-7", "0.000000000000000000000123", "12e-2", ".75", "0.99999997"};
  for (int i = 0; i < 20000; ++i) {
    const float value = std::uniform_real_distribution<float>(0.0f, 1.0f)(pick);
    const float next = std::nextafter(value, 1.0f);
    // Exact, since a double has room for the one extra bit that the midpoint of two neighbouring
    // floats needs.
    const double halfway = (static_cast<double>(value) + next) / 2;
    char text[64];
    const int digits = std::uniform_int_distribution<int>(1, 20)(pick);
    // The four forms take turns: nine significant digits, which identify a float, then a random
    // digit count for the value, and then the midpoint with and without an exponent.
    switch (i % 4) {
      case 0: std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value)); break;
      case 1: std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value)); break;
      case 2: std::snprintf(text, sizeof text, "%.*e", digits, halfway); break;
      default: std::snprintf(text, sizeof text, "%.*f", digits, halfway); break;
    }
    // Near 1 a short form rounds up to 1, which no random value may be.
    if (std::strtof(text, nullptr) < 1.0f) texts.emplace_back(text);
  }
  std::string script = "random";
  for (const std::string& text : texts) script += " " + text;
  // The local name hides the `read` imported above, hence the qualified call. All texts go on one
  // `random` line, so the size check shows that none was lost or split.
  const std::vector<float> read = test::read(script + "\n").atStart.randomValues;
  ASSERT_EQ(read.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const float expected = std::strtof(texts[i].c_str(), nullptr);
    // Comparing bits rather than values also catches a wrong sign on zero.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read[i]), std::bit_cast<std::uint32_t>(expected)) << texts[i];
  }
}

// The game's keys come from a stream that is read only as far as the next key directive, and the
// reader says where it stopped and whether the last line was cut off, as a recording ended by a
// crash is.
TEST(ScriptStream, ReadsOneKeyDirectiveAheadOfTheGameAndSaysWhereItStopped) {
  const std::string text = "clock 10:00:00\nkeys ab\nrandom 0.5\n# a comment\nline x\nkeys c";
  TextInput buffer(text);
  std::istream in(&buffer);
  ScriptReader reader(in);
  ScriptStream stream(reader);
  EXPECT_EQ(stream.startOfDay(), 10 * 3600);
  EXPECT_EQ(reader.line(), 2);
  struct Step {
    std::string key;
    bool first;
    int lineReadAfter;  // the last line read once the key is given
    std::vector<float> after;
  };
  const Step steps[] = {
      {"a", true, 2, {}}, {"b", false, 5, {0.5f}}, {"x", true, 5, {}}, {"\r", false, 6, {}}, {"c", true, 6, {}},
  };
  for (const Step& step : steps) {
    const std::optional<ScriptedKey> key = stream.nextKey();
    ASSERT_TRUE(key) << step.key;
    EXPECT_EQ(key->key, step.key);
    EXPECT_EQ(key->firstOfDirective, step.first) << step.key;
    EXPECT_EQ(reader.line(), step.lineReadAfter) << step.key;
    EXPECT_EQ(key->after.randomValues, step.after) << step.key;
  }
  EXPECT_FALSE(stream.nextKey());
  // The text ends in `keys c` without a newline: the key is still given, and the line is reported
  // as cut.
  EXPECT_TRUE(reader.lastLineCut());
  EXPECT_EQ(reader.bytesRead(), text.size());
}

// A cut line is not refused for being cut: `random 0.12` still parses, though more digits may have
// been meant, while `ran` fails as an unknown directive. Callers learn of the cut from
// `lastLineCut`, which is set in both cases.
TEST(ScriptReader, ACutLastLineIsReadAsItStandsAndSaidToBeCut) {
  struct Case {
    const char* text;
    bool usable;
    bool cut;
  };
  const Case cases[] = {
      {"keys a\nrandom 0.12", true, true},
      {"keys a\nran", false, true},
      {"keys a\nrandom 0.12\n", true, false},
  };
  for (const Case& c : cases) {
    TextInput buffer(c.text);
    std::istream in(&buffer);
    ScriptReader reader(in);
    bool usable = true;
    // Takes items until the end or an error and ignores their contents, since only the way the
    // reading stops matters here.
    for (;;) {
      auto read = reader.next();
      if (std::holds_alternative<ScriptReader::End>(read)) break;
      if (const auto* error = std::get_if<ScriptError>(&read)) {
        usable = false;
        EXPECT_EQ(error->line, 2) << c.text;
        break;
      }
    }
    EXPECT_EQ(usable, c.usable) << c.text;
    EXPECT_EQ(reader.lastLineCut(), c.cut) << c.text;
    EXPECT_EQ(reader.line(), 2) << c.text;
  }
}

}  // namespace
}  // namespace haulaby
