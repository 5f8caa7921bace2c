// What a caller sees when a Node-API call fails, shown on the twin of test/add_ons/failing_host.cpp.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { gameFor, reader, testAddOn } = require('./support');

const status = { invalidArg: 1, pendingException: 10, noExternalBuffers: 22, unnamed: 23 };

let statusOfCall = () => 0;
globalThis.statusOfCall = (name) => statusOfCall(name);

/**
 * Runs `action` while the `nth` call of a Node-API function fails. Gives the action's result or
 * error, and the calls that were made after the failure.
 */
function withFailure({ call, nth = 1, failWith = status.invalidArg }, action) {
  const outcome = {};
  statusOfCall = (name) => {
    outcome.laterCalls?.push(name);
    if (name !== call || --nth !== 0) return 0;
    outcome.laterCalls = [];
    return failWith;
  };
  try {
    outcome.result = action();
  } catch ({ code, message }) {
    outcome.error = `${code}: ${message}`;
  }
  statusOfCall = () => 0;
  return outcome;
}

function load(module = { exports: {} }) {
  process.dlopen(module, testAddOn('failing_host'));
  return module.exports;
}

const twin = load();

test('the module has its 24 exports in order, and nothing else', () => {
  assert.deepEqual(Reflect.ownKeys(reader), [
    'attach',
    'detach',
    'isAdmin',
    'scanLocation',
    'scanSnapshot',
    'scanLifecycle',
    'verifyOffsets',
    'debugFindBases',
    'debugGameClock',
    'scanMarketplace',
    'debugBaseOwners',
    'probeMarketplace',
    'debugMarketAnchors',
    'debugMenuQuadrants',
    'debugMarketSnapshot',
    'debugAllPlanetBases',
    'debugTradeNexusOrders',
    'debugTradeNexusFullScan',
    'debugCurrentPlanetResources',
    'debugPlanetInstancesByName',
    'debugPlanetResourcesByName',
    'debugCurrentPlanetResourceNodes',
    'debugGalaxyResourceNodeAvailability',
    'debugPlanetResourcePlacementsByName',
  ]);
});

test('each export is a function that bears its own name', () => {
  for (const [name, value] of Object.entries(reader)) assert.equal(value.name, name);
});

test('an export that cannot be registered is reported, and the others are there', () => {
  for (const [call, message] of Object.entries({
    create_function: 'Failed to register function `is_admin`',
    set_named_property: 'Failed to register export `isAdmin`',
  })) {
    const module = { exports: {} };
    const { error } = withFailure({ call, nth: 3 }, () => load(module));
    assert.equal(error, `InvalidArg: ${message}`);
    assert.deepEqual(
      Object.keys(module.exports),
      Object.keys(reader).filter((name) => name !== 'isAdmin'),
    );
  }
});

test('a function that cannot be made is reported by its name in snake case', () => {
  Object.keys(reader).forEach((name, index) => {
    const handler = name.replace(/[A-Z]/g, (capital) => `_${capital.toLowerCase()}`);
    const { error } = withFailure({ call: 'create_function', nth: index + 1 }, load);
    assert.equal(error, `InvalidArg: Failed to register function \`${handler}\``);
  });
});

test('an argument that cannot be read is reported before anything is done', async (t) => {
  const game = await gameFor(t);
  const inOptions = ' on SnapshotOptions.processName';
  const notOptional = 'Failed to convert the value to an optional value';

  for (const [call, nth, message] of [
    ['get_cb_info', 1, 'Failed to initialize napi function call.'],
    ['typeof', 1, notOptional],
    ['create_string_utf8', 1, `Failed to create property key with \`processName\`${inOptions}`],
    ['get_property', 1, `Failed to get property with field \`processName\`${inOptions}`],
    ['typeof', 2, inOptions],
    ['get_value_string_utf8', 2, `Expected a string, got string${inOptions}`],
    ['typeof', 3, notOptional],
  ]) {
    const { error } = withFailure({ call, nth }, () => twin.scanSnapshot(game.options));
    assert.equal(error, `InvalidArg: ${message}`);
  }
  assert.ok(!twin.verifyOffsets().lines.includes(`pid=${game.pid}`));
});

test('a result that cannot be converted is reported, and nothing more is made of it', async (t) => {
  const game = await gameFor(t);
  t.after(() => twin.detach());
  const attach = () => twin.attach(game.name);
  const snapshot = () => twin.scanSnapshot(game.options);

  for (const [action, call, nth, message] of [
    [twin.isAdmin, 'get_boolean', 1, 'Failed to convert a value of type bool'],
    [twin.detach, 'get_undefined', 1, 'Failed to convert a value of type undefined'],
    [attach, 'create_object', 1, 'Failed to create object'],
    [attach, 'define_properties', 1, 'Failed to define properties'],
    [attach, 'create_uint32', 1, 'Failed to convert a value of type u32'],
    // The required keys are given by their names, and need no string.
    [attach, 'create_string_utf8', 1, 'Failed to create property key with `pid`'],
    [attach, 'create_string_utf8', 2, 'Failed to convert a value of type text'],
    [attach, 'set_property', 2, 'Failed to set property with field `message`'],
    [snapshot, 'create_int32', 1, 'Failed to convert a value of type i32'],
    [snapshot, 'create_double', 4, 'Failed to convert a value of type f64'],
    [snapshot, 'create_array_with_length', 2, 'Failed to create napi Array'],
    [twin.verifyOffsets, 'set_element', 6, 'Failed to set element with index `5`'],
  ]) {
    assert.deepEqual(withFailure({ call, nth }, action), {
      error: `InvalidArg: ${message}`,
      laterCalls: [
        'is_exception_pending',
        'create_string_utf8',
        'create_string_utf8',
        'create_error',
        'throw',
      ],
    });
  }
});

test("an error's code is the name of the status", () => {
  const errorOf = (failWith) => withFailure({ call: 'get_boolean', failWith }, twin.isAdmin).error;
  assert.match(errorOf(status.noExternalBuffers), /^NoExternalBuffersAllowed: /);
  assert.match(errorOf(status.unnamed), /^Unknown: /);
  // This status says that the host has an exception to throw already.
  assert.equal(errorOf(status.pendingException), undefined);
});

test('a progress report that cannot be delivered is lost, and no more than that', async (t) => {
  const game = await gameFor(t);

  for (const call of ['create_object', 'set_property', 'get_undefined', 'call_function']) {
    const reports = [];
    const { result } = withFailure({ call }, () =>
      twin.scanSnapshot(game.options, (report) => reports.push(report)),
    );
    twin.detach();
    assert.equal(result.status.playerAddress, game.addresses.player);
    // The lost one was the opening report.
    assert.ok(reports[0].scannedBytes > 0);
  }
});
