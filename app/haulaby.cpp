// The game on the real machine: the terminal, the sound card, the system clock.
int main() { return 0; }
