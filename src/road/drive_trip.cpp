#include "road/drive_trip.hpp"

// Placeholder until this screen is built.
namespace haulaby {

TripEnd driveTrip(Game&) { return TripEnd::Arrived; }

}  // namespace haulaby
