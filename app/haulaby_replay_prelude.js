// Put before the programs for node (the replay runner, and its timing benchmark). A replay is a
// short program: V8's optimising compiler, which takes over the functions that run often, costs
// such a run more than it saves (its work, and node's wait for it at the exit, made the long game of
// bench/long_game.script take twice as long), so the runner keeps to the baseline compiler. Only
// replays of a million keys and more, which take most of a second, would gain by it (a quarter).
require('v8').setFlagsFromString('--liftoff-only');
