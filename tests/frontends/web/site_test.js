// The game's site (build-web/site/) served from 127.0.0.1 in headless Chromium: the manifest leaves no
// installability error, its icons are 192 and 512 pixels, the service worker becomes active, and with
// the network switched off a reload still plays the game from its cache. A new page on the site brings
// a new service worker, which takes the new page and drops the old. The page alone, as haulaby.html,
// asks for neither the manifest nor the service worker; haulaby-web.zip holds the site's files with the
// same index.html at its root.
//
//   node site_test.js build-web
'use strict';

const assert = require('assert');
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const {launchChromium} = require('./chromium');
const {decodePng} = require('./png');

const webBuild = path.resolve(process.argv[2] || 'build-web');
const site = path.join(webBuild, 'site');
const siteFiles = ['index.html', 'service-worker.js', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

let checks = 0;
function check(what, condition, detail) {
  const shown = detail === undefined ? '' : typeof detail === 'string' ? detail : JSON.stringify(detail);
  assert.ok(condition, `${what}${shown ? ': ' + shown : ''}`);
  checks++;
  console.log(`ok ${checks} - ${what}${shown ? ' (' + shown + ')' : ''}`);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The files of a zip archive by name, read from its central directory (stored or deflated).
function unzip(archive) {
  const end = archive.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  const files = new Map();
  for (let at = archive.readUInt32LE(end + 16), left = archive.readUInt16LE(end + 10); left > 0; left--) {
    const method = archive.readUInt16LE(at + 10);
    const size = archive.readUInt32LE(at + 20);
    const nameLength = archive.readUInt16LE(at + 28);
    const name = archive.toString('utf8', at + 46, at + 46 + nameLength);
    const local = archive.readUInt32LE(at + 42);
    const data = local + 30 + archive.readUInt16LE(local + 26) + archive.readUInt16LE(local + 28);
    const body = archive.subarray(data, data + size);
    files.set(name, method === 8 ? zlib.inflateRawSync(body) : body);
    at += 46 + nameLength + archive.readUInt16LE(at + 30) + archive.readUInt16LE(at + 32);
  }
  return files;
}

// Serves the site's files (and the page alone as haulaby.html); `replaced` stands in for some of them,
// and while `offline` is set every request is cut off and counted.
function startServer() {
  const server = {offline: false, cutOff: 0, asked: [], replaced: new Map()};
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
                 '.png': 'image/png'};
  server.http = http.createServer((request, response) => {
    if (server.offline) {
      server.cutOff++;
      request.socket.destroy();
      return;
    }
    const name = new URL(request.url, 'http://127.0.0.1').pathname.slice(1) || 'index.html';
    server.asked.push(name);
    const file = name === 'haulaby.html' ? path.join(webBuild, name) : path.join(site, name);
    const body = server.replaced.get(name) || (siteFiles.includes(name) || name === 'haulaby.html' ? fs.readFileSync(file) : null);
    if (!body) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'content-type': types[path.extname(name)], 'cache-control': 'no-cache'});
    response.end(body);
  });
  return new Promise((resolve) => server.http.listen(0, '127.0.0.1', () => {
    server.root = `http://127.0.0.1:${server.http.address().port}/`;
    resolve(server);
  }));
}

async function waitFor(page, what, condition, seconds) {
  const end = Date.now() + seconds * 1000;
  while (!(await page.evaluate(condition))) {
    if (Date.now() > end) throw new Error(`${what} did not happen within ${seconds} s`);
    await sleep(100);
  }
}

async function playsTitle(page) {
  await page.waitForSelector('#press-to-start:not([hidden])', {timeout: 10000});
  await page.keyboard.press('Enter');
  await waitFor(page, 'the title', () => window.haulabyScreenText().includes('Quennimore'), 10);
}

async function main() {
  for (const file of [...siteFiles.map((name) => path.join(site, name)), path.join(webBuild, 'haulaby-web.zip')]) {
    if (!fs.existsSync(file)) throw new Error(`${file} is missing: make web makes the site (make test does too)`);
  }
  const page0 = fs.readFileSync(path.join(webBuild, 'haulaby.html'));
  check('the site\'s index.html is the page itself', fs.readFileSync(path.join(site, 'index.html')).equals(page0));
  const zipped = unzip(fs.readFileSync(path.join(webBuild, 'haulaby-web.zip')));
  check('haulaby-web.zip holds the site\'s files with index.html at its root',
        JSON.stringify([...zipped.keys()].sort()) === JSON.stringify([...siteFiles].sort()) &&
        zipped.get('index.html').equals(page0), [...zipped.keys()]);
  const sizes = [192, 512].map((size) => {
    const icon = decodePng(fs.readFileSync(path.join(site, `icon-${size}.png`)));
    return [icon.width, icon.height];
  });
  check('the icons are 192 and 512 pixels square', JSON.stringify(sizes) === '[[192,192],[512,512]]', sizes);

  const server = await startServer();
  const chromium = await launchChromium();
  try {
    const page = await chromium.browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));

    await page.goto(server.root + 'haulaby.html');
    await playsTitle(page);
    // (The browser asks for a favicon.ico of its own accord.)
    const asked = server.asked.filter((name) => name !== 'favicon.ico');
    check('the page alone asks for no manifest and no service worker', asked.join() === 'haulaby.html', asked.join());

    await page.goto(server.root);
    await page.waitForSelector('#press-to-start:not([hidden])', {timeout: 10000});
    const session = await page.createCDPSession();
    const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
    check('the manifest leaves no installability error', installabilityErrors.length === 0, installabilityErrors);
    const worker = await page.evaluate(() => navigator.serviceWorker.ready.then((ready) => ready.active.state));
    check('the service worker is active', worker === 'activated', worker);

    await page.setOfflineMode(true);
    server.offline = true;
    const offline = await page.reload();
    await playsTitle(page);
    check('with the network off a reload plays from the cache',
          offline.fromServiceWorker() && server.cutOff === 0, `${server.cutOff} requests reached the network`);

    // A new page on the site: the service worker in front of it carries that page's digest.
    await page.setOfflineMode(false);
    server.offline = false;
    const newPage = Buffer.from(page0.toString('latin1').replace('</head>', '<meta name="haulaby-test" content="2"></head>'), 'latin1');
    const newVersion = crypto.createHash('sha256').update(newPage).digest('hex').slice(0, 16);
    const worker0 = fs.readFileSync(path.join(site, 'service-worker.js'), 'utf8');
    server.replaced.set('index.html', newPage);
    server.replaced.set('service-worker.js', worker0.replace(/const version = '[0-9a-f]+'/, `const version = '${newVersion}'`));
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
    await waitFor(page, 'the new version\'s cache alone',
                  `caches.keys().then((names) => names.length === 1 && names[0].endsWith(' ${newVersion}'))`, 20);
    await page.reload();
    const shown = await page.evaluate(() => document.querySelector('meta[name=haulaby-test]') !== null);
    check('a new version on the site replaces the cached page and its cache', shown);
    await playsTitle(page);
    check('the page threw no error', errors.length === 0, errors.join('; '));
  } finally {
    await chromium.close();
    server.http.close();
  }
  console.log(`${checks} passed, 0 failed`);
}

main().catch((error) => {
  console.error(`not ok - ${error.message}`);
  console.log(`${checks} passed, 1 failed`);
  process.exit(1);
});
