#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>

namespace haulaby {

// An output stream buffer that hands a file descriptor its bytes in blocks of 64 KiB. A transcript
// runs to megabytes in lines of 80 characters, and standard output would pass them on line by line
// (emscripten's makes two calls of the system of every line, which cost a replay on node most of
// its time). The first failed write is kept for the caller to report; what follows it is dropped.
class DescriptorOutput final : public std::streambuf {
 public:
  explicit DescriptorOutput(int descriptor) : descriptor_(descriptor), buffer_(new char[kSize]) {
    setp(buffer_.get(), buffer_.get() + kSize);
  }
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;
  ~DescriptorOutput() override { sync(); }

  // 0 while every write has succeeded, else the errno of the first that failed.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  // Writes what the buffer holds; false once a write has failed.
  bool drain();

  static constexpr std::size_t kSize = std::size_t{1} << 16;
  int descriptor_;
  int error_ = 0;
  std::unique_ptr<char[]> buffer_;
};

}  // namespace haulaby
