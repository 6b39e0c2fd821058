#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "keeping/held_journal.hpp"

namespace haulaby {

// A journal held in memory: the tests' journal, and the page's between two keys. `keep`, when given,
// is handed the whole text whenever it must be made durable (the page puts it into the browser's
// storage) and answers why it could not keep it, or nothing.
class MemoryJournal final : public HeldJournal {
 public:
  using Keep = std::function<std::optional<std::string>(std::string_view text)>;
  explicit MemoryJournal(std::string text = {}, Keep keep = {}) : text_(std::move(text)), keep_(std::move(keep)) {}

  std::string text() override { return text_; }
  void write(std::string_view bytes) override {
    if (failure_.empty()) text_ += bytes;
  }
  void makeDurable() override {
    if (!failure_.empty()) return;
    if (keep_)
      if (auto refused = keep_(text_)) failure_ = std::move(*refused);
    if (failure_.empty()) durableText_ = text_;
  }
  void truncate(std::size_t length) override {
    if (failure_.empty() && length < text_.size()) text_.resize(length);
  }
  void remove() override { removed_ = true; }
  const std::string& failure() const override { return failure_; }
  std::string name() const override { return "this game's journal"; }

  // What the last makeDurable kept, and whether the farewell removed the journal.
  const std::string& durableText() const { return durableText_; }
  bool removed() const { return removed_; }

 private:
  std::string text_;
  Keep keep_;
  std::string durableText_;
  std::string failure_;
  bool removed_ = false;
};

}  // namespace haulaby
