/*
 * Turns the four review keys into requests to the announcement stream, so that the game polls only
 * the other keys.
 */
#include "telling/review_keys.hpp"

#include "console/keys.hpp"

namespace haulaby {

std::optional<Review> reviewFor(std::string_view key) {
  if (key == keys::function(6)) return Review::RepeatLast;
  if (key == keys::function(7)) return Review::WholeScreen;
  if (key == keys::function(8)) return Review::Dashboard;
  if (key == keys::function(9)) return Review::Question;
  return std::nullopt;
}

std::string ReviewKeys::pollKey() {
  // Polling goes on after each review key, so the caller gets the first other result.
  for (;;) {
    std::string key = keys_.pollKey();
    const std::optional<Review> review = reviewFor(key);
    if (!review) return key;
    stream_.review(*review);
  }
}

}  // namespace haulaby
