// Compiled against one library's include roots with one header: the layout tests build it with a
// header the library may use (which must compile) and with headers it may not (which must not).
#include PROBE_HEADER

int layoutProbe() { return 0; }
