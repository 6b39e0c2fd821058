// Starts Debian's Chromium headless for the page's tests and benchmarks: a fresh profile each time, no
// network of its own, no sandbox when run as root (as CI is), which Chromium refuses otherwise.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {puppeteerTab} = require('./browser_tab');

const chromiumPath = () => process.env.HAULABY_CHROMIUM || '/usr/bin/chromium';

async function launchChromium() {
  const executablePath = chromiumPath();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'haulaby-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
                // Containers often have a small /dev/shm, where Chromium would run out of room.
                '--disable-dev-shm-usage'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath, headless: true, args, userDataDir: profile});
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

// Chromium as the page scenario's engine (see engines.js).
async function openChromium() {
  const chromium = await launchChromium();
  return {
    name: 'Chromium',
    pid: chromium.browser.process().pid,
    // Headless Chromium itself sleeps while a page waits, so the browser's own wake-ups show the page's.
    stillWhenIdle: true,
    async newTab(width, height) {
      const page = await chromium.browser.newPage();
      await page.setViewport({width, height});
      const tab = puppeteerTab(page);
      // How long the page ran script over the next `seconds`.
      tab.scriptSeconds = async (seconds) => {
        const before = (await page.metrics()).ScriptDuration;
        await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
        return (await page.metrics()).ScriptDuration - before;
      };
      return tab;
    },
    close: () => chromium.close(),
  };
}

module.exports = {launchChromium, openChromium, chromiumPath};
