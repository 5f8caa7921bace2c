'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { assertSame, gameFor, reader } = require('./support');

const hexadecimal = /^0x[1-9A-F][0-9A-F]*$/;

const homeEntrances = [
  {
    category: 'station-area',
    kind: 'instance-entrance',
    source: 'planet.res.instances',
    instanceGuid64: '0x9297B563D3CADA6',
    ordinal: 0,
    instanceId: 'DockHorizon',
    name: 'Dock',
    iconKey: 'station-area',
    position: { x: 100, y: 200, z: 300 },
  },
  {
    category: 'restricted-area',
    kind: 'instance-entrance',
    source: 'planet.instances',
    instanceGuid64: '0x9297B563C67F46A',
    ordinal: 0,
    instanceId: 'IntelligenceCenter2',
    name: 'Local Intelligence Center',
    iconKey: 'intelligence-center',
  },
  {
    category: 'restricted-area',
    kind: 'instance-entrance',
    source: 'planet.res.instances',
    instanceGuid64: '0xE117',
    ordinal: 0,
    iconKey: 'restricted-area',
    position: { x: -4, y: -5, z: -6 },
  },
];

const homeLandmarks = [
  {
    index: 3,
    slot: 4,
    choiceId: 'Canyon',
    indicatorId: 'BalisePOI2',
    colorResourceId: 'ColorPOI4',
    backgroundResourceId: 'BackgroundPOI4',
  },
  {
    index: 6,
    slot: 2,
    choiceId: 'Craters',
    indicatorId: 'BalisePOI',
    colorResourceId: 'ColorPOI2',
    backgroundResourceId: 'BackgroundPOI2',
    choiceFile: 12,
  },
];

const homeResourceIds = ['IronOre', 'Quartz', 'ShipWreck_Core'];

const homeSummary = (addresses) => [
  {
    source: 'summaryAllCache',
    summaryPoiIndexes: [],
    guid64: '0x1F0',
    amount: 1.0027,
    rawSummaryValue: 0x0082007e,
    summaryCount: 126,
    summaryPackedHigh: 0x0082,
    summaryInNight: false,
    summaryInDay: true,
    summaryOutsidePoi: true,
    diagnostic: `summaryMap[1] value=${addresses.summaryValue1}`,
  },
  {
    source: 'summaryAllCache',
    summaryPoiIndexes: [0, 2],
    guid64: '0x2A',
    amount: 0.7958,
    rawSummaryValue: 0x05030064,
    summaryCount: 100,
    summaryPackedHigh: 0x0503,
    summaryInNight: true,
    summaryInDay: true,
    summaryOutsidePoi: false,
    diagnostic: `summaryMap[0] value=${addresses.summaryValue0}`,
  },
];

const homeWreck = {
  source: 'activeResourceNode',
  summaryPoiIndexes: [],
  id: 'ShipWreck_Core',
  resourceIndex: 2,
  diagnostic: 'PlanetResourceManager.resources node[2]',
};

function barePlanet(index, isAsteroid, names) {
  return {
    index,
    resourceGroups: [],
    confirmedResources: [],
    resourceDetails: [],
    poiEntrances: [],
    landmarks: [],
    isAsteroid,
    recipes: [],
    ...names,
    x: 0,
    y: 0,
    z: 0,
    uid: '0',
  };
}

function expectedHomeSystem(addresses) {
  return {
    connections: ['sys1', 'sys2'],
    planets: [
      {
        index: 0,
        resourceGroups: ['Gases', 'Ores'],
        confirmedResources: homeResourceIds,
        resourceDetails: [...homeSummary(addresses), homeWreck],
        poiEntrances: homeEntrances,
        landmarks: homeLandmarks,
        isAsteroid: false,
        recipes: [{ group: 'Ores', pin: 'North' }, { group: 'Gases' }],
        name: 'Verdance',
        rawName: 'Verdance',
        x: 10.5,
        y: -20.25,
        z: 30,
        scale: 1.5,
        planetFlags: -6,
        uid: '501',
      },
      barePlanet(1, false, { name: 'P_Desert', rawName: 'P_Desert' }),
      barePlanet(2, true, { name: 'System 0 III' }),
    ],
    stations: [{ type: 'ent.b.Station' }],
    id: 'sys0',
    name: 'System 0',
    designation: '[SP-292R]',
    sectorGuid64: '0x5EC7',
    sectorIndex: 0,
    x: 1000.5,
    y: -2000,
    z: 3000,
    starType: 'RedStar',
    starSize: 1.25,
    uid: '1',
  };
}

