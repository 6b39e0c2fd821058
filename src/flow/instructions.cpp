/*
 * Leads the player through the instruction pages, one screen at a time, and then returns to the
 * question that opened them. The texts sit in a fixed table that gives each line its screen row,
 * and showPage turns the gaps between rows into empty lines. The space bar moves from page to
 * page, while the two closing screens pass on a timer. At the end the question header is drawn
 * again, because the game flow goes straight back to asking whether instructions are needed.
 */
#include "flow/instructions.hpp"

#include <array>
#include <string_view>
#include <vector>

#include "flow/header.hpp"
#include "flow/title.hpp"

namespace haulaby {
namespace {

// One line of text and the screen row it belongs on. The view does not own its text; the table
// fills it from string literals, which live as long as the program.
struct PageRow {
  int row;
  std::string_view text;
};
// One screen of instructions. The rows must be in ascending order, because showPage only moves
// down the screen.
struct Page {
  std::string_view heading;
  std::vector<PageRow> rows;  // rows not listed are empty
};

// The nine pages; each text stands on its screen row.
const std::array<Page, 9>& pages() {
  // Built on the first call and kept from then on, so the returned reference stays valid. The
  // array size is fixed at nine: a tenth entry would not compile, but a removed one would leave an
  // empty page that is still shown. The pay rates and the $85.00 a day are plain text here,
  // separate from the constants the arrival code calculates with, so a change to one needs the
  // same change in the other. For example, 0.0475 * 40,000 is the $1,900.00 quoted for mail.
  static const std::array<Page, 9> kPages = {{
    {"Instructions :",
     {{6, "   Haulaby is a program which simulates the problems facing a"},
      {7, "long-haul truck driver. Ideally, you can make a good living"},
      {8, "hauling freight coast-to-coast without exceeding the legal load"},
      {9, "limit. If all goes well, you can obey speed limits and stop"},
      {10, "each night for eight hours sleep and still make the time schedule."},
      {11, "On a good trip you will be able to earn well over $1,000.00."},
      {12, "However, even the best driver's run into occasional streaks of bad"},
      {13, "luck and may barely break even."},
      {15, "   Bad weather, road conditions or a flat tire can place you"},
      {16, "behind schedule and eat up your profits. You may try to increase"},
      {17, "your profits by skimping on sleep, driving fast, or carrying an"},
      {18, "overweight load. However, pushing too hard raises the risk of a"},
      {19, "traffic accident, and you will be fined if you are caught breaking"},
      {20, "the law."}}},
    {"Your Truck:",
     {{6, "    You are driving an 18-wheel tractor-trailer combination that"},
      {7, "can hold 50,000 pounds of cargo (10,000 pounds more than the legal"},
      {8, "limit). You are buying your truck through a bank loan that"},
      {9, "requires a payment of $1,995.00 per month, or $85.00 for each"},
      {10, "working day. This amount includes reserves for taxes and insurance."},
      {12, "    Your truck has a 200-gallon fuel tank and gets 4.5 miles per"},
      {13, "gallon of diesel fuel. Your milage decreases when you drive"},
      {14, "faster or slower than 55 miles per hour. Your fuel guage is"},
      {15, "accurate to within five gallons and your speedometer is accurate"},
      {16, "to within three miles per hour."}}},
    {"Accidents:",
     {{6, "    It is extremely unlikely that you will be involved in a"},
      {7, "traffic accident in good weather. The danger increases"},
      {8, "dramatically if you drive at a excessive rate of speed, fail to"},
      {9, "slow down in fog or blizzard, or continue driving after you"},
      {10, "have become fatigued. An exhausted driver speeding through a snow"},
      {11, "storm is asking for trouble."},
      {13, "    There is always the danger of losing time due to a flat tire."},
      {14, "This danger can be reduced by purchasing retreads or more"},
      {15, "expensive tires before you start your trip, and by promptly"},
      {16, "replacing your spare tire after a flat."}}},
    {"Speeding:",
     {{6, "    The speed limit is 55 miles per hour unless otherwise posted."},
      {7, "Generally, Smokey will allow some leeway before pulling you over,"},
      {8, "but the faster you go the more likely you are to attract his"},
      {9, "attention. There are also a couple of places along the way where"},
      {10, "a radar may be in operation with strict enforcement."},
      {12, "    Whenever you get a traffic ticket, you lose time as you wait"},
      {13, "to pay your fine at the Justice of the Peace. If you recieve more"},
      {14, "than three tickets, you lose your Interstate Commerce Commission"},
      {15, "driver's license."}}},
    {"Truck Stops:",
     {{6, "    Every three or four hours you will approach a truck stop."},
      {7, "Each stop will take at least one hour while you get coffee, fuel"},
      {8, "and a spare tire if necessary. The price of diesel fuel and"},
      {9, "tires will vary unpredictably, but diesel fuel will average about"},
      {10, "$1.00 per gallon."},
      {12, "    Truck stops are also the only places where you can sleep."},
      {13, "You may choose when to sleep, but, if you attempt to sleep during"},
      {14, "the day, you will be disturbed by traffic noise."}}},
    {"Cargo:",
     {{6, "    You can select from three types of cargo to haul for each"},
      {7, "trip:"},
      {8, "1. U.S. MAIL -This contract will pay $.0475 per pound, or"},
      {9, "$1,900.00 for a 40,000 pound load on delivery."},
      {11, "2. Freight Forwarding -This contract pays $.05 per pound, or"},
      {12, "$2,000 for a load. However, there is a 10% penalty that is"},
      {13, "subtracted if you are more than 12 hours late on delivery."},
      {15, "3. Oranges -This contract will pay $.065 per pound of good oranges"},
      {16, "delivered to New York, or $2,600 for a standard load. You are"},
      {17, "required to run the air-conditioning unit in your trailer in order"},
      {18, "to keep the oranges from rotting or freezing. You will burn seven"},
      {19, "gallons of fuel per hour while you sleep."}}},
    {"Routes:",
     {{6, "    You can choose one of three routes:"},
      {8, "Northern route:"},
      {9, "    This route is the shortest, but also the riskiest. You will"},
      {10, "leave from Los Angeles on Interstate 15 and drive through Las Vegas"},
      {11, "and Denver. You then take I-80 through Nebraska, northern Ohio and"},
      {12, "Pennsylvania. The total milage is 2,710. You will pay a total of"},
      {13, "$195.00 in tolls and have one chance in eight of avoiding weigh"},
      {14, "stations. The danger of bad weather is high, and the speed limit is"},
      {15, "vigorously enforced."}}},
    {"Routes:",
     {{6, "    You can choose one of three routes:"},
      {8, "Middle route:"},
      {9, "    The middle route follows old Route 66 from Los Angeles through"},
      {10, "northern Arizona and Oklahoma into ST.Louis. Then you cut over to the"},
      {11, "Pennsylvania Turnpike and follow through to New York. The total distance"},
      {12, "is 2,850 miles. The toll road portion will cost you $240 in fees."},
      {13, "This route has fewer smokies watching your speed and the weather conditions"},
      {14, "are much more favorable than the Northern route. However, watch the"},
      {15, "weight in your trailer since there are several truck scales in operation."}}},
    {"Routes:",
     {{6, "    You can choose one of three routes:"},
      {8, "Southern route:"},
      {9, "    This ruote takes you from Los Angeles on I-10 through Arizona,"},
      {10, "New Mexico and Texas. You then follow I-20 to Atlanta before heading"},
      {11, "north to Washington D.C.. The last leg of your journey follows I-95"},
      {12, "up the Atlantic coast. The milage is 3,120-much longer than the other"},
      {13, "routes. However, it is the safest because you avoid much of the bad"},
      {14, "weather. Tolls amount to only $95 and you will run into fewer police"},
      {15, "and fewer truck scales. If you cannot resist the temptation to take"},
      {16, "on an overweight cargo or if you have a lead foot, this is the"},
      {17, "best route for you to take."}}},
  }};
  return kPages;
}

// Prints a page from the top down with line feeds rather than cursor moves, so each printed line
// counts towards the position of those after it. The author column is a parameter because the
// first page places that line one column further left than the others.
void showPage(Game& game, const Page& page, int authorColumn) {
  Console& c = game.console;
  c.clearScreen();
  printHeader(c, {.nameColumn = 37, .authorColumn = authorColumn, .withVersion = false});
  c.printLine();
  c.printLine({page.heading});
  c.printLine();
  // The header takes two lines, then come an empty line, the heading and another empty line. That
  // makes five from the top of the cleared screen, so the text starts on row 6. Adding or removing
  // a line above means changing this number.
  int row = 6;
  for (const PageRow& text : page.rows) {
    // Fills the gap with empty lines up to the wanted row. On the first page, row 13 leaves the
    // counter at 14, so one empty line is printed before the text for row 15. A row number already
    // passed prints nothing here, and its text simply lands on the next line.
    for (; row < text.row; ++row) c.printLine();
    c.printLine({text.text});
    ++row;
  }
  c.printLine();
  c.printLine();
  // Stands two empty lines below the last text, so its row varies with the page: text ending on
  // row 20 puts it on row 23. The line is left open while the space bar is awaited.
  c.printOn({"PRESS THE SPACE BAR TO CONTINUE..."});
  c.waitForSpace();
}

// Unlike a page, this screen places its text with the cursor and goes on by itself after six
// seconds, without waiting for a key.
void showClosingScreen(Game& game, int column, std::string_view text) {
  Console& c = game.console;
  c.clearScreen();
  printHeader(c, {.nameColumn = 37, .authorColumn = 33, .withVersion = false});
  c.moveCursor(12, column);
  c.printLine({text});
  pause(game, 6);
}

}  // namespace

void showInstructions(Game& game) {
  bool first = true;
  for (const Page& page : pages()) {
    showPage(game, page, first ? 32 : 33);
    first = false;
  }
  // Drops keys left over from paging. Those typed during the closing screens are dropped later,
  // when askInstructions empties the type-ahead before it reads the answer.
  game.console.discardTypeAhead();
  showClosingScreen(game, 30, "That's all the Instructions!");
  showClosingScreen(game, 33, "Now on with the Show!!");
  // Also raises the count of showings, so after the first showing by the title screen the question
  // now ends in " AGAIN".
  showQuestionHeader(game);
}

}  // namespace haulaby
