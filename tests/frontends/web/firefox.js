// Starts Debian's Firefox ESR headless through puppeteer-core over WebDriver BiDi, as the page
// scenario's engine (see engines.js). Firefox would call its own servers (settings, experiments, safe
// browsing): every address but the machine's own goes to a proxy on a closed local port instead.
'use strict';

const puppeteer = require('puppeteer-core');
const {puppeteerTab} = require('./browser_tab');

const firefoxPath = () => process.env.HAULABY_FIREFOX || '/usr/bin/firefox-esr';

const offlinePrefs = {
  'network.proxy.type': 1,
  'network.proxy.http': '127.0.0.1',
  'network.proxy.http_port': 9,
  'network.proxy.ssl': '127.0.0.1',
  'network.proxy.ssl_port': 9,
  'network.proxy.share_proxy_settings': true,
  'network.proxy.no_proxies_on': '127.0.0.1,localhost',
  'services.settings.server': 'data:,#remote-settings-dummy/v1',
  'messaging-system.rsexperimentloader.enabled': false,
  'app.normandy.enabled': false,
  'browser.safebrowsing.update.enabled': false,
  'network.connectivity-service.enabled': false,
  'network.captive-portal-service.enabled': false,
};

async function openFirefox() {
  const browser = await puppeteer.launch({browser: 'firefox', executablePath: firefoxPath(), headless: true,
                                          extraPrefsFirefox: offlinePrefs});
  return {
    name: 'Firefox',
    pid: browser.process().pid,
    async newTab(width, height) {
      const page = await browser.newPage();
      await page.setViewport({width, height});
      return puppeteerTab(page);
    },
    close: () => browser.close(),
  };
}

module.exports = {openFirefox, firefoxPath};
