#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/key_source.hpp"
#include "telling/announcement_stream.hpp"

namespace haulaby {

// The review keys: F6 repeats the last announcement, F7 reads the whole screen, F8 the dashboard, F9
// says what the question accepts. The game reads no function key (the line editor refuses them with
// a beep, every question ignores them); of those, F1 and F10 open the help and the menu of common
// terminals, F11 and F12 belong to the browser and F5 reloads a page that lost the keyboard, so the
// four that stay free everywhere serve here.
std::optional<Review> reviewFor(std::string_view key);

// A key source that takes the review keys out before the game sees them and has the stream answer
// each, as the game reads the keyboard; every other key and every wait passes through unchanged, so
// a game without review keys reads exactly what it would read without this.
class ReviewKeys final : public KeySource {
 public:
  ReviewKeys(KeySource& keys, AnnouncementStream& stream) : keys_(keys), stream_(stream) {}

  std::string pollKey() override;
  void discardTypeAhead() override { keys_.discardTypeAhead(); }
  void waitUntil(double deadline, bool wakeOnKey) override { keys_.waitUntil(deadline, wakeOnKey); }

 private:
  KeySource& keys_;
  AnnouncementStream& stream_;
};

}  // namespace haulaby
