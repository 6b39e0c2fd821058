#pragma once

#include "game/prompts.hpp"

namespace haulaby {

// The events of the waypoints; each reads its code from waypointCodeNow.
void timeZoneChange(Game& game);
void payToll(Game& game);
void constructionZone(Game& game);
// Returns true when its ticket ended in jail.
bool radarTrap(Game& game);
void weighStation(Game& game);
void rockSlide(Game& game);
void reeferFailure(Game& game);

// "     You ran out of gas while waiting", then the diesel delivery.
void outOfFuelWhileWaiting(Game& game);

}  // namespace haulaby
