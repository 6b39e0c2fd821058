#include "console/tunes.hpp"

// Placeholder until this screen is built.
namespace haulaby {

const std::array<TuneRow, 95> kTitleTune1{};

const std::array<TuneRow, 86> kTitleTune2{};

const std::array<TuneRow, 81> kTitleTune3{};

const std::array<TuneRow, 82> kArrivalTune{};

}  // namespace haulaby
