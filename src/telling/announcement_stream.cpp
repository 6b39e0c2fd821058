/*
 * Turns console events into spoken lines by keeping a copy of the screen beside what the listener
 * last heard of each row. Writes, clears, scrolls and sounds only record state; at a wait,
 * announce gathers the differences, orders them by one shared counter, adds the question and sends
 * the lines to the sink, after which forgetNews makes the screen the new baseline. Timed reads
 * take a side path: their redrawn cells are held back as live and told once the loop ends. Review
 * requests read the same state but leave it unchanged.
 */
#include "telling/announcement_stream.hpp"

#include <algorithm>
#include <utility>

#include "console/audio_out.hpp"
#include "telling/answer_hint.hpp"
#include "telling/spoken_text.hpp"

namespace haulaby {

namespace {

constexpr const char* kDrawing = "(line drawing)";

// Whether two rows say the same once every run of blanks counts as one and the blanks at either end
// as none: the same text a column further on is no news. (Told apart without building strings: the
// stream asks this of every row the game writes.)
bool sameText(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  const auto skipBlanks = [](std::string_view row, std::size_t& at) {
    const std::size_t from = at;
    while (at < row.size() && isBlankCharacter(static_cast<unsigned char>(row[at]))) ++at;
    return at > from;
  };
  skipBlanks(a, i);
  skipBlanks(b, j);
  // The end test comes before the gap test so that trailing blanks do not count. "a  b" equals " a
  // b ", but "ab" differs from "a b" because only one side has a gap before the b.
  for (;;) {
    const bool gapA = skipBlanks(a, i);
    const bool gapB = skipBlanks(b, j);
    const bool endA = i == a.size();
    const bool endB = j == b.size();
    if (endA || endB) return endA && endB;
    if (gapA != gapB || a[i] != b[j]) return false;
    ++i;
    ++j;
  }
}

bool isBlankRow(std::string_view row) {
  return std::all_of(row.begin(), row.end(), [](char c) { return isBlankCharacter(static_cast<unsigned char>(c)); });
}

bool sameLabels(const std::vector<Field>& a, const std::vector<Field>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Field& x, const Field& y) { return x.label == y.label; });
}

bool readsLine(const ReadRequest& read) {
  return read.kind == ReadRequest::Kind::TextLine || read.kind == ReadRequest::Kind::NumberLine;
}

std::string withHint(const std::string& prompt, const ReadRequest& read) {
  const std::string hint = "(" + answerHint(read) + ")";
  return prompt.empty() ? hint : prompt + ' ' + hint;
}

// An empty result means there is nothing to say; news drops it, since the sink must not get an
// empty line.
std::string soundLine(const std::vector<int>& frequencies) {
  switch (soundKind(frequencies)) {
    case SoundKind::Silence: return {};
    case SoundKind::Music: return "(music)";
    case SoundKind::Sound: return "(sound)";
  }
  return {};
}

}  // namespace

void AnnouncementStream::consoleOpened(const Screen& screen) { screen_ = &screen; }

// The order matters: endTimedReads queues the last live values, and announce then says them with
// the remaining news before the screen pointer is dropped.
void AnnouncementStream::consoleClosing(const Screen&) {
  endTimedReads();
  announce(std::nullopt);
  screen_ = nullptr;
  read_.reset();
  firstPoll_ = false;
  typing_ = false;
}

// soundHeard leaves an open sound as the last event, so back() is valid here. A rest or a tone
// without length opens the sound but adds no frequency to it.
void AnnouncementStream::toneRequested(int frequency, int lengthIn32ndTicks) {
  soundHeard();
  if (frequency != kRestFrequency && lengthIn32ndTicks > 0) events_.back().frequencies.push_back(frequency);
}

// While soundOpen_ is set, the last entry of events_ is the sound in progress, and further tones
// join it. A written character, a cleared screen, a row saved by a scroll or the end of a wait
// closes it, so that the next tone becomes an event with its own place in the order.
void AnnouncementStream::soundHeard() {
  if (soundOpen_) return;
  Event sound;
  sound.order = ++order_;
  sound.isSound = true;
  events_.push_back(std::move(sound));
  soundOpen_ = true;
}

