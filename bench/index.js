// Times each case beside its bare work: the very reads that it makes, made again into one buffer.
// The ratio of the two says what the add-on adds, and depends little on the machine.
'use strict';

const reader = require('..');
const probe = require('../build/linux/bench_probe.node');
const { startGame } = require('../test/game');
const groups = require('./cases');

const minRounds = 7;
const minMilliseconds = 2000;

function time(work) {
  const start = performance.now();
  work();
  return performance.now() - start;
}

const median = (numbers) => numbers.toSorted((a, b) => a - b)[numbers.length >> 1];

function measure({ run, check, regionWalks = 0 }, game) {
  // The first call fills the caches, and so reads more than the later ones.
  run(game);
  probe.startRecording();
  check(run(game));
  const readSizes = probe.stopRecording();
  if (readSizes.length === 0) throw new Error('No read was recorded. Use "npm run bench".');

  const bareWork = () => {
    for (let i = 0; i < regionWalks; ++i) probe.walkRegions(game.pid);
    probe.replayReads();
  };
  // In turns, so that whatever else the machine does slows both alike.
  const times = [];
  const bareTimes = [];
  const end = performance.now() + minMilliseconds;
  while (times.length < minRounds || performance.now() < end) {
    times.push(time(() => run(game)));
    bareTimes.push(time(bareWork));
  }
  return { ms: median(times), bareMs: median(bareTimes), readSizes };
}

function printRow(name, ...cells) {
  console.log(name.padEnd(40) + cells.map((cell) => String(cell).padStart(10)).join(''));
}

function printResult({ name, target }, { ms, bareMs, readSizes }) {
  const mebibytes = readSizes.reduce((sum, size) => sum + size) / 2 ** 20;
  const ratio = ms / bareMs;
  printRow(
    name,
    ms.toFixed(3),
    bareMs.toFixed(3),
    readSizes.length,
    mebibytes.toFixed(1),
    `${ratio.toFixed(2)}×`,
    `${target.toFixed(2)}×`,
    ratio <= target ? 'met' : 'MISSED',
  );
}

async function main(wanted = '') {
  // The stand-in games need no probe.
  delete process.env.LD_PRELOAD;

  printRow('', 'ms', 'bare ms', 'reads', 'MiB', 'ratio', 'target');
  for (const { flags, cases } of groups) {
    const chosen = cases.filter(({ name }) => name.includes(wanted));
    if (chosen.length === 0) continue;

    const game = await startGame({ flags });
    try {
      probe.attach(game.name);
      reader.scanSnapshot(game.options);
      for (const each of chosen) {
        if (each.event) await game.play(each.event);
        printResult(each, measure(each, game));
      }
    } finally {
      await game.stop();
    }
  }
}

main(process.argv[2]);
