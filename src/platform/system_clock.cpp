#include "platform/system_clock.hpp"

// Placeholder until the real machine is built.
