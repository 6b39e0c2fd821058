#include "trip/tire_purchase.hpp"

// Placeholder until this screen is built.
namespace haulaby {

TirePurchase buyTires(Game&, float, float) { return TirePurchase::Unclear; }

}  // namespace haulaby
