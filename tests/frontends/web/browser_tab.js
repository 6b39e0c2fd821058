// The page scenario's view of one browser tab, the same in every engine: open a page, run a function in
// it, press keys as a keyboard does, click an element, take a screenshot. A puppeteer page (Chromium,
// Firefox) and a WebDriver session (WebKit) each offer it.
'use strict';

// Keys by the names the scenario uses: a character stands for itself.
const namedKeys = {Enter: '\uE007', Space: ' ', Control: '\uE009'};

// A tab of puppeteer (Chromium over CDP, Firefox over WebDriver BiDi).
function puppeteerTab(page) {
  return {
    page,
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    // The page's own area, exactly (a WebDriver window has no such call: its size includes its bars).
    setViewport: (width, height) => page.setViewport({width, height}),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    // puppeteer names the space bar ' ' in both engines (Firefox knows no 'Space').
    press: (key) => page.keyboard.press(key === 'Space' ? ' ' : key),
    async chord(modifier, key) {
      await page.keyboard.down(modifier);
      await page.keyboard.press(key);
      await page.keyboard.up(modifier);
    },
    click: (selector) => page.click(selector),
    screenshot: () => page.screenshot({type: 'png'}).then((picture) => Buffer.from(picture)),
  };
}

// A tab of a WebDriver session at `base` (http://127.0.0.1:PORT/session/ID).
function webDriverTab(base) {
  async function call(method, route, body) {
    const response = await fetch(base + route, {method, headers: {'content-type': 'application/json'},
                                                body: body === undefined ? undefined : JSON.stringify(body)});
    const answer = await response.json();
    if (answer.value && answer.value.error) throw new Error(`WebDriver ${route}: ${answer.value.message}`);
    return answer.value;
  }
  const keys = (actions) => call('POST', '/actions', {actions: [{type: 'key', id: 'keyboard', actions}]});
  const code = (key) => namedKeys[key] || key;
  return {
    call,
    goto: (url) => call('POST', '/url', {url}),
    reload: () => call('POST', '/refresh', {}),
    // The function's own text runs in the page; a promise it returns is awaited (WebDriver does that).
    evaluate: (fn, ...args) => call('POST', '/execute/sync', {script: `return (${fn}).apply(null, arguments);`, args}),
    press: (key) => keys([{type: 'keyDown', value: code(key)}, {type: 'keyUp', value: code(key)}]),
    chord: (modifier, key) => keys([{type: 'keyDown', value: code(modifier)}, {type: 'keyDown', value: code(key)},
                                    {type: 'keyUp', value: code(key)}, {type: 'keyUp', value: code(modifier)}]),
    async click(selector) {
      const found = await call('POST', '/element', {using: 'css selector', value: selector});
      await call('POST', `/element/${Object.values(found)[0]}/click`, {});
    },
    screenshot: async () => Buffer.from(await call('GET', '/screenshot'), 'base64'),
  };
}

module.exports = {puppeteerTab, webDriverTab};