void AnnouncementStream::pauseBegins(int) {
  endTimedReads();
  read_.reset();
  firstPoll_ = false;
  typing_ = false;
  announce(std::nullopt);
}

// Nothing is said here; the announcement waits for the first keyAwaited. On the first pass of a
// timed loop only the last run of writes counts as the live value, since the rest may be ordinary
// text drawn before it; on later passes everything written since the previous read belongs to the
// loop.
void AnnouncementStream::readBegins(const ReadRequest& request) {
  typing_ = false;
  if (request.timed && timedSeries_ == request) {
    // Another pass of the loop: what it redrew since the last read is the live value.
    for (Row& row : rows_) {
      if (row.written.none()) continue;
      row.live |= row.written;
      row.lastPass = row.written;
    }
  } else {
    endTimedReads();
    if (request.timed) {
      // The loop draws its value right before it reads: the last run of writes is the value.
      timedSeries_ = request;
      if (runRow_ > 0) {
        Row& row = rows_[static_cast<std::size_t>(runRow_ - 1)];
        row.live |= run_;
        row.lastPass = run_;
      }
    }
  }
  // Starts the next pass empty, so that it collects just the cells written between this read and
  // the following one.
  for (Row& row : rows_) row.written.reset();
  read_ = request;
  firstPoll_ = true;
}

// The first poll of a read tells the news with the question. Later polls of a line read swallow
// what was typed, while later polls of a key read tell whatever changed on the screen during the
// wait.
void AnnouncementStream::keyAwaited(CursorShape) {
  if (firstPoll_) {
    firstPoll_ = false;
    announce(read_);
    typing_ = read_ && readsLine(*read_);
    return;
  }
  if (typing_) {
    // What changed since the last poll is the player's typing, and a sound can only be the line
    // editor's beep; a sound after the line's Enter is told at the next wait.
    std::vector<std::string> beeps;
    for (const Event& event : events_)
      if (event.isSound && soundKind(event.frequencies) != SoundKind::Silence) beeps.push_back("(beep)");
    // Goes straight to say, not through announce, so last_ keeps the question's announcement and
    // RepeatLast does not answer with a beep.
    say(beeps, false);
    forgetNews(true);
    return;
  }
  announce(std::nullopt);
}

void AnnouncementStream::characterWritten(int row, int column, const Cell& cell) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
  Row& state = rows_[static_cast<std::size_t>(row - 1)];
  Cell& old = state.cells[static_cast<std::size_t>(column - 1)];
  // Must run before the old cell is overwritten. Only a visible character replaced by itself in
  // other colours marks the row as a banner; new text or recoloured blanks do not.
  if (old.character == cell.character && !isBlankCharacter(cell.character) &&
      (old.foreground != cell.foreground || old.background != cell.background))
    state.recoloured = true;
  old = cell;
  state.touched = true;
  // With the answer at column 30, writes to columns 30 and 31 go directly into heard and set no
  // firstChange, so the echoed key is no news. The first write anywhere else ends this exemption.
  if (row == answerRow_ && column >= answerColumn_ && column <= answerColumn_ + 1) {
    // The key just pressed, written after its question (with the blank that may follow it).
    state.heard[static_cast<std::size_t>(column - 1)] = static_cast<char>(cell.character);
  } else {
    answerRow_ = 0;
    if (state.firstChange == 0) state.firstChange = ++order_;
  }
  state.written.set(static_cast<std::size_t>(column - 1));
  // A run is the set of cells written without leaving one row; moving to another row starts a new
  // one.
  if (runRow_ != row) {
    runRow_ = row;
    run_.reset();
  }
  run_.set(static_cast<std::size_t>(column - 1));
  soundOpen_ = false;
}

