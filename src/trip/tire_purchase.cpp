#include "trip/tire_purchase.hpp"

#include <string>

namespace haulaby {

namespace {

TirePurchase notUnderstood(Console& c) {
  c.printLine({"I did not understand your answers."});
  c.printLine({"Let's try again!"});
  return TirePurchase::Unclear;
}

}  // namespace

TirePurchase buyTires(Game& game, float newTirePrice, float retreadPrice) {
  Console& c = game.console;
  GameState& s = game.state;
  // Both questions come before either answer is judged, and type-ahead counts for both.
  const std::string answer = c.inputText("     Which type do you want");
  const float count = c.inputReal("     How many");

  if (answer.empty()) return notUnderstood(c);
  if (count == 0) return notUnderstood(c);
  if (count > 2) {
    c.printLine({"                You only NEED Two."});
    return notUnderstood(c);
  }
  if (count < 0) return notUnderstood(c);

  const char type = answer.front();
  float wearPerTire = 0;
  float price = 0;
  if (type == 'r' || type == 'R') {
    wearPerTire = 3;
    price = retreadPrice;
  } else if (type == 'n' || type == 'N') {
    wearPerTire = 4;
    price = newTirePrice;
  } else {
    return notUnderstood(c);
  }

  // The count need not be whole: 1.5 retreads are sold as asked.
  s.tireWear = s.tireWear - wearPerTire * count;
  s.expenses = s.expenses + price * count;
  s.spareTires = count;
  return TirePurchase::Bought;
}

}  // namespace haulaby
