// The page scenario (page_scenario.js) in one browser engine: chromium, firefox or webkit. Exits with 77
// (a skip to CTest) and the reason when the engine is not installed.
//
//   node page_test.js ENGINE build-web/haulaby.html tests/scripts [screenshot folder]
'use strict';

const {missing, openEngine} = require('./engines');
const {playPageScenario, reportChecks} = require('./page_scenario');

async function main() {
  const [name, page, scripts, shots] = process.argv.slice(2);
  const absent = missing(name);
  if (absent) {
    console.log(`SKIP: ${absent}`);
    process.exit(77);
  }
  const engine = await openEngine(name);
  await reportChecks((progress) => playPageScenario(engine, {page, scripts, shots}, progress), () => engine.close());
}

main().catch((error) => {
  console.error(`not ok - ${error.stack || error.message}`);
  process.exit(1);
});
