#include "console/system_clock.hpp"

#include <chrono>
#include <ctime>

namespace haulaby {

double SystemClock::now() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

double SystemClock::timeOfDay() {
  timespec stamp{};
  clock_gettime(CLOCK_REALTIME, &stamp);
  tm local{};
  localtime_r(&stamp.tv_sec, &local);
  // A leap second reads as 60; folding it into 59 keeps the value below one day.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + second + stamp.tv_nsec * 1e-9;
}

}  // namespace haulaby
