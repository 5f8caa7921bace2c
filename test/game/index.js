// Starts and steers the stand-in game, on Linux and on Windows.
'use strict';

const { spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');

const onWindows = process.platform === 'win32';
const executable = path.join(
  __dirname,
  '../../build',
  onWindows ? 'windows/test/stand_in_game.exe' : 'linux/test/stand_in_game',
);

let gamesStarted = 0;

function isAlive(child) {
  // On Linux a dead child can still be signalled, until the event loop has reaped it.
  return onWindows ? child.kill(0) : !/\) Z /.test(fs.readFileSync(`/proc/${child.pid}/stat`));
}

/**
 * Starts a stand-in game; main.cpp lists its flags. Unless it is given an image name, it gets one
 * that no other process has.
 */
async function startGame({
  flags = [],
  name = `stand-in-${process.pid}-${++gamesStarted}.exe`,
} = {}) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'voidharbor-'));
  const image = path.join(folder, name);
  fs.copyFileSync(executable, image);

  const child = spawn(image, flags, { stdio: ['pipe', 'pipe', 'inherit'] });
  const exited = once(child, 'close');
  const lines = readline.createInterface({ input: child.stdout })[Symbol.asyncIterator]();
  const nextLine = async () => {
    const { value, done } = await lines.next();
    if (done) throw new Error('The stand-in game has exited.');
    return value;
  };

  return {
    name,
    pid: child.pid,
    options: { processName: name },
    addresses: JSON.parse(await nextLine()),

    /** Makes one of the scene's events happen. */
    async play(event) {
      child.stdin.write(`${event}\n`);
      await nextLine();
    },

    /** Kills the game and blocks until it is dead, for where nothing can be awaited. */
    crash() {
      child.kill('SIGKILL');
      const deadline = Date.now() + 60_000;
      while (isAlive(child)) {
        if (Date.now() > deadline) throw new Error('The stand-in game does not die.');
      }
    },

    /** Kills the game at once; the promise is for when it is gone. */
    async stop() {
      child.kill('SIGKILL');
      await exited;
      fs.rmSync(folder, { recursive: true, force: true, maxRetries: 5 });
    },
  };
}

/** Starts a stand-in game that lasts as long as the test `t`. */
async function startGameFor(t, options) {
  const game = await startGame(options);
  t.after(() => game.stop());
  return game;
}

module.exports = { startGame, startGameFor };
