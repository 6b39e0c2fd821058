#include "replay/script_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "replay/script_reader.hpp"
#include "replay/text_input.hpp"

namespace haulaby {

namespace {

std::string shownName(const std::string& path) { return path == "-" ? "the script from standard input" : "'" + path + "'"; }

std::string cannotRead(const std::string& path, int error) {
  return "cannot read " + shownName(path) + ": " + std::strerror(error);
}

// Reads a file descriptor in blocks, keeping a copy of what it read in `kept` when given; the first
// error ends the input and is kept.
class DescriptorInput final : public std::streambuf {
 public:
  explicit DescriptorInput(int descriptor, std::string* kept = nullptr)
      : descriptor_(descriptor), kept_(kept), buffer_(new char[kSize]) {
    setg(buffer_.get(), buffer_.get(), buffer_.get());
  }
  int error() const { return error_; }

 protected:
  int_type underflow() override {
    while (error_ == 0) {
      const ssize_t got = ::read(descriptor_, buffer_.get(), kSize);
      if (got > 0) {
        if (kept_ != nullptr) kept_->append(buffer_.get(), static_cast<std::size_t>(got));
        setg(buffer_.get(), buffer_.get(), buffer_.get() + got);
        return traits_type::to_int_type(buffer_[0]);
      }
      if (got == 0) break;
      if (errno != EINTR) error_ = errno;
    }
    return traits_type::eof();
  }

 private:
  static constexpr std::size_t kSize = std::size_t{1} << 16;
  int descriptor_;
  std::string* kept_;
  int error_ = 0;
  std::unique_ptr<char[]> buffer_;
};

// Checks the script that `buffer` reads.
std::optional<std::string> checked(const std::string& path, DescriptorInput& buffer) {
  std::istream in(&buffer);
  std::optional<ScriptError> unusable = checkScript(in);
  if (buffer.error() != 0) return cannotRead(path, buffer.error());
  if (unusable) return "line " + std::to_string(unusable->line) + ": " + unusable->message;
  return std::nullopt;
}

// The descriptor a script is read from, closed with the script unless it is standard input.
class DescriptorFile : public ScriptFile {
 public:
  DescriptorFile(std::string path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}
  ~DescriptorFile() override {
    if (descriptor_ != STDIN_FILENO) ::close(descriptor_);
  }

 protected:
  std::string path_;
  int descriptor_;
};

// A file that can be read again from its start.
class SeekableFile final : public DescriptorFile {
 public:
  using DescriptorFile::DescriptorFile;

  std::optional<std::string> check() override {
    DescriptorInput buffer(descriptor_);
    if (auto unusable = checked(path_, buffer)) return unusable;
    if (::lseek(descriptor_, 0, SEEK_SET) != 0) return cannotRead(path_, errno);
    return std::nullopt;
  }
  std::istream& play() override {
    // From its start each time: a reader of its notes may have read it before the game does.
    buffer_.emplace(descriptor_);
    in_.rdbuf(::lseek(descriptor_, 0, SEEK_SET) == 0 ? &*buffer_ : nullptr);
    return in_;
  }

 private:
  std::optional<DescriptorInput> buffer_;
  std::istream in_{nullptr};
};

// Standard input, or a file that cannot be read twice (a pipe, a device): what the check reads is
// kept for the game. The check stops at the first fault, a line or a script beyond its limit among
// them, so no more than the largest script is kept.
class HeldInput final : public DescriptorFile {
 public:
  using DescriptorFile::DescriptorFile;

  std::optional<std::string> check() override {
    DescriptorInput buffer(descriptor_, &text_);
    return checked(path_, buffer);
  }
  std::istream& play() override {
    buffer_.emplace(text_);
    in_.rdbuf(&*buffer_);
    return in_;
  }

 private:
  std::string text_;
  std::optional<TextInput> buffer_;
  std::istream in_{nullptr};
};

}  // namespace

std::variant<std::unique_ptr<ScriptFile>, ScriptFileError> ScriptFile::open(const std::string& path) {
  const bool standardInput = path == "-";
  const int descriptor = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return ScriptFileError{cannotRead(path, errno)};
  struct stat status {};
  // Under node, standard input cannot be asked (emscripten's fstat fails on it): it is then read as
  // a stream.
  const bool known = ::fstat(descriptor, &status) == 0;
  const int error = !known && !standardInput ? errno : known && S_ISDIR(status.st_mode) ? EISDIR : 0;
  if (error != 0) {
    if (!standardInput) ::close(descriptor);
    return ScriptFileError{cannotRead(path, error)};
  }
  std::unique_ptr<ScriptFile> file;
  if (known && S_ISREG(status.st_mode) && ::lseek(descriptor, 0, SEEK_CUR) == 0)
    file = std::make_unique<SeekableFile>(path, descriptor);
  else
    file = std::make_unique<HeldInput>(path, descriptor);
  if (auto unusable = file->check()) return ScriptFileError{std::move(*unusable)};
  return file;
}

}  // namespace haulaby
