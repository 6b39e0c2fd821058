// The game on the virtual machine, played from a script; prints the transcript.
int main() { return 0; }
