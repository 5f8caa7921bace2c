'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const v8 = require('node:v8');
const vm = require('node:vm');
const { attachedGameFor, gameFor, leastArguments, reader } = require('./support');

test('every export comes through a game that rewrites its objects while it is read', async (t) => {
  const game = await attachedGameFor(t);
  await game.play('open-market');
  const galaxyNow = () => JSON.stringify(reader.scanSnapshot(game.options).galaxy);
  const sound = galaxyNow();
  await game.play('rewrite-objects');

  const reports = Object.keys(reader).filter((name) => /^(debug|verify)/.test(name));
  const galaxies = new Set([sound, undefined]);
  const deadline = Date.now() + 10 * 60_000;
  // It shows nothing until the damage has shown in several snapshots that got past the anchors.
  while (galaxies.size < 7) {
    assert.ok(Date.now() < deadline, 'the damage does not show in the snapshots');
    galaxies.add(galaxyNow());
    reader.scanLifecycle(game.options);
    for (const name of reports) reader[name](...leastArguments(name));
    for (const name of ['scanLocation', 'scanMarketplace', 'probeMarketplace']) {
      try {
        reader[name](game.options);
      } catch (error) {
        assert.equal(error.code, 'GenericFailure');
        assert.doesNotMatch(error.message, /std::|basic_string|vector/);
      }
    }
  }
});

test('memory stays flat over 1,000 snapshots', async (t) => {
  const game = await gameFor(t);
  v8.setFlagsFromString('--expose-gc');
  const collectGarbage = vm.runInNewContext('gc');

  const memoryAfter = (snapshots) => {
    for (let i = 1; i <= snapshots; ++i) {
      assert.ok(reader.scanSnapshot(game.options).player.corpo);
      // Often, or the JavaScript heap's own growth would hide a leak.
      if (i % 20 === 0) collectGarbage();
    }
    return process.memoryUsage.rss();
  };
  const before = memoryAfter(100);
  const growth = memoryAfter(1000) - before;
  t.diagnostic(`grew by ${growth} bytes`);
  // Leaking each result would take about 18 MB.
  assert.ok(growth < 4 * 2 ** 20, `grew by ${growth} bytes`);
});
