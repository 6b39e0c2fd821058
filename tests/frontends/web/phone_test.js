// The page on a phone: headless Chromium with a 390 x 844 touch screen. A tap starts the game, whose
// notice says so; the screen stands at the top with the key bar under it, which offers what each read
// waits for: Space at the title, 1 2 3 at the cargo question, at a typed answer the phone's keyboard
// (through the hidden text field, for a number with digits) with Esc, Backspace and Enter, the keyboard
// closed again at a one-key question. The instructions' answer is typed as phones type: text put in
// by the browser (Input.insertText), an Android keyboard's trace (keydown 229, a composition that grows
// and shrinks) and an iOS one (a keydown whose character the field gets too, counted once). A double
// tap neither zooms nor scrolls; in landscape the bar stands beside the screen; with the keyboard up
// the screen and the bar fit in what it leaves of the window. The game's recording (the page that
// records its games, which the published page is but for that) has the keys as a hardware keyboard
// types them, and played by haulaby-replay it shows every screen the phone showed.
//
//   node phone_test.js build-web/haulaby-recorded.html build/haulaby-replay [screenshot folder]
'use strict';

const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {puppeteerTab} = require('./browser_tab');
const {missing} = require('./engines');
const {launchChromium} = require('./chromium');
const {Scenario, reportChecks} = require('./page_scenario');

const portrait = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const userAgent = 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                  'Chrome/120.0 Mobile Safari/537.36';
// What an on-screen keyboard with its row of suggestions leaves of the phone's height: less than the
// screen and the bar take at the whole width.
const heightAboveKeyboard = 330;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The page scenario's checks and waits, with a phone's taps, its key bar and its keyboards' events.
class Phone extends Scenario {
  constructor(page, shots, progress) {
    super({name: 'Phone'}, puppeteerTab(page), shots, progress);
    this.page = page;
    // The screens shown at the game's questions, for the replay to show again: those of the questions
    // that drop what was typed ahead, where a recording starts a directive and its replay a screen.
    this.screens = [];
  }

  // Waits for the question, and keeps the screen that shows it where the replay shows it too.
  async question(text, {kept = true} = {}) {
    const shown = await this.waitForText(text, 10);
    if (kept) this.screens.push(shown);
  }

  // The key bar as shown: each key's label and its box, and where the keys reach the game from.
  keyBar() {
    return this.page.evaluate(() => {
      const field = document.getElementById('typing');
      return {
        keys: [...document.querySelectorAll('#keys button')].map((key) => {
          const box = key.getBoundingClientRect();
          return {label: key.textContent, x: box.left + box.width / 2, y: box.top + box.height / 2, box: box.toJSON()};
        }),
        bar: document.getElementById('keys').getBoundingClientRect().toJSON(),
        keyboardOpen: document.activeElement === field,
        inputMode: field.getAttribute('inputmode'),
      };
    });
  }

  labels(bar) { return bar.keys.map((key) => key.label).join(' '); }

  async tapKey(label) {
    const key = (await this.keyBar()).keys.find((shown) => shown.label === label);
    if (!key) throw new Error(`the key bar has no key "${label}"`);
    await this.page.touchscreen.tap(key.x, key.y);
  }

  canvasBox() {
    return this.page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  }

  // Events dispatched on the text field as a phone's keyboard sends them: [type, properties] each,
  // with `value` the field's text the event finds.
  trace(events) {
    return this.page.evaluate((events) => {
      const field = document.getElementById('typing');
      const prevented = [];
      for (const [type, properties] of events) {
        if ('value' in properties) field.value = properties.value;
        const init = {bubbles: true, cancelable: true, ...properties};
        const event = type.startsWith('key') ? new KeyboardEvent(type, init)
                    : type.startsWith('composition') ? new CompositionEvent(type, init) : new InputEvent(type, init);
        // A KeyboardEvent takes no keyCode of its own: Android's 229 is given as the browser gives it.
        if ('keyCode' in properties) Object.defineProperty(event, 'keyCode', {value: properties.keyCode});
        field.dispatchEvent(event);
        if (event.defaultPrevented) prevented.push(type + ' ' + (properties.key || properties.inputType || ''));
      }
      return {prevented, left: field.value};
    }, events);
  }
}

// The screens of a transcript, each as the 25 rows of text the page gives (haulabyScreenText).
function transcriptScreens(transcript) {
  const screens = [];
  const lines = transcript.split('\n');
  lines.forEach((line, at) => {
    if (!line.startsWith('=== screen ')) return;
    screens.push(lines.slice(at + 1, at + 26).map((row) => row.slice(1, -1) + '\n').join(''));
  });
  return screens;
}

