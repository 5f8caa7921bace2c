'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { attachedGameFor, isAttachedTo, reader } = require('./support');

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
  const values = { number: 5, boolean: false, object: [game.name], symbol: Symbol(), bigint: 5n };

  for (const [type, value] of Object.entries(values)) {
    assert.throws(() => reader.attach(value), {
      name: 'Error',
      code: 'StringExpected',
      message: `Expected a string, got ${type}`,
    });
  }
  for (const [type, processName] of Object.entries({ ...values, null: null })) {
    for (const scan of [reader.scanSnapshot, reader.scanLifecycle]) {
      assert.throws(() => scan({ processName }), {
        code: 'StringExpected',
        message: `Expected a string, got ${type} on SnapshotOptions.processName`,
      });
    }
  }
  assert.ok(isAttachedTo(game));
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
