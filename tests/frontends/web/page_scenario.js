// The game's page as a player meets it, the same in every engine (page_test.js runs it in one):
// opened from a file, it shows a notice on an empty frame and fetches nothing; a key starts the game
// (and the sound); the title tune is handed to WebAudio a fixed lead ahead, tone after tone with no gap
// and none in the past, as the transcript of that tune lists them; the title and the trip's questions
// come up as the keys of tests/scripts/trip_middle_route.script answer them, up to the first dashboard.
// A screenshot shows the border colour around the frame and a glyph in sharp pixels. Waiting at a prompt
// where nothing blinks, the program never wakes and the sound is suspended; with the cursor blinking it
// wakes only for the cursor's phases. Ctrl+C ends the game and a key starts another; the sound switch
// is remembered; a browser whose AudioContext throws plays silently and the switch says so.
'use strict';

const fs = require('fs');
const path = require('path');
const {decodePng} = require('./png');
const {treeCost} = require('./process_tree');

// The VGA colours the checks look for, as 'rrggbb'.
const vga = {blue: '0000aa', lightGreen: '55ff55', yellow: 'ffff55'};
const frame = {width: 736, height: 416, border: 8, cellWidth: 9, cellHeight: 16};
const secondsPer32ndTick = 1 / 18.2 / 32;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Whether two boxes are the same (WebDriver hands objects back with their keys in another order).
function sameBox(a, b) { return ['left', 'top', 'width', 'height'].every((key) => a[key] === b[key]); }

// The box the game's window gives its frame in an area of width x height: the largest 4:3 box, centred,
// its height (or width) rounded to the nearest pixel (frame_geometry.cpp's frameBox).
function frameBoxOf(width, height) {
  let box;
  if (width * 3 >= height * 4) {
    box = {width: Math.min(width, Math.floor((height * 4 * 2 + 3) / 6)), height};
  } else {
    box = {width, height: Math.min(height, Math.floor((width * 3 * 2 + 4) / 8))};
  }
  return {left: Math.floor((width - box.width) / 2), top: Math.floor((height - box.height) / 2), ...box};
}

// The tones of the title tunes, as the replays' transcripts list them before the title's screen:
// [[frequency, length in thirty-seconds of a tick], ...] for each tune.
function titleTunes(scripts) {
  return [1, 2, 3].map((tune) => {
    const transcript = fs.readFileSync(path.join(scripts, `opening_title_tune_${tune}.expected`), 'utf8');
    const beforeTitle = transcript.slice(0, transcript.indexOf('=== screen 1'));
    return [...beforeTitle.matchAll(/^tone (\d+) ([\d.]+)$/gm)].map((m) => [Number(m[1]), Math.round(Number(m[2]) * 32)]);
  });
}

class Scenario {
  constructor(engine, tab, shots, progress) {
    this.engine = engine;
    this.tab = tab;
    this.shots = shots;
    this.progress = progress;
  }

  check(what, condition, detail) {
    const shown = detail === undefined ? '' : typeof detail === 'string' ? detail : JSON.stringify(detail);
    if (!condition) throw new Error(`${this.engine.name}: ${what}${shown ? ': ' + shown : ''}`);
    this.progress.checks++;
    console.log(`ok ${this.progress.checks} - ${this.engine.name}: ${what}${shown ? ' (' + shown + ')' : ''}`);
  }

  screenText() { return this.tab.evaluate(() => window.haulabyScreenText()); }
  sound() { return this.tab.evaluate(() => window.haulabySound()); }