async function playOnPhone(page, {url, replay, shots}, progress) {
  const phone = new Phone(page, shots, progress);
  const check = phone.check.bind(phone);
  await phone.open(url);
  const notice = await page.evaluate(() => document.getElementById('press-to-start').innerText.trim());
  check('on a touch screen the notice says to tap', notice === 'Tap or press any key to start', notice);
  await page.touchscreen.tap(195, 400);
  await phone.waitForText('Quennimore', 10);
  check('a tap starts the game', true);

  // In portrait the screen fills the width at the top, the key bar right under it.
  const canvas = await phone.canvasBox();
  let bar = await phone.keyBar();
  check('the screen stands at the top, the whole width at 4:3',
        canvas.top === 0 && canvas.left === 0 && canvas.width === 390 && Math.abs(canvas.height - 292.5) < 0.5, canvas);
  check('and the key bar under it', Math.abs(bar.bar.top - canvas.bottom) < 0.5 && bar.bar.bottom < portrait.height,
        bar.bar);

  await phone.waitForText('Press SPACE BAR to go on...', 90);
  bar = await phone.keyBar();
  check('at the title the bar has one large Space, and the keyboard stays closed',
        phone.labels(bar) === 'Space' && bar.keys[0].box.width > 300 && !bar.keyboardOpen, phone.labels(bar));
  await phone.screenshot('title.png');
  await phone.tapKey('Space');

  await phone.question('Do You Need Instructions? ');
  bar = await phone.keyBar();
  check('a typed answer has the keyboard with Esc, Backspace and Enter',
        phone.labels(bar) === 'Keyboard Esc Backspace Enter' && bar.inputMode === 'text', phone.labels(bar));
  await phone.tapKey('Keyboard');
  check('whose Keyboard key opens the phone\'s keyboard', (await phone.keyBar()).keyboardOpen);

  const cdp = await page.target().createCDPSession();
  await cdp.send('Input.insertText', {text: 'n'});
  await phone.waitForText('Instructions? n ', 5);
  check('text the phone\'s keyboard puts in is typed', true);

  // Android: every key is keydown 229; an input method composes the word in the field.
  const android = await phone.trace([
    ['keydown', {key: 'Unidentified', keyCode: 229}], ['compositionstart', {data: ''}],
    ['beforeinput', {inputType: 'insertCompositionText', data: 'o', isComposing: true, value: 'o'}],
    ['input', {inputType: 'insertCompositionText', data: 'o', isComposing: true}],
    ['keyup', {key: 'Unidentified', keyCode: 229}],
    ['keydown', {key: 'Unidentified', keyCode: 229}],
    ['input', {inputType: 'insertCompositionText', data: 'op', isComposing: true, value: 'op'}],
    ['keyup', {key: 'Unidentified', keyCode: 229}],
    ['keydown', {key: 'Unidentified', keyCode: 229}],
    ['input', {inputType: 'insertCompositionText', data: 'o', isComposing: true, value: 'o'}],
    ['keyup', {key: 'Unidentified', keyCode: 229}],
    ['compositionend', {data: 'o'}],
  ]);
  await phone.waitForText('Instructions? no ', 5);
  check('an Android keyboard\'s composition is typed as it grows and shrinks, the field emptied after it',
        android.left === '' && android.prevented.length === 0, android);

  // iOS: a keydown with the character, which the field may get too, and Backspace as a key of its own.
  const ios = await phone.trace([
    ['keydown', {key: 'p', keyCode: 80}],
    ['beforeinput', {inputType: 'insertText', data: 'p', value: 'p'}], ['input', {inputType: 'insertText', data: 'p'}],
    ['keyup', {key: 'p', keyCode: 80}],
  ]);
  await phone.waitForText('Instructions? nop ', 5);
  const iosBackspace = await phone.trace([['keydown', {key: 'Backspace', keyCode: 8}],
                                          ['keyup', {key: 'Backspace', keyCode: 8}]]);
  await phone.waitForText('Instructions? no ', 5);
  check('an iOS keyboard\'s key counts once, though the field got it too', ios.prevented.join() === 'keydown p' &&
        ios.left === '' && iosBackspace.prevented.join() === 'keydown Backspace', {ios, iosBackspace});
  await phone.tapKey('Enter');

  await phone.question('Which type of cargo do you want (1, 2, or 3)?');
  bar = await phone.keyBar();
  check('at the cargo question the bar has 1 2 3, and the keyboard is closed',
        phone.labels(bar) === '1 2 3' && !bar.keyboardOpen && bar.inputMode === 'none', phone.labels(bar));
  await phone.screenshot('cargo.png');
  const wakeUps = await page.evaluate(() => window.haulabyWakeUps());
  await sleep(2000);
  const idle = (await page.evaluate(() => window.haulabyWakeUps())) - wakeUps;
  check('waiting there with the key bar up, the program never wakes', idle === 0, `${idle} times in 2 s`);
  // A double tap on the screen, as a zoom would take it.
  const screen = await phone.canvasBox();
  await page.touchscreen.tap(screen.left + 200, screen.top + 150);
  await sleep(60);
  await page.touchscreen.tap(screen.left + 200, screen.top + 150);
  await sleep(400);
  const view = await page.evaluate(() => ({scale: window.visualViewport.scale, x: window.scrollX, y: window.scrollY}));
  check('a double tap neither zooms nor scrolls', view.scale === 1 && view.x === 0 && view.y === 0, view);

  await page.setViewport({...portrait, width: portrait.height, height: portrait.width});
  await sleep(300);
  const wide = {canvas: await phone.canvasBox(), bar: (await phone.keyBar()).bar};
  check('in landscape the bar stands beside the screen, the screen the whole height',
        wide.canvas.height === portrait.width && wide.bar.left >= wide.canvas.right - 0.5 &&
        wide.bar.right <= portrait.height, wide);
  await phone.screenshot('landscape.png');
  await page.setViewport(portrait);
  await sleep(300);

  await phone.tapKey('2');
  // The cargo's answer and this one go into one directive of the recording.
  await phone.question('How many pounds will you carry (40,000 is the legal limit)? ', {kept: false});
  bar = await phone.keyBar();
  check('a number is typed on the keyboard for numbers', bar.inputMode === 'decimal', bar.inputMode);
  // The player closed the keyboard; a tap on the screen opens it again.
  await page.evaluate(() => document.getElementById('typing').blur());
  await page.touchscreen.tap(screen.left + 200, screen.top + 150);
  check('a tap on the screen opens the phone\'s keyboard at a typed answer', (await phone.keyBar()).keyboardOpen);
  await cdp.send('Input.insertText', {text: '40000'});
  await phone.waitForText('limit)? 40000', 5);
  await phone.tapKey('Enter');

  await phone.question('Do you want replacements (Y or N)?');
  bar = await phone.keyBar();
  check('a yes-or-no question has Y and N', phone.labels(bar) === 'Y N' && !bar.keyboardOpen, phone.labels(bar));
  await phone.tapKey('N');
  await phone.question('Which route do you choose (n, m or s)?');
  bar = await phone.keyBar();
  check('the route question has its three letters', phone.labels(bar) === 'n m s', phone.labels(bar));
  await phone.tapKey('m');
  await phone.question('How fast do you wish to go (20-100)?');
  await phone.tapKey('Keyboard');

  // The phone's keyboard up: the visual viewport keeps only the top of the window.
  await page.evaluate((height) => {
    Object.defineProperty(window.visualViewport, 'height', {get: () => height, configurable: true});
    window.visualViewport.dispatchEvent(new Event('resize'));
  }, heightAboveKeyboard);
  await cdp.send('Input.insertText', {text: '56'});
  await phone.waitForText('(20-100)? 56', 5);
  await phone.tapKey('Backspace');
  await phone.waitForText('(20-100)? 5 ', 5);
  check('a tap on the bar keeps the phone\'s keyboard open', (await phone.keyBar()).keyboardOpen);
  await cdp.send('Input.insertText', {text: '5'});
  await phone.waitForText('(20-100)? 55', 5);
  const above = {canvas: await phone.canvasBox(), bar: (await phone.keyBar()).bar};
  check('with the keyboard up the screen and the bar fit above it, the screen smaller',
        above.canvas.top === 0 && above.canvas.width < portrait.width && above.bar.top >= above.canvas.bottom - 0.5 &&
        above.bar.bottom <= heightAboveKeyboard, above);
  await phone.screenshot('typing.png');
  check('the page threw no error', (await phone.errors()).length === 0, (await phone.errors()).join('; '));

  // The game as recorded: the keys as a hardware keyboard types them, the Backspaces of the Android
  // composition and the iOS keyboard among them. Played again, every screen the phone showed at a
  // question comes again, and the last where the recording ends.
  const recording = await page.evaluate(() => window.haulabyRecording());
  const keys = recording.split('\n').filter((line) => line.startsWith('keys ')).join(' | ');
  check('the recording has the keys tapped and typed',
        keys === 'keys \\s | keys nop\\bp\\b\\r | keys 240000\\r | keys N | keys m | keys 56\\b5', keys);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'haulaby-phone-'));
  const script = path.join(folder, 'phone.script');
  fs.writeFileSync(script, recording);
  const transcript = execFileSync(replay, [script], {encoding: 'utf8'});
  fs.rmSync(folder, {recursive: true, force: true});
  if (shots) {
    fs.writeFileSync(path.join(shots, 'phone.script'), recording);
    fs.writeFileSync(path.join(shots, 'phone.transcript'), transcript);
  }
  const replayed = transcriptScreens(transcript);
  const unseen = phone.screens.filter((shown) => !replayed.includes(shown));
  check('the recording replays to the screens the phone showed', unseen.length === 0,
        `${phone.screens.length - unseen.length} of ${phone.screens.length} screens`);
  check('and ends on the screen the phone shows', replayed[replayed.length - 1] === (await phone.screenText()) &&
        transcript.trimEnd().endsWith('=== end: out of keys'));
}

async function main() {
  const [page, replay, shots] = process.argv.slice(2);
  const absent = missing('chromium');
  if (absent) {
    console.log(`SKIP: ${absent}`);
    process.exit(77);
  }
  if (shots) fs.mkdirSync(shots, {recursive: true});
  const chromium = await launchChromium();
  await reportChecks(async (progress) => {
    const tab = await chromium.browser.newPage();
    await tab.emulate({viewport: portrait, userAgent});
    await playOnPhone(tab, {url: 'file://' + path.resolve(page), replay, shots}, progress);
  }, () => chromium.close());
}

main().catch((error) => {
  console.error(`not ok - ${error.stack || error.message}`);
  process.exit(1);
});
