#include "console/line_editor.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "console/keys.hpp"

namespace haulaby {

namespace {

constexpr std::size_t kLongestLine = 255;
constexpr int kTabWidth = 8;

// The line lives on the screen from the cursor position where editing began; character i of the
// line sits i cells further on, running over into the next rows. When writing a character scrolls
// the screen, the whole line moves up one row with it.
class LineEditor {
 public:
  LineEditor(Screen& screen, const std::function<std::string(CursorShape)>& nextKey,
             const std::function<void()>& beep)
      : screen_(screen),
        nextKey_(nextKey),
        beep_(beep),
        startRow_(screen.cursorRow()),
        startColumn_(screen.cursorColumn()) {}

  std::string run() {
    for (;;) {
      const std::string key = nextKey_(insert_ ? CursorShape::Tall : CursorShape::Normal);
      if (key == keys::Enter) {
        insert_ = false;
        moveTo(line_.size());
        return line_;
      }
      handle(key);
    }
  }

 private:
  void handle(const std::string& key) {
    if (key.empty()) return;
    if (key.size() == 1) {
      handleCharacterKey(key[0]);
      return;
    }
    if (key == keys::Left) {
      insert_ = false;
      if (cursor_ > 0) moveTo(--cursor_);
    } else if (key == keys::Right) {
      insert_ = false;
      if (cursor_ < line_.size()) moveTo(++cursor_);
    } else if (key == keys::End) {
      insert_ = false;
      cursor_ = line_.size();
      moveTo(cursor_);
    } else if (key == keys::CtrlEnd) {
      insert_ = false;
      const std::size_t oldLength = line_.size();
      line_.resize(cursor_);
      redrawFrom(cursor_, oldLength);
    } else if (key == keys::Insert) {
      insert_ = !insert_;
    } else if (key == keys::Delete) {
      if (cursor_ == line_.size()) return;
      const std::size_t oldLength = line_.size();
      line_.erase(cursor_, 1);
      redrawFrom(cursor_, oldLength);
    } else {
      // Home, Up, Down, the Ctrl moves, function keys and every other key without a character.
      beep_();
    }
  }

  void handleCharacterKey(char c) {
    if (c == keys::Escape[0]) {
      insert_ = false;
      const std::size_t oldLength = line_.size();
      line_.clear();
      cursor_ = 0;
      redrawFrom(0, oldLength);
    } else if (c == keys::Backspace[0]) {
      if (cursor_ == 0) return;
      const std::size_t oldLength = line_.size();
      line_.erase(--cursor_, 1);
      redrawFrom(cursor_, oldLength);
    } else if (c == keys::Tab[0]) {
      // Tab stops follow every screen column that is a multiple of 8, so a tab writes 1 to 8 blanks.
      const int column = screen_.cursorColumn();
      const int blanks = (kTabWidth - column % kTabWidth) % kTabWidth + 1;
      for (int k = 0; k < blanks; ++k)
        if (!typeCharacter(' ')) break;
    } else if (c == keys::CtrlEnter[0] || c == keys::CtrlB[0] || c == keys::CtrlF[0] || c == keys::CtrlK[0] ||
               c == keys::CtrlL[0]) {
      beep_();
    } else {
      typeCharacter(c);
    }
  }

  // Writes a character at the cursor, overwriting or inserting; false (after the beep) when the line is full.
  bool typeCharacter(char c) {
    const std::size_t oldLength = line_.size();
    if (insert_ || cursor_ == line_.size()) {
      if (line_.size() >= kLongestLine) {
        beep_();
        return false;
      }
      line_.insert(cursor_, 1, c);
    } else {
      line_[cursor_] = c;
    }
    redrawFrom(cursor_++, oldLength);
    return true;
  }

  // Rewrites the line from `index` on, blanks the cells it no longer covers, and puts the cursor back.
  void redrawFrom(std::size_t index, std::size_t oldLength) {
    moveTo(index);
    for (std::size_t i = index; i < line_.size(); ++i) put(static_cast<std::uint8_t>(line_[i]));
    for (std::size_t i = line_.size(); i < oldLength; ++i) put(' ');
    moveTo(cursor_);
  }

  void put(std::uint8_t character) {
    // A character in the last column of the scrolling area's bottom row breaks the line and scrolls.
    const bool scrolls = screen_.cursorColumn() == kColumns && screen_.cursorRow() >= kRows - 1;
    screen_.writeCharacter(character);
    if (scrolls) --startRow_;
  }

  void moveTo(std::size_t index) {
    const int offset = startColumn_ - 1 + static_cast<int>(index);
    const int row = std::clamp(startRow_ + offset / kColumns, 1, kRows);
    screen_.moveCursor(row, offset % kColumns + 1);
  }

  Screen& screen_;
  const std::function<std::string(CursorShape)>& nextKey_;
  const std::function<void()>& beep_;
  int startRow_;
  int startColumn_;
  std::string line_;
  std::size_t cursor_ = 0;
  bool insert_ = false;
};

}  // namespace

std::string editLine(Screen& screen, const std::function<std::string(CursorShape)>& nextKey,
                     const std::function<void()>& beep) {
  return LineEditor(screen, nextKey, beep).run();
}

}  // namespace haulaby
