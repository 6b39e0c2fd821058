// Starts Debian's Chromium headless for the page's test and benchmark: a fresh profile each time, no
// network of its own, no sandbox when run as root (as CI is), which Chromium refuses otherwise.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

async function launchChromium() {
  const executablePath = process.env.HAULABY_CHROMIUM || '/usr/bin/chromium';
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

module.exports = {launchChromium};
