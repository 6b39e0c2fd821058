// The game's page in headless Chromium, as a player meets it: opened from a file, it shows a notice on
// an empty frame and fetches nothing; a key starts the game (and the sound); the title and the trip's
// questions come up as the keys of tests/scripts/trip_middle_route.script answer them, up to the first
// dashboard. A screenshot shows the border colour around the frame and a glyph in sharp pixels, the
// frame at 4:3 in the box the window would give it, drawn anew in its new box when the page is resized. Waiting
// at a prompt where nothing blinks, the page runs no script at all; with the cursor blinking it wakes
// only for the cursor's phases. Ctrl+C ends the game and a key starts another; the sound switch is
// remembered.
//
//   node page_test.js build-web/haulaby.html [screenshot folder]
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {launchChromium} = require('./chromium');
const {decodePng} = require('./png');

const pagePath = path.resolve(process.argv[2] || 'build-web/haulaby.html');
const shots = process.argv[3] ? path.resolve(process.argv[3]) : null;
const pageUrl = 'file://' + pagePath;

// The VGA colours the checks look for, as 'rrggbb'.
const vga = {blue: '0000aa', lightGreen: '55ff55', yellow: 'ffff55'};
const frame = {width: 736, height: 416, border: 8, cellWidth: 9, cellHeight: 16};

let checks = 0;
function check(what, condition, detail) {
  assert.ok(condition, `${what}${detail === undefined ? '' : ': ' + detail}`);
  checks++;
  console.log(`ok ${checks} - ${what}${detail === undefined ? '' : ' (' + detail + ')'}`);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function screenText(page) { return page.evaluate(() => window.haulabyScreenText()); }

// Waits until the screen shows the text, polling from outside the page's own script.
async function waitForText(page, text, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const shown = await screenText(page);
    if (shown.includes(text)) return shown;
    if (Date.now() > end) throw new Error(`the screen never showed "${text}"; it shows:\n${shown}`);
    await sleep(100);
  }
}

