// How fast the page comes up in headless Chromium, opened from a file: the time from the start of the
// navigation to the first frame on the canvas (the empty frame under "Press any key to start"), and from
// the start key to the title's frame. Each load gets a fresh page; prints the median and the worst.
//
//   node web_first_frame.js build-web/haulaby.html [loads]
'use strict';

const path = require('path');
const {launchChromium} = require('../tests/frontends/web/chromium');

const pageUrl = 'file://' + path.resolve(process.argv[2] || 'build-web/haulaby.html');
const loads = Number(process.argv[3] || 10);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const worst = (values) => Math.max(...values);

async function main() {
  const chromium = await launchChromium();
  const firstFrames = [];
  const titles = [];
  try {
    for (let i = 0; i < loads; i++) {
      const page = await chromium.browser.newPage();
      await page.setViewport({width: 1280, height: 720});
      await page.goto(pageUrl);
      await page.waitForFunction(() => performance.getEntriesByName('haulaby-first-frame').length > 0);
      firstFrames.push(await page.evaluate(() => performance.getEntriesByName('haulaby-first-frame')[0].startTime));
      await page.waitForSelector('#press-to-start:not([hidden])');
      const pressed = await page.evaluate(() => performance.now());
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => window.haulabyScreenText().includes('Quennimore'), {polling: 1});
      titles.push(await page.evaluate(() => performance.now()) - pressed);
      await page.close();
    }
  } finally {
    await chromium.close();
  }
  const ms = (value) => `${value.toFixed(0)} ms`;
  console.log(`first frame after opening: median ${ms(median(firstFrames))}, worst ${ms(worst(firstFrames))} (${loads} loads)`);
  console.log(`title after the start key: median ${ms(median(titles))}, worst ${ms(worst(titles))}`);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
