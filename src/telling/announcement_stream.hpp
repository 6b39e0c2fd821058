#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "console/console_events.hpp"
#include "console/screen.hpp"
#include "telling/announcement_sink.hpp"
#include "telling/sound_kind.hpp"

namespace haulaby {

// What a player can ask the stream for at any question (the review keys).
enum class Review {
  RepeatLast,   // every line of the last announcement again
  WholeScreen,  // the screen as it stands, row by row
  Dashboard,    // the rows of "label: value" fields, with a plain row that stands between two of them
  Question,     // the question on the screen and what it accepts
};

// The game told as text: an observer of the console that hands its sink, whenever the game next waits
// for the player (a key read or a timed pause), what changed on the screen since it last did:
// - each row that now says something else, once, in the order it was first written, also one that
//   scrolled off meanwhile; a row written again in other colours only is no news;
// - a row whose "label: value" fields stand where the same labels stood at the last wait (the
//   dashboard drawn afresh every leg) as the fields whose values changed;
// - the question with what it accepts ("How fast do you wish to go (20-100)? (type a number, then
//   Enter)"); a question asked again with nothing new is not said again;
// - rows of box drawings as "(line drawing)" and the words inside them; a banner flashed in changing
//   colours as one line; "(music)" for a tune, "(sound)" for a noise, "(beep)" for the line editor's;
// - nothing of what the player types on a line (the typing is the player's own), nor of a value
//   that a timed read redraws between its repeats (the title's number), which is said once it stops.
// Review answers go to the same sink, their first line marked to interrupt.
class AnnouncementStream final : public ConsoleEvents {
 public:
  explicit AnnouncementStream(AnnouncementSink& sink) : sink_(sink) {}

  // Answers a review request at once.
  void review(Review request);

  void consoleOpened(const Screen& screen) override;
  void consoleClosing(const Screen& screen) override;
  void toneRequested(int frequency, int lengthIn32ndTicks) override;
  void toneStopped() override { soundHeard(); }
  void modeSet(SoundMode) override { soundHeard(); }
  void pauseBegins(int seconds) override;
  void readBegins(const ReadRequest& request) override;
  void keyAwaited(CursorShape cursor) override;
  void characterWritten(int row, int column, const Cell& cell) override;
  void screenCleared() override;
  void screenScrolled() override;

 private:
  // A row of the screen (the stream keeps its own copy: a row that scrolls off is gone from the
  // screen before the console tells of the scroll) and what the listener knows of it.
  struct Row {
    std::array<Cell, kColumns> cells{};
    // The row as it stood at the last wait, as code page 437 bytes.
    std::string heard = std::string(kColumns, ' ');
    // The row whose fields the listener last heard here: kept over one wait at which the row stood
    // blank (a waypoint's screen between two dashboards).
    std::string fieldsHeard = std::string(kColumns, ' ');
    bool fieldsKept = false;
    bool touched = false;     // written or cleared since the last wait
    long firstChange = 0;     // order of its first write since the last wait (0: none)
    bool recoloured = false;  // a character written over itself in other colours
    std::bitset<kColumns> written;   // cells written since the last read began
    std::bitset<kColumns> live;      // cells of a value a timed read keeps redrawing
    std::bitset<kColumns> lastPass;  // the live cells as the last pass wrote them
  };
  // What happened since the last wait that a row's state cannot hold: a row that scrolled off, a sound.
  struct Event {
    long order = 0;
    bool isSound = false;
    std::string text, heard, fieldsHeard;  // a row: as it was and as it was heard
    bool recoloured = false;
    std::vector<int> frequencies;  // a sound: what sounded
  };
  // A line to say, with what it comes from, for the grouping of drawings and banners.
  struct Told {
    std::string line;
    int row = 0;  // its screen row, 0 when it scrolled off or is no row
    bool drawing = false;
    bool banner = false;
  };

  // The announcement of a wait: the value a timed read left, then the news, then the question.
  void announce(const std::optional<ReadRequest>& read);
  // What a row now says beside what the listener heard of it, if that is news.
  static std::optional<Told> rowNews(const std::string& text, const std::string& heard,
                                     const std::string& fieldsHeard, bool recoloured);
  static std::vector<std::string> grouped(const std::vector<Told>& told);
  std::vector<Told> news();
  // A timed read's loop is over: its value, as it stands, is said at the next announcement.
  void endTimedReads();
  // Everything on the screen is now what the listener knows (at a wait); with `typing`, only the rows
  // written since the last poll, which the player typed.
  void forgetNews(bool typing = false);
  void soundHeard();
  // Row 1..25 as code page 437 bytes; without `withLive`, the cells of a live value are blank.
  std::string rowText(int row, bool withLive) const;
  void copyRowText(int row, std::string& into, bool withLive = false) const;
  std::string question(const ReadRequest& read) const;
  int promptRow() const;
  std::vector<std::string> wholeScreen() const;
  std::vector<std::string> dashboard() const;
  void say(const std::vector<std::string>& lines, bool interrupt);

  AnnouncementSink& sink_;
  const Screen* screen_ = nullptr;
  std::array<Row, kRows> rows_{};
  std::vector<Event> events_;
  long order_ = 0;
  bool soundOpen_ = false;
  // The read in progress: what it asks, whether its first poll is still to come, whether the player
  // is typing its line; the question said last.
  std::optional<ReadRequest> read_;
  bool firstPoll_ = false;
  bool typing_ = false;
  std::optional<ReadRequest> lastAsked_;
  // The timed reads going on, and the values of the ones that ended, to be said at the next wait.
  std::optional<ReadRequest> timedSeries_;
  std::vector<std::string> liveValues_;
  // Where the answer to the last key question goes: the game writes the key there, which the player
  // knows (0: no such place now).
  int answerRow_ = 0;
  int answerColumn_ = 0;
  int runRow_ = 0;  // the row of the last run of writes, and its cells
  std::bitset<kColumns> run_;
  std::vector<std::string> last_;  // the last announcement
};

}  // namespace haulaby