void AnnouncementStream::screenCleared() {
  // What the listener heard stays: the dashboard drawn again is told against what stood here.
  for (Row& row : rows_) {
    row.cells.fill(Cell{});
    row.touched = true;
    // A row left blank by the clear is not news by itself; only a later write gives it a place in
    // the order again.
    row.firstChange = 0;
    row.recoloured = false;
    row.written.reset();
    row.live.reset();
    row.lastPass.reset();
  }
  runRow_ = 0;
  run_.reset();
  answerRow_ = 0;
  soundOpen_ = false;
}

// Only rows 1 to 24 move; row 25 stays where it is. The top row must be saved as an event before
// the move overwrites it, and it keeps the order of its first write, so it is still told in its
// proper place.
void AnnouncementStream::screenScrolled() {
  Row& top = rows_.front();
  if (top.firstChange != 0 && !typing_) {
    Event gone;
    gone.order = top.firstChange;
    gone.text = rowText(1, false);
    gone.heard = top.heard;
    gone.fieldsHeard = top.fieldsHeard;
    gone.recoloured = top.recoloured;
    events_.push_back(std::move(gone));
    soundOpen_ = false;  // a tone from now on is another sound
  }
  std::move(rows_.begin() + 1, rows_.begin() + (kRows - 1), rows_.begin());
  rows_[kRows - 2] = Row{};
  // The run and the answer place follow their rows up. One that stood on row 1 becomes 0, meaning
  // it has left the screen.
  if (runRow_ >= 1 && runRow_ <= kRows - 1) --runRow_;
  if (answerRow_ >= 1 && answerRow_ <= kRows - 1) --answerRow_;
  if (runRow_ == 0) run_.reset();
}

std::string AnnouncementStream::rowText(int row, bool withLive) const {
  std::string text;
  copyRowText(row, text, withLive);
  return text;
}

// Reuses the caller's string. Live cells read as blanks unless asked for, so a value still being
// redrawn never shows up as a change of its row.
void AnnouncementStream::copyRowText(int row, std::string& into, bool withLive) const {
  const Row& state = rows_[static_cast<std::size_t>(row - 1)];
  into.resize(kColumns);
  const bool all = withLive || state.live.none();
  for (std::size_t c = 0; c < kColumns; ++c)
    into[c] = all || !state.live.test(c) ? static_cast<char>(state.cells[c].character) : ' ';
}

std::optional<AnnouncementStream::Told> AnnouncementStream::rowNews(const std::string& text, const std::string& heard,
                                                                    const std::string& fieldsHeard, bool recoloured) {
  if (sameText(text, heard)) return std::nullopt;
  Told told;
  told.drawing = hasDrawing(text);
  told.banner = recoloured;
  const std::vector<Field> fields = rowFields(text);
  const std::vector<Field> before = fields.empty() ? std::vector<Field>{} : rowFields(fieldsHeard);
  // Both rows need the same labels in the same order. If "Speed: 55" and "Fuel: 90" were heard and
  // only Fuel now reads 80, just the Fuel field is told; with any other label the whole row is
  // told.
  if (!fields.empty() && sameLabels(fields, before)) {
    std::vector<Field> changed;
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (fields[i].value != before[i].value) changed.push_back(fields[i]);
    if (changed.empty()) return std::nullopt;
    told.line = spokenFields(changed);
  } else {
    told.line = fields.empty() ? spokenText(text) : spokenFields(fields);
  }
  // A drawing without words still counts, because grouped has to describe it.
  if (told.line.empty() && !told.drawing) return std::nullopt;
  return told;
}

