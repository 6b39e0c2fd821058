/*
 * Collects output in a fixed buffer and passes it to write() when the buffer is full or the stream
 * is flushed. overflow(), xsputn() and sync() all empty it through drain(), so one recorded error
 * makes each of them fail from then on.
 */
#include "replay/descriptor_output.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace haulaby {

bool DescriptorOutput::drain() {
  const char* next = pbase();
  while (error_ == 0 && next < pptr()) {
    const ssize_t written = ::write(descriptor_, next, static_cast<std::size_t>(pptr() - next));
    if (written > 0) {
      // A write may take only part of the bytes, so the loop goes on after those taken; EINTR
      // retries the same ones.
      next += written;
    } else if (written < 0 && errno != EINTR) {
      error_ = errno;
    } else if (written == 0) {
      error_ = EIO;  // a descriptor that takes nothing would hold the run for ever
    }
  }
  // Resetting even after a failure drops the unwritten bytes.
  setp(buffer_.get(), buffer_.get() + kSize);
  return error_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DescriptorOutput::xsputn(const char* text, std::streamsize count) {
  std::streamsize done = 0;
  while (done < count) {
    if (pptr() == epptr() && !drain()) break;
    const std::streamsize room = epptr() - pptr();
    const std::streamsize part = count - done < room ? count - done : room;
    std::memcpy(pptr(), text + done, static_cast<std::size_t>(part));
    pbump(static_cast<int>(part));
    done += part;
  }
  return done;
}

int DescriptorOutput::sync() { return drain() ? 0 : -1; }

}  // namespace haulaby
