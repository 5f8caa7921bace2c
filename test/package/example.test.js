'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { test } = require('node:test');
const { inRoot } = require('../../scripts/tools');
const { gameFor, reader } = require('../js/support');

const npmStart = () => execFileSync('npm', ['start'], { cwd: inRoot(), encoding: 'utf8' });

test('npm start reads the stand-in when no game runs, and says so', () => {
  const output = npmStart();
  assert.match(output, /stand-in[^]*anchor:GameState[^]*^Game +in-game/m);
  assert.match(output, /^Place [^]*^Credits +1,234\.56$[^]*^Ship [^]*^Base [^]*^Galaxy +Orion/m);
});

test('npm start reads the game when one runs, and never prints its sid', async (t) => {
  const game = await gameFor(t, { name: 'Voidharbor.exe' });
  await game.play('dock');
  const output = npmStart();
  assert.match(output, /^Place +Station in /m);
  assert.doesNotMatch(output, /a stand-in/);
  assert.doesNotMatch(output, new RegExp(reader.scanSnapshot().session.sid));
});