  // Waits until the screen shows the text, polling from outside the page's own script.
  async waitForText(text, seconds) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const shown = await this.screenText();
      if (shown.includes(text)) return shown;
      if (Date.now() > end) throw new Error(`${this.engine.name}: the screen never showed "${text}"; it shows:\n${shown}`);
      await sleep(100);
    }
  }

  async waitFor(what, condition, seconds, ...args) {
    const end = Date.now() + seconds * 1000;
    while (!(await this.tab.evaluate(condition, ...args))) {
      if (Date.now() > end) throw new Error(`${this.engine.name}: ${what} did not happen within ${seconds} s`);
      await sleep(50);
    }
  }

  async typeLine(text) {
    for (const character of text) await this.tab.press(character);
    await this.tab.press('Enter');
  }

  // Opens the page and collects, from then on, what it throws and what it fetches.
  async open(url) {
    await this.tab.goto(url);
    await this.tab.evaluate(() => {
      window.haulabyErrors = [];
      window.addEventListener('error', (event) => window.haulabyErrors.push(event.message));
      window.addEventListener('unhandledrejection', (event) => window.haulabyErrors.push(String(event.reason)));
    });
    await this.waitFor('the notice', () => !document.getElementById('press-to-start').hidden, 10);
  }

  async errors() { return this.tab.evaluate(() => window.haulabyErrors); }

  // How often the program woke over a quiet stretch, and (where the engine itself keeps still while a
  // page waits) how often the whole browser woke.
  async idleCost(seconds) {
    const before = await this.tab.evaluate(() => window.haulabyWakeUps());
    const browser = await treeCost(this.engine.pid, seconds);
    const after = await this.tab.evaluate(() => window.haulabyWakeUps());
    return {wakeUps: after - before, browserWakeUpsPerSecond: Math.round(browser.wakeUpsPerSecond)};
  }

  async screenshot(name) {
    const png = await this.tab.screenshot();
    if (this.shots) fs.writeFileSync(path.join(this.shots, `${this.engine.name.toLowerCase()}-${name}`), png);
    return decodePng(png);
  }

  // Where the canvas stands, in CSS pixels.
  canvasBox() {
    return this.tab.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height};
    });
  }

  // The colours of the screenshot's pixels inside one cell of the frame.
  async cellColours(picture, row, column) {
    const box = await this.tab.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height, ratio: window.devicePixelRatio};
    });
    const scaleX = (box.width / frame.width) * box.ratio;
    const scaleY = (box.height / frame.height) * box.ratio;
    const x0 = frame.border + (column - 1) * frame.cellWidth;
    const y0 = frame.border + (row - 1) * frame.cellHeight;
    const colours = new Map();
    // Sample the middle of every pixel of the cell, as the screen shows it scaled.
    for (let y = 0; y < frame.cellHeight; y++) {
      for (let x = 0; x < frame.cellWidth; x++) {
        const colour = picture.colourAt(Math.floor(box.left * box.ratio + (x0 + x + 0.5) * scaleX),
                                        Math.floor(box.top * box.ratio + (y0 + y + 0.5) * scaleY));
        colours.set(colour, (colours.get(colour) || 0) + 1);
      }
    }
    return colours;
  }

  // The title tune as WebAudio got it: each of the transcript's tones, each run's first tone a lead
  // after it was handed over, every later one where the one before ends (a wait that woke later than
  // the lead, on a machine that busy, starts a run anew), and none in the past.
  checkTitleTune(sound, tunes) {
    const tones = sound.tones;
    const heard = tones.map((tone) => [tone.frequency, tone.length]);
    const tune = tunes.find((listed) => JSON.stringify(listed) === JSON.stringify(heard));
    this.check('the title tune is handed to WebAudio tone for tone as its transcript lists it', tune !== undefined,
               `${heard.length} tones, from ${JSON.stringify(heard.slice(0, 3))}`);
    const late = tones.filter((tone) => tone.start < tone.handed);
    this.check('no tone is scheduled in the past', sound.past === 0 && late.length === 0,
               `${sound.past} counted, ${late.length} in the log`);
    let gaps = 0;
    let leads = 0;
    for (let i = 0; i < tones.length; i++) {
      const chained = i > 0 && tones[i].start === tones[i - 1].start + tones[i - 1].length * secondsPer32ndTick;
      if (chained) continue;
      if (Math.abs(tones[i].start - tones[i].handed - sound.lead) > 1e-9) leads++;
      if (i > 0) gaps++;
    }
    this.check('the first tone of a run starts a fixed lead after it is handed over', leads === 0,
               `${leads} runs started otherwise, lead ${sound.lead} s`);
    this.check('each later tone starts where the one before ends, by the lengths of the transcript',
               gaps <= tones.length / 20, `${gaps} of ${tones.length} started a run anew`);
  }
}

