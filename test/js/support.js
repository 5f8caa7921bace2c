'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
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

/** Whether the stored Session is this game's: verifyOffsets uses it as it is, and tells its pid. */
function isAttachedTo(game) {
  return reader.verifyOffsets().lines.includes(`pid=${game.pid}`);
}

/** The path of one of the add-ons in test/add_ons/. */
function testAddOn(name) {
  const preset = process.platform === 'win32' ? 'windows' : 'linux';
  return path.join(__dirname, '../../build', preset, 'test', `${name}.node`);
}

/** Deep equality that also minds the order of keys. */
function assertSame(actual, expected) {
  assert.deepEqual(actual, expected);
  assert.equal(JSON.stringify(actual), JSON.stringify(expected));
}

module.exports = { assertSame, attachedGameFor, gameFor, isAttachedTo, reader, testAddOn };
