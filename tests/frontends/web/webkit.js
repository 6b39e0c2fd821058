// Starts WebKitGTK's MiniBrowser, the engine of Safari, through Debian's WebKitWebDriver as the page
// scenario's engine (see engines.js). WebKitGTK draws on X even when only driven, so the engine brings
// an X server of its own (Xvfb, on a display number it chooses itself, so tests side by side cannot
// clash) and a home folder of its own for what the browser writes.
'use strict';

const {spawn} = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const {webDriverTab} = require('./browser_tab');

const driverPath = () => process.env.HAULABY_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const miniBrowserPath = () => process.env.HAULABY_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Xvfb writes the display number it took to the descriptor given with -displayfd.
function startXvfb(log) {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
                       {stdio: ['ignore', 'ignore', log, 'pipe']});
  return new Promise((resolve, reject) => {
    let written = '';
    server.stdio[3].on('data', (data) => {
      written += data;
      if (written.includes('\n')) resolve({server, display: `:${written.trim()}`});
    });
    server.on('exit', (status) => reject(new Error(`Xvfb ended with status ${status} before it took a display`)));
  });
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function openWebKit() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'haulaby-webkit-'));
  const log = fs.openSync(path.join(home, 'log'), 'w');
  const {server, display} = await startXvfb(log);
  const port = await freePort();
  const env = {...process.env, DISPLAY: display, HOME: home, XDG_CONFIG_HOME: `${home}/config`,
               XDG_CACHE_HOME: `${home}/cache`, XDG_DATA_HOME: `${home}/data`, XDG_STATE_HOME: `${home}/state`};
  delete env.WAYLAND_DISPLAY;
  const driver = spawn(driverPath(), [`--port=${port}`], {env, stdio: ['ignore', log, log]});
  const stopAll = () => {
    driver.kill();
    server.kill();
    fs.closeSync(log);
    fs.rmSync(home, {recursive: true, force: true});
  };
  try {
    const root = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; tries++) {
      try {
        await fetch(`${root}/status`);
        break;
      } catch (error) {
        if (tries >= 100) throw new Error(`WebKitWebDriver did not answer on port ${port}`);
        await sleep(100);
      }
    }
    const response = await fetch(`${root}/session`, {method: 'POST', headers: {'content-type': 'application/json'},
      body: JSON.stringify({capabilities: {alwaysMatch: {'webkitgtk:browserOptions': {
        binary: miniBrowserPath(), args: ['--automation']}}}})});
    const session = (await response.json()).value;
    if (!session.sessionId) throw new Error(`no WebKit session: ${session.message}`);
    const base = `${root}/session/${session.sessionId}`;
    return {
      name: 'WebKit',
      pid: driver.pid,
      // Once the page waits, WebKit has no timers of its own left: its wake-ups show the page's.
      stillWhenIdle: true,
      async newTab(width, height) {
        const tab = webDriverTab(base);
        await tab.call('POST', '/window/rect', {width, height});
        return tab;
      },
      async close() {
        await fetch(base, {method: 'DELETE'}).catch(() => {});
        stopAll();
      },
    };
  } catch (error) {
    stopAll();
    throw error;
  }
}

module.exports = {openWebKit, driverPath, miniBrowserPath};
