#include "console/speaker.hpp"

// Placeholder until this screen is built.
namespace haulaby {

Speaker::Speaker(AudioOut& audio, Waiter& waiter, ConsoleEvents* events) : audio_(audio), waiter_(waiter), events_(events) {}

void Speaker::playTone(int, float) {}

void Speaker::playMusic(std::string_view) {}

void Speaker::reset() {}

}  // namespace haulaby
