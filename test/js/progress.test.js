'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { assertSame, gameFor, isAttachedTo, leastArguments, reader } = require('./support');

/** A snapshot that has to search for the anchors. */
function coldSnapshot(game, progress) {
  reader.detach();
  return reader.scanSnapshot(game.options, progress);
}

test('the callback hears each scan begin and end, and nothing once anchored', async (t) => {
  const game = await gameFor(t);
  const reports = [];
  const listen = (report) => reports.push(report);
  coldSnapshot(game, listen);

  const { totalBytes, totalRegions } = reports[0];
  assertSame(reports[0], {
    active: true,
    phase: 'anchor:GameState class name private',
    percent: 0,
    scannedBytes: 0,
    totalBytes,
    regionsScanned: 0,
    totalRegions,
    hits: 0,
    detail: `${totalRegions} regions`,
  });
  assert.ok(reports.some((report) => !('detail' in report)));
  for (const report of reports) {
    assert.equal(report.percent, (report.scannedBytes / report.totalBytes) * 100);
  }

  const endings = reports.filter(({ detail, scannedBytes }) => detail && scannedBytes > 0);
  assert.deepEqual(
    endings.map(({ phase, detail }) => `${phase}: ${detail}`),
    [
      'anchor:GameState class name private: hit limit reached',
      'anchor:GameState name refs local private: scan complete',
      'anchor:GameState type refs local private: scan complete',
      'anchor:GameState instances local private: validated hit',
      'anchor:Game+GameState (fused): validated hit',
    ],
  );

  reports.length = 0;
  reader.scanSnapshot(game.options, listen);
  assert.deepEqual(reports, []);
});

test('a callback that throws, or is no function, does not disturb the scan', async (t) => {
  const game = await gameFor(t);
  const { status } = coldSnapshot(game);
  assert.equal(status.playerAddress, game.addresses.player);

  const throwing = t.mock.fn(() => assert.fail('from the callback'));
  for (const progress of [throwing, null, 42, 'text', {}]) {
    assertSame(coldSnapshot(game, progress).status, status);
  }
  assert.ok(throwing.mock.callCount() > 1);
});

test('inside the callback, every export but isAdmin throws and changes nothing', async (t) => {
  const game = await gameFor(t);
  const admin = reader.isAdmin();

  // An assertion that failed inside the callback would be swallowed.
  const outcomes = {};
  const { status } = coldSnapshot(game, () => {
    for (const [name, call] of Object.entries(reader)) {
      try {
        outcomes[name] = call(...leastArguments(name));
      } catch ({ code, message }) {
        outcomes[name] = `${code}: ${message}`;
      }
    }
  });

  const { isAdmin, ...others } = outcomes;
  assert.equal(isAdmin, admin);
  for (const [name, outcome] of Object.entries(others)) {
    assert.match(outcome, /^GenericFailure: a scan is in progress/, name);
  }
  assert.equal(status.playerAddress, game.addresses.player);
  assert.ok(isAttachedTo(game));
});

for (const [fatalPhase, lastError] of Object.entries({
  'anchor:GameState instances local private':
    'class name st.GameState not found in memory; game may not be loaded',
  'anchor:Game+GameState (fused)': 'active Game bridge anchor unavailable',
})) {
  test(`a game that dies during "${fatalPhase}" gives a snapshot without anchors`, async (t) => {
    const game = await gameFor(t);
    const { status, lifecycle } = coldSnapshot(game, ({ phase }) => {
      if (phase === fatalPhase) game.crash();
    });

    const admin = reader.isAdmin();
    assertSame(status, { admin, attached: true, gameRunning: true, pid: game.pid, lastError });
    assert.equal(lifecycle.phase, 'unknown');
    assert.equal(reader.scanLifecycle(game.options).lifecycle.phase, 'not-running');
  });
}