// Merges saved events and changed rows by their order numbers. If row 5 is written, a tone sounds
// and then row 2 is written, they are told in that sequence, not from top to bottom. Rows still on
// the screen carry their number so that announce can find the prompt among them.
std::vector<AnnouncementStream::Told> AnnouncementStream::news() {
  std::vector<std::pair<long, Told>> ordered;
  for (const Event& event : events_) {
    if (event.isSound) {
      const std::string line = soundLine(event.frequencies);
      if (!line.empty()) ordered.push_back({event.order, Told{line}});
    } else if (auto told = rowNews(event.text, event.heard, event.fieldsHeard, event.recoloured)) {
      ordered.push_back({event.order, *told});
    }
  }
  for (int r = 1; r <= kRows; ++r) {
    const Row& row = rows_[static_cast<std::size_t>(r - 1)];
    if (row.firstChange == 0) continue;
    if (auto told = rowNews(rowText(r, false), row.heard, row.fieldsHeard, row.recoloured)) {
      told->row = r;
      ordered.push_back({row.firstChange, *told});
    }
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Told> told;
  for (auto& entry : ordered) told.push_back(std::move(entry.second));
  return told;
}

std::vector<std::string> AnnouncementStream::grouped(const std::vector<Told>& told) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < told.size();) {
    if (!told[i].drawing && !told[i].banner) {
      lines.push_back(told[i++].line);
      continue;
    }
    // A drawing is described once, with the words inside it; a banner's rows are one line.
    const bool drawing = told[i].drawing;
    std::string words;
    // The entry that starts a group always meets this condition, so the outer loop moves on each
    // time. A row that is both drawing and banner counts as a drawing.
    for (; i < told.size() && (drawing ? told[i].drawing : told[i].banner && !told[i].drawing); ++i) {
      if (told[i].line.empty()) continue;
      if (!words.empty()) words += ' ';
      words += told[i].line;
    }
    if (drawing) lines.push_back(kDrawing);
    if (!words.empty()) lines.push_back(words);
  }
  return lines;
}

void AnnouncementStream::announce(const std::optional<ReadRequest>& read) {
  std::vector<std::string> lines = std::move(liveValues_);
  liveValues_.clear();
  std::vector<Told> told = news();
  bool asked = false;
  const int prompt = promptRow();
  if (read && prompt > 0) {
    for (Told& entry : told) {
      if (entry.row != prompt || entry.drawing || entry.banner) continue;
      // The question replaces the prompt row's own news in place, which keeps its position and
      // avoids saying the prompt twice.
      entry.line = question(*read);
      asked = true;
    }
  }
  for (std::string& line : grouped(told)) lines.push_back(std::move(line));
  if (read) {
    // A last line that starts with a parenthesis, such as "(music)", is not taken for the question
    // and gets no hint attached.
    if (!asked && prompt == 0 && !lines.empty() && lines.back().front() != '(') {
      // The cursor stands on no question (the title drew its number after it): the last line said
      // is the question.
      lines.back() = withHint(lines.back(), *read);
    } else if (!asked && (!lines.empty() || lastAsked_ != read)) {
      // Reached with nothing new only when the request differs from the last one asked; the same
      // question repeated without news stays silent.
      lines.push_back(question(*read));
    }
    lastAsked_ = read;
  }
  say(lines, false);
  if (!lines.empty()) last_ = std::move(lines);
  // Must follow news and question: it overwrites the heard text that rowNews compares with.
  forgetNews();
  answerRow_ = 0;
  // Only an untimed single-key read leaves an answer place. A prompt above 0 also means screen_ is
  // set, since promptRow returns 0 without a screen.
  if (read && !read->timed && !readsLine(*read) && prompt > 0) {
    answerRow_ = prompt;
    answerColumn_ = screen_->cursorColumn();
  }
}

void AnnouncementStream::endTimedReads() {
  timedSeries_.reset();
  for (Row& row : rows_) {
    if (row.live.none() && row.lastPass.none()) continue;
    if (row.lastPass.any()) {
      std::string value;
      for (std::size_t c = 0; c < kColumns; ++c)
        if (row.lastPass.test(c)) value.push_back(static_cast<char>(row.cells[c].character));
      std::string said = spokenText(value);
      if (!said.empty()) liveValues_.push_back(std::move(said));
    }
    // The listener now knows the value as it stands.
    for (std::size_t c = 0; c < kColumns; ++c)
      if (row.live.test(c)) row.heard[c] = row.fieldsHeard[c] = static_cast<char>(row.cells[c].character);
    row.live.reset();
    row.lastPass.reset();
  }
}

