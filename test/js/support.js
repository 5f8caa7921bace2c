'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const reader = require('../..');
const { startGameFor } = require('../game');

/** A stand-in game for the test `t`, which leaves no Session behind. */
function gameFor(t, options) {
  t.after(() => reader.detach());
  return startGameFor(t, options);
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

function assertLine(lines, start) {
  assert.ok(
    lines.some((line) => line.startsWith(start)),
    `No line starts with "${start}" in:\n${lines.join('\n')}`,
  );
}

/** The fewest arguments that an export takes. The query matches the scene's planets. */
function leastArguments(name) {
  return name.endsWith('ByName') ? ['e'] : [];
}

module.exports = {
  assertLine,
  assertSame,
  attachedGameFor,
  gameFor,
  isAttachedTo,
  leastArguments,
  reader,
  testAddOn,
};