test('a snapshot holds the galaxy, the discovery and the server', async (t) => {
  const game = await gameFor(t);
  const { addresses } = game;
  const { galaxy, player, session } = reader.scanSnapshot(game.options);

  await t.test('the galaxy', () => {
    assertSame(
      { ...galaxy, systems: galaxy.systems.slice(0, 2) },
      {
        systemCount: 8,
        planetCount: 3,
        systems: [
          expectedHomeSystem(addresses),
          {
            connections: ['sys0'],
            planets: [],
            stations: [],
            id: 'sys1',
            name: 'System 1',
            designation: '[DJ-635N]',
            sectorGuid64: '0x5EC8',
            sectorIndex: 3,
            x: 7,
            y: 8,
            z: 9,
            uid: String(0xffff_ffff_0000_03e8n),
          },
        ],
        validation: ['systems=8', 'quadrant=Orion'],
        quadrant: 'Orion',
      },
    );
  });

  await t.test('the server', () => {
    assertSame(session, {
      validation: [],
      serverName: 'Orion',
      realmId: 'Orion',
      regionCode: 'eu',
      region: 'Europe',
      playMode: 'online',
      serverId: 'server-7',
      sid: 'sid-5f3a',
      userId: 'uid-1',
      paramsAddress: addresses.params,
      dataAddress: addresses.serverData,
    });
  });

  await t.test('what is discovered of the home planet', () => {
    const unique = { source: 'uniqueResIds', summaryPoiIndexes: [] };
    assertSame(player.discovery, {
      commonResources: [{ source: 'commonRes', summaryPoiIndexes: [], guid64: '0x2A' }],
      uniqueResources: [
        { ...unique, id: 'Quartz', resourceIndex: 1 },
        { ...unique, resourceIndex: -5, diagnostic: 'negative resource index -5' },
      ],
      summaryResources: homeResourceIds,
      summaryResourceDetails: homeSummary(addresses),
      activeResourceDetails: [homeWreck],
      poiEntrances: homeEntrances,
      landmarks: homeLandmarks,
      validation: [
        `planet=${addresses.homePlanet}`,
        'summaryCache.resources=3',
        'summaryMap.resources=2',
        'activeResourceNode.resources=1',
        `discoveryRecord=${addresses.discoveryRecord}`,
        'fullyExplored inferred by discoveredCount=3 summaryCount=3',
      ],
      planetAddress: addresses.homePlanet,
      discoveryAddress: addresses.discoveryRecord,
      fullyExplored: true,
    });
  });

  await t.test('a planet without a record, and no planet at all', async () => {
    await game.play('land-on-unexplored');
    assertSame(reader.scanSnapshot(game.options).player.discovery, {
      commonResources: [],
      uniqueResources: [],
      summaryResources: [],
      summaryResourceDetails: [],
      activeResourceDetails: [],
      poiEntrances: [],
      landmarks: [],
      validation: [
        `planet=${addresses.unexploredPlanet}`,
        'summaryCache.resources=0',
        'summaryMap.resources=0',
        'activeResourceNode.resources=0',
        'planet discovery record not found',
        'fullyExplored unavailable without discovery and summary data',
      ],
      planetAddress: addresses.unexploredPlanet,
    });

    await game.play('dock');
    assert.equal('discovery' in reader.scanSnapshot(game.options).player, false);
  });
});

test('scanLocation and the snapshot follow the player from place to place', async (t) => {
  const game = await gameFor(t);
  const { addresses } = game;
  const onFoot = { position: { x: 1, y: 2, z: 3 } };
  const places = [
    {
      event: 'land-on-unexplored',
      mode: 'planet',
      lines: ['Planet=System 0 II', 'PersonaLocation.constructorIndex=2'],
      label: 'System 0 II',
      place: {
        planetName: 'System 0 II',
        planetIndex: 1,
        planetAddress: addresses.unexploredPlanet,
        constructorIndex: 2,
      },
    },
    {
      event: 'dock',
      mode: 'station',
      lines: ['PersonaLocation.constructorIndex=1'],
      label: 'Station in System 0',
      place: { stationAddress: addresses.station, room: 3, constructorIndex: 1 },
    },
    {
      event: 'fly',
      mode: 'ship',
      lines: [
        'PersonaLocation.constructorIndex=0',
        'Position=ship asset',
        'Forward=ship rotate',
        'Up=ship rotateUp',
      ],
      label: 'Ship in System 0',
      place: { shipAddress: addresses.flownShip, constructorIndex: 0 },
      pose: {
        position: { x: 40, y: 50, z: 60 },
        forward: { x: 0.6, y: 0, z: -0.8 },
        up: { x: 0, y: 1, z: 0 },
      },
    },
    {
      event: 'enter-instance',
      mode: 'instance',
      lines: ['PersonaLocation.constructorIndex=3'],
      label: 'Instance in System 0',
      place: { instanceAddress: addresses.instance, constructorIndex: 3 },
    },
    {
      event: 'land',
      mode: 'planet',
      lines: ['Planet=Verdance', 'PersonaLocation.constructorIndex=2'],
      label: 'Verdance',
      place: {
        planetName: 'Verdance',
        planetIndex: 0,
        planetAddress: addresses.homePlanet,
        constructorIndex: 2,
      },
    },
  ];

  for (const { event, mode, lines, label, place, pose = onFoot } of places) {
    await game.play(event);
    const location = reader.scanLocation(game.options);

    // The game makes a new location value for every move.
    assert.match(location.locationAddress, hexadecimal);
    assertSame(location, {
      mode,
      validation: [
        `Persona=${addresses.persona}`,
        'Persona+504 backref ok',
        'System=System 0',
        ...lines,
      ],
      label,
      systemId: 'sys0',
      systemName: 'System 0',
      systemAddress: addresses.homeSystem,
      ...place,
      locationAddress: location.locationAddress,
      personaAddress: addresses.persona,
      ...pose,
    });
    assertSame(reader.scanSnapshot(game.options).player.location, location);
  }
});

test('scanLocation throws when there is no player to locate', async (t) => {
  const game = await gameFor(t);
  const assertThrows = (message) =>
    assert.throws(() => reader.scanLocation(game.options), { code: 'GenericFailure', message });

  await game.play('load');
  assertThrows('GameStatus is Initializing');

  await game.play('play');
  assert.equal(reader.scanLocation(game.options).mode, 'planet');

  await game.stop();
  assertThrows(`${game.name} not running`);
});
