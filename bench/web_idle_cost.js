// What the whole browser costs while the page waits for the player, all its processes together (share
// of one core, and wake-ups a second): while the title's number flickers, at a key prompt where nothing
// blinks (the cargo question), and at a line prompt with the blinking cursor (the weight of the load).
// Goals in Chromium: at most 8 %, 0.5 % and 3 %.
//
//   node web_idle_cost.js build-web/haulaby.html [seconds a stretch] [engine: chromium, firefox, webkit]
'use strict';

const path = require('path');
const {missing, openEngine} = require('../tests/frontends/web/engines');
const {treeCost} = require('../tests/frontends/web/process_tree');

const pageUrl = 'file://' + path.resolve(process.argv[2] || 'build-web/haulaby.html');
const seconds = Number(process.argv[3] || 10);
const engineName = process.argv[4] || 'chromium';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function main() {
  const absent = missing(engineName);
  if (absent) throw new Error(absent);
  const engine = await openEngine(engineName);
  const shown = (tab) => tab.evaluate(() => window.haulabyScreenText());
  async function waitForText(tab, text) {
    while (!(await shown(tab)).includes(text)) await sleep(100);
    // Past the work the browser does after a key (a few seconds), and a second after the last tone,
    // when the sound is suspended.
    await sleep(5000);
  }
  const report = (what, cost) => console.log(`${engine.name}, ${what}: ${cost.percent.toFixed(2)} % of a core, ` +
                                             `${Math.round(cost.wakeUpsPerSecond)} wake-ups a second (${seconds} s)`);
  try {
    const tab = await engine.newTab(1280, 720);
    await tab.goto(pageUrl);
    await sleep(1000);
    await tab.press('Enter');
    await waitForText(tab, 'Press SPACE BAR to go on...');
    report('while the title\'s number flickers', await treeCost(engine.pid, seconds));
    await tab.press('Space');
    await waitForText(tab, 'Do You Need Instructions?');
    for (const key of ['n', 'o', 'Enter']) await tab.press(key);
    await waitForText(tab, 'Which type of cargo do you want');
    report('at a key prompt', await treeCost(engine.pid, seconds));
    await tab.press('2');
    await waitForText(tab, 'How many pounds will you carry');
    report('at a line prompt, the cursor blinking', await treeCost(engine.pid, seconds));
  } finally {
    await engine.close();
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
