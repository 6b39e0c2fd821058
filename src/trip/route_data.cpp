#include "trip/route_data.hpp"

namespace haulaby {

// Each route's rows end with New York at milepost 9999, which the odometer never reaches: the trip
// ends when it passes the route length, and that row's road is the one driven after the last real
// waypoint. Codes: integer part the event, fraction its parameter.
const std::array<RouteData, 3> kRouteData{{
    // Middle route.
    {{21, 2850},
     {{
         {90, "Barstow", "I-15 in California", 7.80f},
         {225, "Needles", "I-40 in California", 1.0f},
         {440, "Flagstaff", "I-40 in California", 3.65f},
         {620, "Gallup", "I-40 in Arizona", 5.5f},
         {760, "Albuquerque", "I-40 in New Mexico", 3.35f},
         {930, "Tucumcari", "I-40 in New Mexico", 1.0f},
         {1040, "Amarillo", "I-40 in Texas", 7.8f},
         {1155, "Oklahoma border", "I-40 in Texas", 5.5f},
         {1305, "Oklahoma City", "I-40 in Oklahoma", 2.65f},
         {1530, "Missouri border", "Oklahoma Turnpike", 2.40f},
         {1815, "St. Louis", "I-44 in Missouri", 0.0f},
         {1980, "Terre Haute", "I-70 in Illinois", 5.5f},
         {2050, "Indianapolis", "I-70 in Indiana", 0.0f},
         {2115, "Ohio border", "I-70 in Indiana", 1.0f},
         {2220, "Columbus", "I-70 in Ohio", 5.5f},
         {2350, "Wheeling West Virginia", "I-70 in Ohio", 4.25f},
         {2410, "New Stanton", "I-70 in Pennsylvania", 6.75f},
         {2570, "Harrisburg", "Pennsylvania Turnpike", 3.75f},
         {2760, "New Jersey border", "Pennsylvania Turnpike", 2.95f},
         {2840, "Holland Tunnel", "I-70 in New Jersey", 2.4f},
         {9999, "New York", "New York streets", 0.0f},
     }}},
    // Northern route.
    {{18, 2710},
     {{
         {90, "Barstow", "I-15 in California", 7.8f},
         {245, "Las Vegas", "I-15 in California", 1.0f},
         {365, "Utah border", "I-15 in Arizona", 0.0f},
         {500, "End of Interstate", "I-15 in Utah", 3.2f},
         {555, "Salina", "US-89 in Utah", 4.5f},
         {760, "Grand Junction", "I-70 in Utah", 5.4f},
         {1010, "Denver", "I-70 in Colorado", 3.75f},
         {1190, "Nebraska border", "I-76 in Colorado", 1.0f},
         {1450, "Omaha", "I-80 in Nebraska", 5.5f},
         {1590, "Demoines", "I-80 in Iowa", 4.75f},
         {1750, "Illinois border", "I-80 in Iowa", 5.6f},
         {1910, "Gary", "I-80 in Illinois", 2.5f},
         {2050, "Ohio border", "Indiana Turnpike", 2.45f},
         {2215, "Cleveland", "Ohio Turnpike", 2.8f},
         {2280, "Pennsylvania border", "I-80 in Ohio", 4.16f},
         {2615, "East Stroudsberg", "I-80 in Pennsylvania", 3.33f},
         {2675, "Washington Bridge", "I-80 in New Jersey", 2.2f},
         {9999, "New York", "city streets", 0.0f},
     }}},
    // Southern route.
    {{25, 3120},
     {{
         {75, "Palm Springs", "I-10 in California", 0.0f},
         {225, "Blythe", "I-10 in California", 1.0f},
         {375, "Phoenix", "I-10 in Arizona", 0.0f},
         {495, "Tucson", "I-10 in Arizona", 7.9f},
         {650, "Lordsburg", "I-10 in Arizona", 5.75f},
         {795, "El Paso", "I-10 in New Mexico", 0.0f},
         {965, "Pecos", "I-10 in Texas", 1.0f},
         {1080, "Odessa", "I-20 in Texas", 0.0f},
         {1250, "Abilene", "I-20 in Texas", 3.8f},
         {1439, "Dallas", "I-20 in Texas", 0.0f},
         {1610, "Louisiana border", "I-20 in Texas", 5.0f},
         {1785, "Vicksburg", "I-20 in Louisiana", 0.0f},
         {1965, "Alabama border", "I-20 in Mississippi", 1.0f},
         {2100, "Birmingham", "I-20 in Alabama", 4.25f},
         {2200, "Georgia border", "I-20 in Alabama", 0.0f},
         {2255, "Atlanta", "I-20 in Georgia", 0.0f},
         {2320, "Carolina border", "I-85 in Georgia", 5.75f},
         {2565, "Greensboro", "I-85 in Carolina", 3.8f},
         {2680, "Virginia border", "I-85 in North Carolina", 7.85f},
         {2775, "Richmond", "I-85 in Virginia", 0.0f},
         {2880, "Washington D.C.", "I-95 in Virginia", 0.0f},
         {2920, "Baltimore", "I-95 in Maryland", 2.3f},
         {2990, "New Jersey border", "I-95 in Delaware", 2.25f},
         {3110, "Holland Tunnel", "New Jersey Turnpike", 2.4f},
         {9999, "New York", "city streets", 0.0f},
     }}},
}};

}  // namespace haulaby
