#pragma once

#include <ostream>
#include <streambuf>
#include <string>

#include "keeping/held_journal.hpp"

namespace haulaby {

// A stream into a held journal, for the script writer: what is written gathers in memory and reaches
// the journal at each flush, in one piece.
class JournalStream final : public std::ostream {
 public:
  explicit JournalStream(HeldJournal& journal) : std::ostream(nullptr), buffer_(journal) { rdbuf(&buffer_); }

 private:
  class Buffer final : public std::streambuf {
   public:
    explicit Buffer(HeldJournal& journal) : journal_(journal) {}

   protected:
    int_type overflow(int_type c) override {
      if (!traits_type::eq_int_type(c, traits_type::eof())) pending_.push_back(traits_type::to_char_type(c));
      return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
      pending_.append(text, static_cast<std::size_t>(count));
      return count;
    }
    // A journal that failed makes the stream fail too, so that the writer's good() says so.
    int sync() override {
      if (!pending_.empty()) journal_.write(pending_);
      pending_.clear();
      return journal_.failure().empty() ? 0 : -1;
    }

   private:
    HeldJournal& journal_;
    std::string pending_;
  };

  Buffer buffer_;
};

}  // namespace haulaby
