// Only workers load the add-on here, as in an overlay that keeps its main thread free.
'use strict';

const assert = require('node:assert/strict');
const { once } = require('node:events');
const { test } = require('node:test');
const { Worker } = require('node:worker_threads');
const { startGameFor } = require('../game');

/**
 * Calls `work(reader, ...args)` in a new thread. `work` travels as text, and so sees none of the
 * variables around it. The promise is for what it returned, once the thread is gone.
 */
async function inWorker(work, ...args) {
  const worker = new Worker(
    `const { parentPort, workerData: { addOn, args } } = require('node:worker_threads');
     parentPort.postMessage((${work})(require(addOn), ...args));`,
    { eval: true, workerData: { addOn: require.resolve('../..'), args } },
  );
  let result;
  worker.on('message', (message) => (result = message));
  await once(worker, 'exit');
  return result;
}

// How many milliseconds a thread waits for another, which may have failed.
const patience = 60_000;

const newFlag = () => new Int32Array(new SharedArrayBuffer(4));

test('the Session outlives the worker that opened it', async (t) => {
  const game = await startGameFor(t);
  await inWorker((reader, name) => reader.attach(name), game.name);
  const { lines } = await inWorker((reader) => reader.verifyOffsets());
  assert.equal(lines[1], `pid=${game.pid}`);
});

test("a call waits for another thread's scan, and then sees its anchors", async (t) => {
  const game = await startGameFor(t);

  const scan = (reader, options, patience, scanning, calling, returned) => {
    let outcome;
    reader.scanSnapshot(options, () => {
      if (outcome) return;
      Atomics.store(scanning, 0, 1);
      Atomics.notify(scanning, 0);
      Atomics.wait(calling, 0, 0, patience);
      // Ample for a call that does not wait. One that does passes however slow the machine is.
      outcome = Atomics.wait(returned, 0, 0, 100);
    });
    return outcome;
  };
  const call = (reader, options, patience, scanning, calling, returned) => {
    Atomics.wait(scanning, 0, 0, patience);
    Atomics.store(calling, 0, 1);
    Atomics.notify(calling, 0);
    const { phase } = reader.scanLifecycle(options).lifecycle;
    Atomics.store(returned, 0, 1);
    Atomics.notify(returned, 0);
    return phase;
  };

  const args = [game.options, patience, newFlag(), newFlag(), newFlag()];
  const results = await Promise.all([inWorker(scan, ...args), inWorker(call, ...args)]);
  assert.deepEqual(results, ['timed-out', 'in-game']);
});

test('a worker that is ended in the middle of a scan gives the lock back', async (t) => {
  const game = await startGameFor(t);
  const ended = await inWorker(
    (reader, options) => reader.scanSnapshot(options, () => process.exit()),
    game.options,
  );
  assert.equal(ended, undefined);

  const { status } = await inWorker(
    (reader, options) => reader.scanSnapshot(options),
    game.options,
  );
  assert.equal(status.playerAddress, game.addresses.player);
});

test('threads that attach, scan and detach at once each get whole results', async (t) => {
  const game = await startGameFor(t);
  const threadCount = 4;

  const work = (reader, options, patience, arrived, threadCount) => {
    Atomics.add(arrived, 0, 1);
    const deadline = Date.now() + patience;
    while (Atomics.load(arrived, 0) < threadCount) {
      if (Date.now() > deadline) throw new Error('Another thread has not started.');
    }

    return Array.from({ length: 10 }, () => {
      reader.attach(options.processName);
      const { status } = reader.scanSnapshot(options, () => {});
      reader.detach();
      return status.playerAddress ?? status.lastError;
    });
  };
  const args = [game.options, patience, newFlag(), threadCount];
  const results = await Promise.all(
    Array.from({ length: threadCount }, () => inWorker(work, ...args)),
  );

  // A snapshot takes the lock twice, and another thread's detach may come between.
  const outcomes = new Set(results.flat());
  outcomes.delete('not attached');
  assert.deepEqual([...outcomes], [game.addresses.player]);
});
