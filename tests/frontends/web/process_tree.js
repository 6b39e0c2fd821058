// What a browser's processes cost, all of them together, read from Linux's /proc: the processor time
// they used and how often they went to sleep and were woken (voluntary context switches of every
// thread), so that a test or a benchmark can see a browser that keeps waking while the page waits.
'use strict';

const fs = require('fs');

const ticksPerSecond = 100;  // USER_HZ, the unit of /proc's times on Linux

function read(file) {
  try {
    return fs.readFileSync(file, 'utf8');
  } catch (error) {
    return '';  // the process or thread ended meanwhile
  }
}

// The root and all its descendants, as they are now.
function processTree(root) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = read(`/proc/${entry}/stat`);
    const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(entry));
  }
  const tree = [];
  for (const queue = [root]; queue.length > 0;) {
    const pid = queue.shift();
    tree.push(pid);
    queue.push(...(children.get(pid) || []));
  }
  return tree;
}

// Processor seconds and wake-ups so far of the tree under root (threads that ended are counted by
// their process's totals only for time, so take differences over a stretch in which none end).
function treeUsage(root) {
  let seconds = 0;
  let wakeUps = 0;
  for (const pid of processTree(root)) {
    const stat = read(`/proc/${pid}/stat`);
    if (!stat) continue;
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    seconds += (Number(fields[11]) + Number(fields[12])) / ticksPerSecond;
    let threads = [];
    try {
      threads = fs.readdirSync(`/proc/${pid}/task`);
    } catch (error) {
    }
    for (const thread of threads) {
      const match = /voluntary_ctxt_switches:\s+(\d+)/.exec(read(`/proc/${pid}/task/${thread}/status`));
      if (match) wakeUps += Number(match[1]);
    }
  }
  return {seconds, wakeUps};
}

// The tree's share of one core (in %) and its wake-ups a second over `seconds` from now.
async function treeCost(root, seconds) {
  const before = treeUsage(root);
  const start = process.hrtime.bigint();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const after = treeUsage(root);
  const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
  return {percent: (100 * (after.seconds - before.seconds)) / elapsed,
          wakeUpsPerSecond: (after.wakeUps - before.wakeUps) / elapsed};
}

module.exports = {processTree, treeUsage, treeCost};
