'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { assertSame, gameFor, reader } = require('./support');

test('a game is followed through its life', async (t) => {
  const name = `life-${process.pid}.exe`;
  const snapshot = () => reader.scanSnapshot({ processName: name });
  const lifecycle = () => reader.scanLifecycle({ processName: name });
  const assertNotRunning = (result) => {
    const reason = `${name} not running`;
    assertSame(result, {
      status: { admin: reader.isAdmin(), attached: false, gameRunning: false, lastError: reason },
      lifecycle: { phase: 'not-running', validation: [], reason },
      timings: { ...result.timings, anchorMs: 0, readMs: 0 },
      warnings: [],
      lifecycleConfirmed: false,
    });
  };

  assertNotRunning(snapshot());

  const game = await gameFor(t, { name });
  await game.play('load');
  assert.deepEqual(lifecycle().lifecycle.validation, ['GameState anchor unavailable']);
  assert.equal(snapshot().status.lastError, 'GameStatus is Initializing');
  assert.equal(lifecycle().lifecycle.phase, 'loading');

  await game.play('play');
  assertSame(snapshot().status, {
    admin: reader.isAdmin(),
    attached: true,
    gameRunning: true,
    pid: game.pid,
    gameStateAddress: game.addresses.gameState,
    gameAddress: game.addresses.game,
    playerAddress: game.addresses.player,
  });
  assert.equal(lifecycle().lifecycle.phase, 'in-game');

  await game.play('quit-to-menu');
  const inMenu = lifecycle();
  assert.equal(inMenu.lifecycle.phase, 'main-menu');
  assert.equal(inMenu.lifecycleConfirmed, true);
  assert.equal('playerAddress' in inMenu.status, false);

  await game.play('join-another-server');
  assert.deepEqual(lifecycle().warnings, [
    'cached GameState anchor is stale; waiting for full scan',
  ]);
  const rejoined = snapshot();
  assert.equal(rejoined.lifecycle.phase, 'in-game');
  assert.notEqual(rejoined.status.gameStateAddress, game.addresses.gameState);
  assert.match(rejoined.anchorRejectSummary, /systems pointer missing: got 0x0 \(\d+\)/);

  await game.stop();
  assertNotRunning(lifecycle());

  const restarted = await gameFor(t, { name, flags: ['--low-heap'] });
  const { status } = snapshot();
  assert.equal(status.pid, restarted.pid);
  assert.equal(status.playerAddress, restarted.addresses.player);
});
