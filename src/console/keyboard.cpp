#include "console/keyboard.hpp"

// Placeholder until this screen is built.
namespace haulaby {

Keyboard::Keyboard(Screen& screen, Waiter& waiter, Speaker& speaker, ConsoleEvents* events) : screen_(screen), waiter_(waiter), speaker_(speaker), events_(events) {}

void Keyboard::discardTypeAhead() {}

std::string Keyboard::pollKey() { return ""; }

std::string Keyboard::waitForKey() { return ""; }

std::string Keyboard::readKey() { return ""; }

std::string Keyboard::pollKeyWithin(double) { return ""; }

void Keyboard::waitForSpace() {}

std::string Keyboard::inputText(std::string_view) { return ""; }

std::int16_t Keyboard::inputInteger(std::string_view) { return 0; }

float Keyboard::inputReal(std::string_view) { return 0; }

void Keyboard::timedPause(float) {}

}  // namespace haulaby
