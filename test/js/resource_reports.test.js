'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { attachedGameFor, reader } = require('./support');

const header = (game) => [`pid=${game.pid}`, `GameState=${game.addresses.gameState}`];

const atHome = (game) => [
  ...header(game),
  `Player=${game.addresses.player}`,
  'location mode=planet label=Verdance system=System 0 planet=Verdance planetIndex=0',
  `planet=${game.addresses.homePlanet}`,
  'planet.class=ent.Planet',
];

const homeInGalaxy = (game) =>
  `System 0 (sys0) planetIndex=0 planet=${game.addresses.homePlanet} name=Verdance`;

const summaryEntry =
  'guid64=0x2A count=100 amount=0.7958 raw=84082788 high=1283 night=true day=true outsidePoi=false poiIndexes=[0,2]';

function assertReport(lines, opening, ...tellingLines) {
  assert.deepEqual(lines.slice(0, opening.length), opening);
  for (const line of tellingLines) assert.match(lines.join('\n'), line);
}

test("debugCurrentPlanetResources dumps the manager of the player's planet", async (t) => {
  const game = await attachedGameFor(t);

  assertReport(
    reader.debugCurrentPlanetResources(),
    atHome(game),
    /^ {2}summary\[2\] ptr=0x\w+ id=ShipWreck_Core$/m,
    /^\+136 raw=0x\w{16} .*ptrClass=hxbit\.MapData/m,
  );
});

test('debugCurrentPlanetResourceNodes dumps as many nodes as it is asked for', async (t) => {
  const game = await attachedGameFor(t);
  const dumped = (...args) =>
    reader.debugCurrentPlanetResourceNodes(...args).find((line) => line.startsWith('nodeSlots'));

  assertReport(
    reader.debugCurrentPlanetResourceNodes(),
    atHome(game),
    /^nodeSlotsDumped=4 of 4$/m,
    /^ {2}node\[1\] .* f32xyz=\(1\.500000,2\.500000,3\.500000\) .*=\[\+12:1:Quartz\]$/m,
  );
  assert.equal(dumped(0), 'nodeSlotsDumped=0 of 4');
  assert.equal(dumped(2.9), 'nodeSlotsDumped=2 of 4');

  await game.play('garble-node-count');
  assert.equal(dumped(), 'nodeSlotsDumped=64 of 2147483647');
  assert.equal(dumped(null), 'nodeSlotsDumped=64 of 2147483647');
  // As a u32, -1 is the largest limit. No table has more than 20,000 chunks of 128 nodes.
  assert.equal(dumped(-1), 'nodeSlotsDumped=2560000 of 2147483647');
});

test('debugGalaxyResourceNodeAvailability counts what is loaded', async (t) => {
  const game = await attachedGameFor(t);

  assertReport(
    reader.debugGalaxyResourceNodeAvailability(),
    [...header(game), 'systems=8 planets=3', 'resourceManagers=1'],
    /^resourceSetPlanets=1 resourceCountPlanets=1 totalResourceNodes=4$/m,
    /^examples:\n {2}System 0 .* name=Verdance summaryCache=3 summaryMap=2 /m,
  );
});

test('the three reports by name describe the planets that match', async (t) => {
  const game = await attachedGameFor(t);

  for (const [report, tellingLine] of [
    [reader.debugPlanetResourcesByName, `      ${summaryEntry}`],
    [reader.debugPlanetResourcePlacementsByName, `  ${summaryEntry}`],
    [reader.debugPlanetInstancesByName, '  loadedInstanceEntrances.len=2 rawProxyLen=2'],
  ]) {
    const lines = report(' VERD\n');
    assertReport(lines, [...header(game), `match[1] system=${homeInGalaxy(game)}`]);
    assert.ok(lines.includes(tellingLine), report.name);

    assert.deepEqual(report('Éris\0'), [...header(game), 'no planet matched query "Éris\\0"']);
    assert.deepEqual(report(' '), ['query is empty']);
  }
});
