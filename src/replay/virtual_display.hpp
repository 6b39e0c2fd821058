#pragma once

#include "console/display.hpp"

namespace haulaby {

// The virtual machine shows nothing: the transcript reads the screen model itself.
class VirtualDisplay final : public Display {
 public:
  void present(const Screen&, CursorShape) override {}
};

}  // namespace haulaby
