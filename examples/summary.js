// Prints a summary of the running game.
//
//   node examples/summary.js [process name]
'use strict';

// In your own project: require('voidharbor-reader')
const { scanSnapshot } = require('..');

const row = (label, text) => console.log(`${label.padEnd(9)}${text}`);
const money = (credits) => credits.toLocaleString('en-US', { minimumFractionDigits: 2 });

function showProgress({ phase, percent, hits, detail }) {
  console.log(`${percent.toFixed(0).padStart(3)}%  ${phase}: ${detail ?? `${hits} hits`}`);
}

function printPlayer({ name, credits, location, corpo }) {
  row('Player', `${name ?? 'unnamed'} of ${corpo?.name ?? 'no company'}`);
  row('Place', location ? `${location.label ?? 'somewhere'} (${location.mode})` : 'unknown');
  row('Credits', money(credits));
  for (const ship of corpo?.ownedShips ?? []) {
    row('Ship', `${ship.name ?? 'unnamed'}: ${ship.pieceCount} pieces`);
  }
  for (const base of corpo?.ownedBases ?? []) {
    row('Base', `${base.name ?? 'unnamed'}: ${base.buildingCount} buildings`);
  }
}

function printGalaxy({ quadrant, systemCount, planetCount }) {
  row('Galaxy', `${quadrant ?? 'unnamed'}: ${systemCount} systems, ${planetCount} planets`);
}

const snapshot = scanSnapshot({ processName: process.argv[2] }, showProgress);

// Only chosen keys are printed: the whole snapshot holds session.sid, which must stay out of logs.
console.log();
row('Game', `${snapshot.lifecycle.phase}, read in ${snapshot.timings.totalMs.toFixed(0)} ms`);
if (snapshot.player) printPlayer(snapshot.player);
if (snapshot.galaxy) printGalaxy(snapshot.galaxy);
for (const warning of snapshot.warnings) row('Warning', warning);
if (snapshot.status.lastError) row('Problem', snapshot.status.lastError);