// Runs the scenario on an open engine, counting in progress.checks the checks that passed; a failed
// one throws.
async function playPageScenario(engine, {page, scripts, shots}, progress) {
  const pageUrl = 'file://' + path.resolve(page);
  if (shots) fs.mkdirSync(shots, {recursive: true});
  const tunes = titleTunes(scripts);
  // Wider than 4:3, so that the page shows its background beside the frame; and large enough for the
  // frame to be enlarged more than twice each way, where every frame pixel has pixels of its own colour.
  const tab = await engine.newTab(1920, 1200);
  const scenario = new Scenario(engine, tab, shots, progress);
  const check = scenario.check.bind(scenario);

  await scenario.open(pageUrl);
  check('the page opens on the notice over an empty frame', (await scenario.screenText()).trim() === '');
  const startIdle = await scenario.idleCost(1);
  check('the notice holds the program without waking it', startIdle.wakeUps === 0, startIdle);

  await tab.press('Enter');
  await scenario.waitFor('the notice hides', () => document.getElementById('press-to-start').hidden, 5);
  await scenario.waitForText('Quennimore', 10);
  check('a key starts the game on its title', true);

  // The window's box in the page's area: the largest 4:3 box, centred (frameBox), where the engine gives
  // the page exactly the area asked for (a WebDriver window's size includes its browser's own bars).
  const area = await tab.evaluate(() => ({width: window.innerWidth, height: window.innerHeight}));
  const fitted = frameBoxOf(area.width, area.height);
  check('the frame stands at 4:3 in the middle, border band included',
        sameBox(await scenario.canvasBox(), fitted), {area, box: await scenario.canvasBox()});
  const title = await scenario.screenshot('title.png');
  const besideFrame = title.colourAt(20, 360);
  check('the page around the frame has the border colour', besideFrame === vga.lightGreen, besideFrame);
  // The logo's first cell: a box corner in yellow on blue, and no colour in between them.
  const corner = await scenario.cellColours(title, 5, 3);
  check('a glyph shows in sharp pixels of its two colours',
        corner.size === 2 && corner.get(vga.yellow) > 0 && corner.get(vga.blue) > 0, [...corner]);

  // The keys of trip_middle_route.script, each once the question is on the screen.
  await scenario.waitForText('Press SPACE BAR to go on...', 90);
  const sound = await scenario.sound();
  // Where the browser has no sound device its context never runs (Firefox without one): the tones
  // then wait for it, a second's worth at most.
  const playing = sound.dropped === 0;
  if (playing) {
    scenario.checkTitleTune(sound, tunes);
  } else {
    check('a context that never runs holds back no more than a second of tones', sound.state !== 'running' &&
          sound.tones.every((tone) => tone.start - tone.handed <= 1 + sound.lead), sound.state);
  }
  await tab.press('Space');
  await scenario.waitForText('Do You Need Instructions?', 10);
  await scenario.typeLine('no');
  await scenario.waitForText('Which type of cargo do you want (1, 2, or 3)?', 10);

  await sleep(1500);
  check('a second after the last tone the sound is suspended', (await scenario.sound()).state === 'suspended');
  // The browser's own work after a key takes a few seconds to settle.
  await sleep(1500);
  const keyIdle = await scenario.idleCost(5);
  check('at a key prompt where nothing blinks the program never wakes in 5 s', keyIdle.wakeUps === 0, keyIdle);
  // A running AudioContext alone wakes Chromium's audio thread some 250 times a second; a suspended one
  // leaves the browser's own housekeeping, about 10 a second, and several times that on a busy machine.
  if (engine.stillWhenIdle) {
    check('and the whole browser hardly wakes', keyIdle.browserWakeUpsPerSecond < 150,
          `${keyIdle.browserWakeUpsPerSecond} a second`);
  }
  if (tab.scriptSeconds) {
    const script = await tab.scriptSeconds(2);
    check('and the page runs (almost) no script', script < 0.005, `${script} s in 2 s`);
  }

  await tab.press('2');
  await scenario.waitForText('How many pounds will you carry', 10);
  await scenario.typeLine('40000');
  await scenario.waitForText('Do you want replacements (Y or N)?', 10);
  await tab.press('y');
  await scenario.waitForText('Which type do you want?', 10);
  await scenario.typeLine('retread');
  await scenario.waitForText('How many?', 10);
  await scenario.typeLine('2');
  await scenario.waitForText('Which route do you choose (n, m or s)?', 10);
  await tab.press('m');
  const dashboard = await scenario.waitForText('How fast do you wish to go (20-100)?', 10);
  check('the first dashboard of the middle route comes up',
        dashboard.includes('Miles to go:  2850') && dashboard.includes('Cruising on I-15 in California.'));
  await scenario.screenshot('dashboard.png');

  // Taller than 4:3 now: the frame moves to the middle of the height, drawn whole at its new size.
  if (tab.setViewport) {
    await tab.setViewport(1000, 900);
    await sleep(300);
    check('a resized page lays the frame out anew',
          sameBox(await scenario.canvasBox(), {left: 0, top: 75, width: 1000, height: 750}), await scenario.canvasBox());
    const resized = await scenario.screenshot('resized.png');
    const above = resized.colourAt(500, 30);
    const paper = resized.colourAt(500, 75 + 375);
    check('and draws it there, the border colour around it', above === vga.blue && paper === '000000',
          `${above} above, ${paper} in the middle`);
  }

  // The line editor shows the cursor, which blinks every 8 of the VGA's 70 frames a second.
  const cursorIdle = await scenario.idleCost(5);
  check('with the cursor blinking the program wakes only for its phases',
        cursorIdle.wakeUps >= 38 && cursorIdle.wakeUps <= 46, cursorIdle);

  await tab.chord('Control', 'c');
  await scenario.waitFor('the end notice', () => !document.getElementById('game-ended').hidden, 5);
  check('Ctrl+C ends the game, and the page says so', true);
  await tab.press('Enter');
  await scenario.waitFor('the end notice hides', () => document.getElementById('game-ended').hidden, 5);
  await scenario.waitForText('Quennimore', 10);
  check('a key starts another game', true);
  if (playing) {
    await scenario.waitFor('a tone of the new title tune', (handed) => window.haulabySound().handed > handed, 15,
                           sound.handed);
    const woken = await scenario.sound();
    check('its first tone resumes the sound, a lead ahead', woken.state === 'running' && woken.past === 0, woken.state);
  }

  const switchText = () => tab.evaluate(() => document.getElementById('sound').textContent);
  await tab.click('#sound');
  check('the sound switch turns the sound off', (await switchText()) === 'Sound: off');
  const fetched = await tab.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
  check('the page fetched nothing but itself and its inline WebAssembly',
        fetched.every((url) => url.startsWith('data:')), fetched.map((url) => url.slice(0, 60)).join(', '));
  check('the page threw no error', (await scenario.errors()).length === 0, (await scenario.errors()).join('; '));

  await scenario.open(pageUrl);
  const stores = await tab.evaluate(() => {
    try {
      return window.localStorage.getItem('haulaby.sound') !== null;
    } catch (error) {
      return false;
    }
  });
  // Some engines keep no storage for a page opened from a file; the switch then lasts a visit.
  if (stores) check('the page remembers the switch', (await switchText()) === 'Sound: off');

  await tab.evaluate(() => {
    window.AudioContext = window.webkitAudioContext = function() { throw new Error('no sound device'); };
  });
  await tab.press('Enter');
  await scenario.waitForText('Quennimore', 10);
  check('where the AudioContext throws, the game still starts on a key', true);
  check('and the sound switch says there is no sound', (await switchText()) === 'Sound: unavailable');
  check('and the page threw no error', (await scenario.errors()).length === 0, (await scenario.errors()).join('; '));
}

// Runs play(progress), which counts its checks in progress.checks, then close(), and says how many
// checks passed; a failed one is reported with its reason and fails the process.
async function reportChecks(play, close) {
  const progress = {checks: 0};
  try {
    await play(progress);
  } catch (error) {
    console.error(`not ok - ${error.message}`);
    console.log(`${progress.checks} passed, 1 failed`);
    process.exitCode = 1;
    return;
  } finally {
    await close();
  }
  console.log(`${progress.checks} passed, 0 failed`);
}

module.exports = {Scenario, playPageScenario, reportChecks};
