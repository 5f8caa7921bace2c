'use strict';

const assert = require('node:assert/strict');
const reader = require('../..');
const { startGame } = require('../game');

/** Starts a stand-in game that lasts as long as the test `t`. */
async function gameFor(t, options) {
  const game = await startGame(options);
  t.after(async () => {
    reader.detach();
    await game.stop();
  });
  return game;
}

/** The same, attached to, for the exports that take no process name. */
async function attachedGameFor(t, options) {
  const game = await gameFor(t, options);
  assert.equal(reader.attach(game.name).attached, true);
  return game;
}

/** Deep equality that also minds the order of keys. */
function assertSame(actual, expected) {
  assert.deepEqual(actual, expected);
  assert.equal(JSON.stringify(actual), JSON.stringify(expected));
}

module.exports = { assertSame, attachedGameFor, gameFor, reader };