void AnnouncementStream::forgetNews(bool typing) {
  for (int r = 1; r <= kRows; ++r) {
    Row& row = rows_[static_cast<std::size_t>(r - 1)];
    // A row neither written nor cleared since the last wait is as the listener knows it, unless its
    // fields are still kept over a blank.
    if (!row.touched && !(row.fieldsKept && !typing)) continue;
    if (typing && row.firstChange == 0) continue;
    copyRowText(r, row.heard);
    row.touched = false;
    row.firstChange = 0;
    row.recoloured = false;
    if (typing) continue;
    // A row that is blank at one wait keeps its old fields, so a dashboard redrawn afterwards is
    // told by its changes. If it is still blank at the next wait, fieldsKept is already set, keep
    // is false and the old fields are forgotten.
    const bool keep = isBlankRow(row.heard) && !row.fieldsKept;
    if (!keep) row.fieldsHeard = row.heard;
    row.fieldsKept = keep;
  }
  events_.clear();
  soundOpen_ = false;
}

// Looks only left of the cursor: at column 5 it checks columns 1 to 4. Blanks and box drawings
// there do not make a question, and the result is then 0.
int AnnouncementStream::promptRow() const {
  if (screen_ == nullptr) return 0;
  const int row = screen_->cursorRow();
  const Row& state = rows_[static_cast<std::size_t>(row - 1)];
  for (int c = 0; c + 1 < screen_->cursorColumn(); ++c) {
    const std::uint8_t byte = state.cells[static_cast<std::size_t>(c)].character;
    if (!isBlankCharacter(byte) && !isDrawingCharacter(byte)) return row;
  }
  return 0;
}

std::string AnnouncementStream::question(const ReadRequest& read) const {
  const int prompt = promptRow();
  return withHint(prompt > 0 ? spokenText(rowText(prompt, true)) : std::string(), read);
}

// Comparing against blank rows makes every row that shows something come out in full, whatever was
// heard before.
std::vector<std::string> AnnouncementStream::wholeScreen() const {
  std::vector<Told> told;
  const std::string blank(kColumns, ' ');
  for (int r = 1; r <= kRows; ++r)
    if (auto entry = rowNews(rowText(r, true), blank, blank, false)) told.push_back(*entry);
  return grouped(told);
}

std::vector<std::string> AnnouncementStream::dashboard() const {
  // Each row as fields, as plain text, or blank; a plain row belongs to the dashboard when the
  // rows that show something above and below it are both rows of fields (the road between the
  // odometer and the driver's condition).
  struct Shown {
    std::string line;
    bool fields = false;
  };
  std::vector<Shown> shown;
  for (int r = 1; r <= kRows; ++r) {
    const std::string text = rowText(r, true);
    const std::vector<Field> fields = rowFields(text);
    std::string line = fields.empty() ? spokenText(text) : spokenFields(fields);
    if (!line.empty()) shown.push_back({std::move(line), !fields.empty()});
  }
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Blank rows were dropped above, so they do not separate neighbours. Two plain rows in a row
    // between field rows are both left out, since neither has fields on both sides.
    const bool between = i > 0 && i + 1 < shown.size() && shown[i - 1].fields && shown[i + 1].fields;
    if (shown[i].fields || between) lines.push_back(shown[i].line);
  }
  return lines;
}

// The answers go through say alone, so a review changes neither last_ nor what counts as heard,
// and the next announcement is the same as without it.
void AnnouncementStream::review(Review request) {
  std::vector<std::string> lines;
  switch (request) {
    case Review::RepeatLast:
      lines = last_.empty() ? std::vector<std::string>{"(nothing has been said yet)"} : last_;
      break;
    case Review::WholeScreen:
      lines = wholeScreen();
      if (lines.empty()) lines.push_back("(the screen is blank)");
      break;
    case Review::Dashboard:
      lines = dashboard();
      if (lines.empty()) lines.push_back("(no dashboard on this screen)");
      break;
    case Review::Question:
      lines.push_back(read_ ? question(*read_) : "(the game asks nothing now)");
      break;
  }
  say(lines, true);
}

void AnnouncementStream::say(const std::vector<std::string>& lines, bool interrupt) {
  for (std::size_t i = 0; i < lines.size(); ++i) sink_.say(lines[i], interrupt && i == 0);
}

}  // namespace haulaby
