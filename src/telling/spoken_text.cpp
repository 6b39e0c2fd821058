#include "telling/spoken_text.hpp"

#include <cstddef>

#include "console/cp437.hpp"

namespace haulaby {

namespace {

// Runs of this many blanks or more part two pieces of a row (the header's "Haulaby" and its version);
// shorter runs are the blanks of a sentence.
constexpr std::size_t kWideGap = 4;
// Fewer letters in a row than this are words of their own ("I", "a"), not a word spelled out.
constexpr std::size_t kFewestSpelledLetters = 3;

// A drawing is said apart from the text, so within a row it stands for blanks.
bool saysNothing(unsigned char byte) { return isBlankCharacter(byte) || isDrawingCharacter(byte); }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isPunctuation(std::string_view word) {
  for (char c : word)
    if (std::string_view("!?.,;:").find(c) == std::string_view::npos) return false;
  return !word.empty();
}

// A word with the blanks that stood before it.
struct Word {
  std::string text;
  std::size_t gap = 0;
};

std::vector<Word> wordsOf(std::string_view row) {
  std::vector<Word> words;
  std::size_t gap = 0;
  for (char c : row) {
    if (saysNothing(static_cast<unsigned char>(c))) {
      ++gap;
      continue;
    }
    if (gap > 0 || words.empty()) words.push_back({{}, words.empty() ? 0 : gap});
    words.back().text.push_back(c);
    gap = 0;
  }
  return words;
}

// "..E.X.H.A.U.S.T.E.D.." is "EXHAUSTED": dots before, then letters each followed by a dot. An
// abbreviation ("I.C.C.", "D.C..") starts with its letter, so it stays as it is.
std::string undotted(const std::string& word) {
  if (word.empty() || word.front() != '.') return word;
  std::string letters;
  std::size_t i = word.find_first_not_of('.');
  while (i < word.size() && isLetter(word[i])) {
    letters.push_back(word[i]);
    if (i + 1 < word.size() && word[i + 1] != '.') return word;
    i += 2;
  }
  if (i < word.size() && word.find_first_not_of('.', i) != std::string::npos) return word;
  return letters.size() >= kFewestSpelledLetters ? letters : word;
}

// Letters one blank apart ("b o r e d") make one word; punctuation right after it ("!!", "! ! !") stays
// with it.
std::vector<Word> joinSpelledWords(const std::vector<Word>& words) {
  std::vector<Word> joined;
  for (std::size_t i = 0; i < words.size();) {
    std::size_t end = i;
    while (end < words.size() && words[end].text.size() == 1 && isLetter(words[end].text[0]) &&
           (end == i || words[end].gap == 1))
      ++end;
    if (end - i < kFewestSpelledLetters) {
      joined.push_back({undotted(words[i].text), words[i].gap});
      ++i;
      continue;
    }
    Word word{{}, words[i].gap};
    for (std::size_t k = i; k < end; ++k) word.text += words[k].text;
    while (end < words.size() && words[end].gap < kWideGap && isPunctuation(words[end].text))
      word.text += words[end++].text;
    joined.push_back(word);
    i = end;
  }
  return joined;
}

std::string joinedWords(const std::vector<Word>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const bool afterDollar = i > 0 && words[i - 1].text.back() == '$' && isDigit(words[i].text.front());
    if (i > 0 && !afterDollar) text += words[i].gap >= kWideGap ? ", " : " ";
    text += words[i].text;
  }
  return cp437ToUtf8(text);
}

}  // namespace

bool isDrawingCharacter(unsigned char byte) { return byte >= 0xB0 && byte <= 0xDF; }

bool isBlankCharacter(unsigned char byte) { return byte == ' ' || byte == 0x00 || byte == 0xFF; }

bool hasDrawing(std::string_view row) {
  for (char c : row)
    if (isDrawingCharacter(static_cast<unsigned char>(c))) return true;
  return false;
}

std::string spokenText(std::string_view row) { return joinedWords(joinSpelledWords(wordsOf(row))); }

std::vector<Field> rowFields(std::string_view row) {
  const auto blankAt = [row](std::size_t i) { return saysNothing(static_cast<unsigned char>(row[i])); };
  // A label's colon follows its last letter and is followed by a blank or the end of the row.
  std::vector<std::size_t> colons;
  for (std::size_t i = row.find(':'); i != std::string_view::npos; i = row.find(':', i + 1))
    if (i > 0 && !blankAt(i - 1) && (i + 1 == row.size() || blankAt(i + 1))) colons.push_back(i);
  if (colons.empty()) return {};

  // Where each label starts: the first, at the first character; each later one, after the last gap of
  // two blanks or more between the colon before it and its own.
  std::size_t first = 0;
  while (blankAt(first)) ++first;
  std::vector<std::size_t> starts{first};
  for (std::size_t k = 1; k < colons.size(); ++k) {
    std::size_t start = colons[k];
    while (start > colons[k - 1] + 2 && !(blankAt(start - 1) && blankAt(start - 2))) --start;
    if (start <= colons[k - 1] + 2) return {};
    starts.push_back(start);
  }

  std::vector<Field> fields;
  for (std::size_t k = 0; k < colons.size(); ++k) {
    const std::size_t valueEnd = k + 1 < colons.size() ? starts[k + 1] : row.size();
    std::string value = spokenText(row.substr(colons[k] + 1, valueEnd - colons[k] - 1));
    if (value.empty() || starts[k] >= colons[k]) return {};
    fields.push_back({spokenText(row.substr(starts[k], colons[k] - starts[k])), std::move(value)});
  }
  return fields;
}

std::string spokenFields(const std::vector<Field>& fields) {
  std::string line;
  for (const Field& field : fields) {
    if (!line.empty()) line += ", ";
    line += field.label + ": " + field.value;
  }
  return line;
}

}  // namespace haulaby