async function typeLine(page, text) {
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

// How often the program woke and how long the page ran script, over a quiet stretch.
async function idleCost(page, seconds) {
  const before = {wakeUps: await page.evaluate(() => window.haulabyWakeUps()), metrics: await page.metrics()};
  await sleep(seconds * 1000);
  const after = {wakeUps: await page.evaluate(() => window.haulabyWakeUps()), metrics: await page.metrics()};
  return {wakeUps: after.wakeUps - before.wakeUps,
          scriptSeconds: after.metrics.ScriptDuration - before.metrics.ScriptDuration};
}

async function screenshot(page, name) {
  const png = await page.screenshot({type: 'png'});
  if (shots) fs.writeFileSync(path.join(shots, name), png);
  return decodePng(png);
}

// Where the canvas stands, in CSS pixels (the device's, at the test's ratio of 1).
async function canvasBox(page) {
  return page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
}

// The colours of the screenshot's pixels inside one cell of the frame.
async function cellColours(page, picture, row, column) {
  const box = await canvasBox(page);
  const scaleX = box.width / frame.width;
  const scaleY = box.height / frame.height;
  const x0 = frame.border + (column - 1) * frame.cellWidth;
  const y0 = frame.border + (row - 1) * frame.cellHeight;
  const colours = new Map();
  // Sample the middle of every pixel of the cell, as the screen shows it scaled.
  for (let y = 0; y < frame.cellHeight; y++) {
    for (let x = 0; x < frame.cellWidth; x++) {
      const colour = picture.colourAt(Math.floor(box.left + (x0 + x + 0.5) * scaleX),
                                      Math.floor(box.top + (y0 + y + 0.5) * scaleY));
      colours.set(colour, (colours.get(colour) || 0) + 1);
    }
  }
  return colours;
}

async function main() {
  if (!fs.existsSync(pagePath)) throw new Error(`${pagePath} is missing: make web builds it (make test does too)`);
  if (shots) fs.mkdirSync(shots, {recursive: true});
  const chromium = await launchChromium();
  try {
    const page = await chromium.browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    const fetched = [];
    page.on('request', (request) => fetched.push(request.url()));
    // Wider than 4:3, so that the page shows its background beside the frame; and large enough for the
    // frame to be enlarged more than twice each way, where every frame pixel has pixels of its own colour.
    await page.setViewport({width: 1920, height: 1200});
    await page.goto(pageUrl);

    await page.waitForSelector('#press-to-start:not([hidden])', {timeout: 10000});
    check('the page opens on the notice over an empty frame',
          (await screenText(page)).trim() === '');
    const startIdle = await idleCost(page, 1);
    check('the notice holds the program without waking it', startIdle.wakeUps === 0, startIdle.wakeUps);

    await page.keyboard.press('Enter');
    await page.waitForSelector('#press-to-start[hidden]', {timeout: 5000});
    await waitForText(page, 'Quennimore', 10);
    check('a key starts the game on its title', true);
    await sleep(3000);
    const sound = await page.evaluate(() => window.haulabySound());
    check('the key let the browser play the title tune', sound.state === 'running' && sound.handed >= 5,
          JSON.stringify(sound));
    // The speaker hands each tone over as the one before ends; the output starts it right there on the
    // audio clock (a wait that woke very late, on a machine that busy, would start one anew).
    check('its tones follow one another with no gap', sound.afterSilence === 1 &&
          sound.chained >= 0.9 * (sound.handed - 1), JSON.stringify(sound));

    // The window's box in an area of 1920 x 1200: the largest 4:3 box, centred (frameBox).
    check('the frame stands at 4:3 in the middle, border band included',
          JSON.stringify(await canvasBox(page)) === JSON.stringify({left: 160, top: 0, width: 1600, height: 1200}),
          JSON.stringify(await canvasBox(page)));
    const title = await screenshot(page, 'title.png');
    const besideFrame = title.colourAt(20, 360);
    check('the page around the frame has the border colour', besideFrame === vga.lightGreen, besideFrame);
    // The logo's first cell: a box corner in yellow on blue, and no colour in between them.
    const corner = await cellColours(page, title, 5, 3);
    check('a glyph shows in sharp pixels of its two colours',
          corner.size === 2 && corner.get(vga.yellow) > 0 && corner.get(vga.blue) > 0,
          JSON.stringify([...corner]));

    // The keys of trip_middle_route.script, each once the question is on the screen.
    await waitForText(page, 'Press SPACE BAR to go on...', 90);
    await page.keyboard.press('Space');
    await waitForText(page, 'Do You Need Instructions?', 10);
    await typeLine(page, 'no');
    await waitForText(page, 'Which type of cargo do you want (1, 2, or 3)?', 10);

    const keyIdle = await idleCost(page, 5);
    check('at a key prompt where nothing blinks the program never wakes in 5 s', keyIdle.wakeUps === 0,
          keyIdle.wakeUps);
    check('and the page runs (almost) no script', keyIdle.scriptSeconds < 0.005, `${keyIdle.scriptSeconds} s`);

    await page.keyboard.press('2');
    await waitForText(page, 'How many pounds will you carry', 10);
    await typeLine(page, '40000');
    await waitForText(page, 'Do you want replacements (Y or N)?', 10);
    await page.keyboard.press('y');
    await waitForText(page, 'Which type do you want?', 10);
    await typeLine(page, 'retread');
    await waitForText(page, 'How many?', 10);
    await typeLine(page, '2');
    await waitForText(page, 'Which route do you choose (n, m or s)?', 10);
    await page.keyboard.press('m');
    const dashboard = await waitForText(page, 'How fast do you wish to go (20-100)?', 10);
    check('the first dashboard of the middle route comes up',
          dashboard.includes('Miles to go:  2850') && dashboard.includes('Cruising on I-15 in California.'));
    await screenshot(page, 'dashboard.png');

    // Taller than 4:3 now: the frame moves to the middle of the height, drawn whole at its new size.
    await page.setViewport({width: 1000, height: 900});
    await sleep(300);
    check('a resized page lays the frame out anew',
          JSON.stringify(await canvasBox(page)) === JSON.stringify({left: 0, top: 75, width: 1000, height: 750}),
          JSON.stringify(await canvasBox(page)));
    const resized = await screenshot(page, 'resized.png');
    const above = resized.colourAt(500, 30);
    const paper = resized.colourAt(500, 75 + 375);
    check('and draws it there, the border colour around it', above === vga.blue && paper === '000000',
          `${above} above, ${paper} in the middle`);

    // The line editor shows the cursor, which blinks every 8 of the VGA's 70 frames a second.
    const cursorIdle = await idleCost(page, 5);
    check('with the cursor blinking the program wakes only for its phases',
          cursorIdle.wakeUps >= 38 && cursorIdle.wakeUps <= 46, cursorIdle.wakeUps);

    await page.keyboard.down('Control');
    await page.keyboard.press('KeyC');
    await page.keyboard.up('Control');
    await page.waitForSelector('#game-ended:not([hidden])', {timeout: 5000});
    check('Ctrl+C ends the game, and the page says so', true);
    await page.keyboard.press('Enter');
    await page.waitForSelector('#game-ended[hidden]', {timeout: 5000});
    await waitForText(page, 'Quennimore', 10);
    check('a key starts another game', true);

    await page.click('#sound');
    check('the sound switch turns the sound off',
          (await page.$eval('#sound', (button) => button.textContent)) === 'Sound: off');
    await page.reload();
    await page.waitForSelector('#press-to-start:not([hidden])', {timeout: 10000});
    check('the page remembers the switch', (await page.$eval('#sound', (button) => button.textContent)) === 'Sound: off');

    check('the page fetched nothing but itself and its inline WebAssembly',
          fetched.every((url) => url === pageUrl || url.startsWith('data:')),
          fetched.map((url) => url.slice(0, 60)).join(', '));
    check('the page threw no error', errors.length === 0, errors.join('; '));
  } finally {
    await chromium.close();
  }
  console.log(`${checks} passed, 0 failed`);
}

main().catch((error) => {
  console.error(`not ok - ${error.message}`);
  console.log(`${checks} passed, 1 failed`);
  process.exit(1);
});
