// npm run bench: builds for Linux, and times the add-on against the stand-in game.
// npm run bench -- <text>: only the cases whose names contain the text.
'use strict';

const { build } = require('./build');
const { run } = require('./tools');

build('linux');
run(process.execPath, ['bench/index.js', ...process.argv.slice(2)], {
  // Relative to the root, since a path in LD_PRELOAD cannot hold a blank.
  env: { ...process.env, LD_PRELOAD: 'build/linux/bench_probe.node' },
});
