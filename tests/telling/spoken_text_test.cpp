/*
 * Checks how screen text becomes speech: cleaning a row, spotting drawing characters, splitting a
 * row into labelled fields, and wording the hint for an awaited answer. Each test is mostly a
 * table of inputs and exact results. Rows are written in UTF-8 and converted to code page 437
 * first, because that is the form the functions under test are given.
 */
#include "telling/spoken_text.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/cp437.hpp"
#include "console/console_events.hpp"
#include "telling/answer_hint.hpp"

namespace haulaby {
namespace {

// A wide gap between texts becomes a comma, while the two spaces after a sentence shrink to one.
// Letters spaced out for effect are joined from three in a row, so "a b c" becomes "abc" but "a b
// or c" stays. Dotted lettering is joined too, yet "I.C.C." and "D.C.." must survive. A row of
// nothing but drawing gives an empty string, so there is nothing to say.
TEST(SpokenText, SaysARowAsAListenerHearsIt) {
  const struct {
    std::string row;  // UTF-8, as the transcripts show rows
    std::string said;
  } cases[] = {
      {"   Haulaby is a program which simulates the problems facing a     ",
       "Haulaby is a program which simulates the problems facing a"},
      {"Two of your tires are worn.  Do you want replacements (Y or N)?",
       "Two of your tires are worn. Do you want replacements (Y or N)?"},
      {"                                    Haulaby                     Version 4.0     ", "Haulaby, Version 4.0"},
      {"You are feeling:   b o r e d", "You are feeling: bored"},
      {"You are feeling:   t i r e d  !!", "You are feeling: tired!!"},
      {"     G O O D   W O R K  !!", "GOOD WORK!!"},
      {"                               S O R R Y ! ! !", "SORRY!!!"},
      {"You are feeling: ..E.X.H.A.U.S.T.E.D..", "You are feeling: EXHAUSTED"},
      {"            Your I.C.C. driver's license is revoked !", "Your I.C.C. driver's license is revoked !"},
      {"north to Washington D.C.. The last leg of your journey follows I-95",
       "north to Washington D.C.. The last leg of your journey follows I-95"},
      {"So far, you have spent $  557.28", "So far, you have spent $557.28"},
      {"     Since the oranges are early, you recieved a bonus of :$ 800 ",
       "Since the oranges are early, you recieved a bonus of :$800"},
      {"I hope a b c", "I hope abc"},
      {"a b or c", "a b or c"},
      {"                              ╔═══════╝by╚═══════╗                              ", "by"},
      {"║ ╔══╗  ╔══╗ ╔════════╗ ║", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(spokenText(utf8ToCp437(c.row)), c.said) << c.row;
}

TEST(SpokenText, TellsDrawingCharactersFromText) {
  EXPECT_TRUE(hasDrawing(utf8ToCp437("║     Quennimore   ║")));
  EXPECT_TRUE(hasDrawing(utf8ToCp437("░▒▓█")));
  // The accented letters also lie above ASCII in code page 437, so testing for a high byte would
  // not be enough to find drawing.
  EXPECT_FALSE(hasDrawing(utf8ToCp437("Café über alles -- $1,000.00 (Y or N)?")));
}

// Fields are split at wide gaps: "Day: Monday Time: 8 AM" with single spaces yields none, while
// the same pieces far apart yield two. The two or three spaces after a colon do not split a label
// from its value. Values are cleaned as spoken text is, so "$ 3,400.00" becomes "$3,400.00".
TEST(SpokenText, ReadsTheLabelledFieldsOfARow) {
  using Fields = std::vector<Field>;
  const struct {
    std::string row;
    Fields fields;
  } cases[] = {
      {"             Day: Monday            Time:  8 AM        ", {{"Day", "Monday"}, {"Time", "8 AM"}}},
      {"Approximate fuel: 190              Speed:  0          Speed Limit:  55          ",
       {{"Approximate fuel", "190"}, {"Speed", "0"}, {"Speed Limit", "55"}}},
      {"        Odometer: 0          Miles to go:  2850", {{"Odometer", "0"}, {"Miles to go", "2850"}}},
      {"You are feeling:   b o r e d", {{"You are feeling", "bored"}}},
      {"Current weather: clear & dry", {{"Current weather", "clear & dry"}}},
      {"Scale weighs truck with cargo, fuel & driver at: 43,210 pounds.",
       {{"Scale weighs truck with cargo, fuel & driver at", "43,210 pounds."}}},
      {"     Total for the load: $ 3,400.00", {{"Total for the load", "$3,400.00"}}},
      // Headings, sentences and pieces that cannot be told apart are no fields.
      {"Routes:", {}},
      {"Instructions :", {}},
      {"Three types of cargo are available:", {}},
      {"     Since the oranges are early, you recieved a bonus of :$ 800", {}},
      {"Day: Monday Time: 8 AM", {}},
      {"The cargo is due in New York by 4 PM on Thursday.", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(rowFields(utf8ToCp437(c.row)), c.fields) << c.row;
  // Joining the fields gives the same comma-separated form in which a row with a wide gap is
  // spoken.
  EXPECT_EQ(spokenFields({{"Day", "Monday"}, {"Time", "8 AM"}}), "Day: Monday, Time: 8 AM");
}

// Letters accepted in both cases are named once, in the case listed first: "YyNn" gives "Y or N",
// but "nmsNMS" gives "n, m or s". Keys without a visible character are named in words. The third
// member of the request, set in one space bar case, must not change the hint.
TEST(AnswerHint, NamesWhatEachReadAccepts) {
  using Kind = ReadRequest::Kind;
  const struct {
    ReadRequest read;
    std::string hint;
  } cases[] = {
      {{Kind::AnyKey, ""}, "press any key"},
      {{Kind::KeyFrom, "123"}, "press 1, 2 or 3"},
      {{Kind::KeyFrom, "YyNn"}, "press Y or N"},
      {{Kind::KeyFrom, "nmsNMS"}, "press n, m or s"},
      {{Kind::KeyFrom, "q"}, "press q"},
      {{Kind::KeyFrom, " \r\x1b"}, "press the space bar, Enter or Esc"},
      {{Kind::SpaceBar, ""}, "press the space bar"},
      {{Kind::SpaceBar, "", true}, "press the space bar"},
      {{Kind::TextLine, ""}, "type your answer, then Enter"},
      {{Kind::NumberLine, ""}, "type a number, then Enter"},
  };
  for (const auto& c : cases) EXPECT_EQ(answerHint(c.read), c.hint) << c.read.accepted;
}

}  // namespace
}  // namespace haulaby
