// The three browser engines the page is played in, by name, each with what it needs installed. An
// engine opens as {name, pid (of its process tree's root), newTab(width, height), close()}; a tab is
// browser_tab.js's.
'use strict';

const fs = require('fs');
const path = require('path');
const {chromiumPath} = require('./chromium');
const {firefoxPath} = require('./firefox');
const {driverPath, miniBrowserPath} = require('./webkit');

const onPath = (program) =>
  (process.env.PATH || '').split(':').map((folder) => path.join(folder, program)).find((file) => fs.existsSync(file)) ||
  `${program} on the PATH`;

const engines = {
  chromium: {needs: () => [[chromiumPath(), 'chromium']], open: () => require('./chromium').openChromium()},
  firefox: {needs: () => [[firefoxPath(), 'firefox-esr']], open: () => require('./firefox').openFirefox()},
  webkit: {needs: () => [[driverPath(), 'webkit2gtk-driver'], [miniBrowserPath(), 'webkit2gtk-driver'],
                         [onPath('Xvfb'), 'xvfb']],
           open: () => require('./webkit').openWebKit()},
};

// Why the engine cannot run here (what to install), or '' when it can.
function missing(name) {
  const engine = engines[name];
  if (!engine) return `no engine "${name}" (chromium, firefox or webkit)`;
  const absent = engine.needs().filter(([file]) => !fs.existsSync(file));
  return absent.map(([file, pkg]) => `${file} is missing (Debian's ${pkg}; make test installs it)`).join('; ');
}

const openEngine = (name) => engines[name].open();

module.exports = {missing, openEngine};
