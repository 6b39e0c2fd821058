#include "road/waypoint_events.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void timeZoneChange(Game&) {}

void payToll(Game&) {}

void constructionZone(Game&) {}

bool radarTrap(Game&) { return false; }

void weighStation(Game&) {}

void rockSlide(Game&) {}

void reeferFailure(Game&) {}

void outOfFuelWhileWaiting(Game&) {}

}  // namespace haulaby
