#pragma once

namespace haulaby::pc {

// The PC's blink clock, shared by every front end that blinks by itself. The VGA counts vertical frames
// at 70 Hz: the cursor shows for 8 frames and hides for 8, blinking text shows for 16 and hides for 16,
// so the cursor blinks twice as fast as the text. Both start visible at time 0 of the steady clock the
// caller counts seconds on.
inline constexpr double kVerticalFrequency = 70.0;
inline constexpr int kCursorFramesPerPhase = 8;
inline constexpr int kTextBlinkFramesPerPhase = 16;

// Whether blinking text shows its foreground at this time.
bool textBlinkVisible(double seconds);

// Whether the cursor is in its visible phase at this time.
bool cursorVisible(double seconds);

// The earliest time after now at which a phase that matters changes: the cursor's when it is shown,
// else the text blink's when some text blinks; +infinity when neither. At the returned time the phase
// has changed for sure, so a wait until then never wakes to find nothing to draw.
double nextBlinkChange(double now, bool textBlinks, bool cursorShown);

}  // namespace haulaby::pc
