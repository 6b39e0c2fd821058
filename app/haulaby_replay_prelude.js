// Put before the replay runner for node. A replay is a short program: V8's optimising compiler,
// which takes over the functions that run often, costs such a run more than it saves (its work,
// and node's wait for it at the exit, made a long game's replay half again as long), so the runner
// keeps to the baseline compiler.
require('v8').setFlagsFromString('--liftoff-only');
