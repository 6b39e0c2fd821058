// The page scenario (page_scenario.js) in one browser engine: chromium, firefox or webkit. Exits with 77
// (a skip to CTest) and the reason when the engine is not installed.
//
//   node page_test.js ENGINE build-web/haulaby.html tests/scripts [screenshot folder]
'use strict';

const {missing, openEngine} = require('./engines');
const {playPageScenario} = require('./page_scenario');

async function main() {
  const [name, page, scripts, shots] = process.argv.slice(2);
  const absent = missing(name);
  if (absent) {
    console.log(`SKIP: ${absent}`);
    process.exit(77);
  }
  const progress = {checks: 0};
  const engine = await openEngine(name);
  try {
    await playPageScenario(engine, {page, scripts, shots}, progress);
  } catch (error) {
    console.error(`not ok - ${error.message}`);
    console.log(`${progress.checks} passed, 1 failed`);
    process.exitCode = 1;
    return;
  } finally {
    await engine.close();
  }
  console.log(`${progress.checks} passed, 0 failed`);
}

main().catch((error) => {
  console.error(`not ok - ${error.stack || error.message}`);
  process.exit(1);
});
