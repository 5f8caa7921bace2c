// What is timed, by the flags of the stand-in game that it is timed against.
//
//   run(game)    the call; `game` is attached to, and has been through one scanSnapshot
//   check        throws if the call's result shows that it did something else than it is meant to
//   event        played before the case, if given
//   regionWalks  how many bare region walks join the call's bare reads, if any
//   target       the most that the call may take, as a multiple of the bare work
'use strict';

const assert = require('node:assert/strict');
const reader = require('..');
const probe = require('../build/linux/bench_probe.node');

module.exports = [
  {
    flags: ['--empty', '--filler', '1024'],
    cases: [
      {
        name: 'pattern scan for a class name',
        run: () => probe.scanForClassName(),
        check: (hits) => assert.equal(hits, 0),
        target: 2,
      },
      {
        name: 'value scan, 4 needles',
        run: () => probe.scanForValues(4),
        check: (hits) => assert.ok(hits < 100),
        target: 2,
      },
      {
        name: 'value scan, 2,000 needles',
        run: () => probe.scanForValues(2000),
        check: (hits) => assert.ok(hits > 100),
        target: 4,
      },
      {
        name: 'visible-value scan, 30 patterns',
        run: () => probe.scanForVisibleValues(),
        check: ([header]) => assert.ok(Number(header.match(/ bytes=(\d+)/)[1]) >= 2 ** 30),
        target: 8,
      },
      {
        name: 'scanSnapshot, no class name found',
        run: (game) => reader.scanSnapshot(game.options),
        check: ({ status }) => assert.match(status.lastError, /not found in memory/),
        target: 2,
      },
    ],
  },
  {
    flags: ['--filler', '1024'],
    cases: [
      {
        name: 'scanSnapshot, no discovery record found',
        event: 'land-on-unexplored',
        run: (game) => reader.scanSnapshot(game.options),
        check: ({ player }) =>
          assert.ok(player.discovery.validation.includes('planet discovery record not found')),
        target: 2,
      },
    ],
  },
  {
    flags: ['--large', '--filler', '1024'],
    cases: [
      {
        name: 'scanLifecycle, anchors cached',
        run: (game) => reader.scanLifecycle(game.options),
        check: ({ lifecycle }) => assert.equal(lifecycle.phase, 'in-game'),
        regionWalks: 1,
        target: 1.5,
      },
      {
        name: 'scanLocation, anchors cached',
        run: (game) => reader.scanLocation(game.options),
        check: ({ planetName }) => assert.equal(planetName, 'Verdance'),
        target: 1.5,
      },
      {
        name: 'scanSnapshot, warm',
        run: (game) => reader.scanSnapshot(game.options),
        check: ({ galaxy, player }) => {
          assert.deepEqual([galaxy.systemCount, galaxy.planetCount], [400, 1600]);
          assert.ok(player.discovery.discoveryAddress);
        },
        target: 1.25,
      },
      {
        name: 'scanMarketplace, window open',
        event: 'open-market',
        run: () => reader.scanMarketplace(),
        check: ({ items, orders }) => assert.deepEqual([items.length, orders.length], [500, 10000]),
        target: 1.25,
      },
    ],
  },
];
