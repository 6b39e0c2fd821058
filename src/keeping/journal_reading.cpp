/*
 * Reads a script's comment notes and the places of its directives, and reads a journal into its
 * script and those notes. Both readJournalNotes overloads split their input into lines and hand
 * them in order to a NotesReader, which holds a screen note until the next key directive takes it.
 * That keeps checks and directiveLines parallel, with one entry for each key directive.
 * readJournal first settles whether an unfinished last line stays, so that script and notes come
 * from the same text.
 */
#include "keeping/journal_reading.hpp"

#include "keeping/journal_notes.hpp"

namespace haulaby {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view withoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view firstWord(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && !isBlank(line[end])) ++end;
  return line.substr(0, end);
}

std::size_t wordsAfter(std::string_view rest) {
  std::size_t count = 0;
  for (;;) {
    rest = withoutLeadingBlanks(rest);
    if (rest.empty()) return count;
    rest.remove_prefix(firstWord(rest).size());
    ++count;
  }
}

// Whether a directive line types a key as the script reader reads it: `line` and `key` always do,
// `keys` when a text follows the one blank after the word.
bool typesAKey(std::string_view word, std::string_view rest) {
  if (word == "line" || word == "key") return true;
  // `rest` still starts with the blank, so "keys " with nothing after it has size 1 and types no
  // key.
  return word == "keys" && rest.size() > 1;
}

// Takes the lines of a script one by one, counted from 1; `offsetAfter` is where the next one starts in
// the text, and `ended` whether a line break ends this one.
class NotesReader {
 public:
  void take(std::string_view line, int number, std::size_t offsetAfter, bool ended) {
    // The carriage return of a CRLF line is not part of its content, but offsetAfter still counts
    // it.
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = withoutLeadingBlanks(line);
    if (line.starts_with('#')) {
      const Note note = readNote(line.substr(1));
      if (note.kind == Note::Kind::Head && number == 1) notes_.writer = note.writer;
      if (note.kind == Note::Kind::Seed) notes_.seeds.push_back(note.seed);
      // Held for the next key directive; a second screen note before that directive replaces the
      // first.
      if (note.kind == Note::Kind::Screen) pending_ = {number, note.checksum};
      return;
    }
    const std::string_view word = firstWord(line);
    const std::string_view rest = line.substr(word.size());
    if (word == "random") notes_.valueLines.insert(notes_.valueLines.end(), wordsAfter(rest), number);
    const bool typesKeys = typesAKey(word, rest);
    if (typesKeys) {
      notes_.checks.push_back(pending_);
      notes_.directiveLines.push_back(number);
      pending_ = {};
    }
    if (typesKeys || word == "idle") {
      notes_.keptLength = offsetAfter;
      notes_.keptEndsLine = ended;
    }
  }
  JournalNotes take() { return std::move(notes_); }

 private:
  JournalNotes notes_;
  JournalNotes::Check pending_;
};

}  // namespace

JournalNotes readJournalNotes(std::string_view text) {
  NotesReader reader;
  // Offsets count in the text as it is, a byte order mark included, since the kept length cuts it.
  std::size_t offset = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  for (int number = 1; offset < text.size(); ++number) {
    const std::size_t end = text.find('\n', offset);
    const bool ended = end != std::string_view::npos;
    const std::string_view line = text.substr(offset, (ended ? end : text.size()) - offset);
    offset = ended ? end + 1 : text.size();
    reader.take(line, number, offset, ended);
  }
  return reader.take();
}

JournalNotes readJournalNotes(std::istream& in) {
  NotesReader reader;
  std::size_t offset = 0;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // getline reaches the end of the stream only when no line break stopped it, so eof here means
    // that this last line is unended.
    const bool ended = !in.eof();
    offset += line.size() + (ended ? 1 : 0);
    // The byte order mark goes after its three bytes were counted, so the offsets match those of
    // the other overload.
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    reader.take(line, number, offset, ended);
  }
  return reader.take();
}

bool checkHolds(const JournalNotes& notes, std::size_t directive, const Screen& screen) {
  if (directive >= notes.checks.size() || notes.checks[directive].line == 0) return true;
  return screenChecksum(screen) == notes.checks[directive].checksum;
}

std::variant<Journal, ScriptError> readJournal(std::string_view text) {
  const std::size_t lastBreak = text.rfind('\n');
  const std::size_t lastLineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
  if (lastLineStart < text.size()) {
    const std::string_view lastLine = withoutLeadingBlanks(text.substr(lastLineStart));
    const std::string_view word = firstWord(lastLine);
    const bool keyDirective = word == "keys" || word == "key";
    // An unended last line stays only when its word is `keys` or `key` and the text reads with it.
    // Other directives are cut even if they would read, and a journal without a line break may be
    // left empty.
    if (!keyDirective || std::holds_alternative<ScriptError>(readScript(text))) text = text.substr(0, lastLineStart);
  }
  auto read = readScript(text);
  if (auto* error = std::get_if<ScriptError>(&read)) return std::move(*error);
  return Journal{std::get<Script>(std::move(read)), readJournalNotes(text)};
}

std::string describeScriptError(const ScriptError& error) {
  return "line " + std::to_string(error.line) + ": " + error.message;
}

}  // namespace haulaby
