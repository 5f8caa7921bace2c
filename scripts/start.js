// npm start: runs the example on the running game or, when there is none, on the stand-in.
'use strict';

const { startGame } = require('../test/game');
const { build } = require('./build');
const { run } = require('./tools');

const runExample = (...args) => run(process.execPath, ['examples/summary.js', ...args]);

async function main() {
  // Only Linux can build. On Windows this uses what was built there.
  if (process.platform === 'linux') build('linux', ['voidharbor_reader', 'stand_in_game']);

  if (!require('..').attach().message.endsWith(' not running')) return runExample();

  console.log('\nThe game is not running, so this reads a stand-in for it.\n');
  const game = await startGame();
  runExample(game.name);
  await game.stop();
}

main();
