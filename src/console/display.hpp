#pragma once

namespace haulaby {

class Screen;

enum class CursorShape { Hidden, Normal, Tall };

// Port: where the text screen is shown.
class Display {
 public:
  virtual ~Display() = default;
  // Shows the screen as it is now, with the cursor in the given shape. Called only when the game is
  // about to wait (a key read, a pause, a tone wait, a busy pause), never in between.
  virtual void present(const Screen& screen, CursorShape cursor) = 0;
};

}  // namespace haulaby
