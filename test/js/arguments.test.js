'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { attachedGameFor, isAttachedTo, reader } = require('./support');

const notStrings = { number: 5, boolean: false, object: ['text'], symbol: Symbol(), bigint: 5n };

/** `values` holds one value for each name of a type. */
function assertRefused(call, values, code = 'StringExpected', expected = 'a string') {
  for (const [type, value] of Object.entries(values)) {
    const message = `Expected ${expected}, got ${type}`;
    assert.throws(() => call(value), { name: 'Error', code, message }, `${call.name}(${type})`);
  }
}

test('without a name, the exports look for Voidharbor.exe', (t) => {
  t.after(() => reader.detach());

  // Such a game may well be running on this machine.
  for (const args of [[], [null], [undefined, 5]]) {
    assert.match(reader.attach(...args).message, /^(attached to )?Voidharbor\.exe /);
  }
  for (const options of [undefined, null, {}, { processName: undefined }, 5, 'other.exe']) {
    const { status } = reader.scanLifecycle(options);
    assert.ok(status.attached || status.lastError === 'Voidharbor.exe not running');
  }
});

test('an argument of the wrong type is refused, and leaves the Session alone', async (t) => {
  const game = await attachedGameFor(t);

  assertRefused(reader.attach, notStrings);
  for (const [type, processName] of Object.entries({ ...notStrings, null: null })) {
    for (const scan of [reader.scanSnapshot, reader.scanLifecycle, reader.scanLocation]) {
      assert.throws(() => scan({ processName }), {
        code: 'StringExpected',
        message: `Expected a string, got ${type} on SnapshotOptions.processName`,
      });
    }
  }
  assert.ok(isAttachedTo(game));
});

test('a debug export refuses an argument of the wrong type before it looks for the game', () => {
  for (const withOptionalText of [
    reader.debugMarketAnchors,
    reader.debugMarketSnapshot,
    reader.debugTradeNexusOrders,
    reader.debugTradeNexusFullScan,
    reader.debugMenuQuadrants,
  ]) {
    assertRefused(withOptionalText, notStrings);
  }
  for (const withQuery of [
    reader.debugPlanetInstancesByName,
    reader.debugPlanetResourcesByName,
    reader.debugPlanetResourcePlacementsByName,
  ]) {
    assertRefused(withQuery, { ...notStrings, undefined, null: null });
  }
  const notNumbers = { string: '10', boolean: true, object: [10], bigint: 10n };
  assertRefused(
    reader.debugCurrentPlanetResourceNodes,
    notNumbers,
    'NumberExpected',
    'a number (u32)',
  );
});

test('what a getter of the options throws reaches the caller unchanged', () => {
  const thrown = new RangeError('from the getter');
  const options = {
    get processName() {
      throw thrown;
    },
  };
  assert.throws(
    () => reader.scanSnapshot(options),
    (error) => error === thrown,
  );
});
