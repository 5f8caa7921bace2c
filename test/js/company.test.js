'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { assertSame, gameFor, reader } = require('./support');

/** Stands for the address of an object that the scene does not name. */
const unnamed = '<address>';

function maskUnnamed(value, addresses) {
  if (typeof value === 'string') {
    const isAddress = /^0x200[0-9A-F]{8}$/.test(value);
    return isAddress && !Object.values(addresses).includes(value) ? unnamed : value;
  }
  if (typeof value === 'object') {
    for (const key of Object.keys(value)) value[key] = maskUnnamed(value[key], addresses);
  }
  return value;
}

const vector = (x, y, z) => ({ x, y, z });
const origin = vector(0, 0, 0);

const itemRow = (guid64, quantity) => ({
  slot: 0,
  amountAddress: unnamed,
  quantity,
  readable: true,
  itemAddress: unnamed,
  itemClass: 'st.Item',
  guid64,
  baseGuid64: guid64,
});

const movedItem = (guid) => ({ itemClassName: 'st.Item', itemGuid64: guid, itemBaseGuid64: guid });

const movedBlueprint = (guid, product) => ({
  itemClassName: 'st.ItemBlueprint',
  itemGuid64: product,
  itemBaseGuid64: guid,
  itemBlueprintCraftGuid64: product,
});

const emptyBase = (address, details) => ({
  address,
  declaredBuildingCount: 0,
  buildingCount: 0,
  connectorCount: 0,
  buildings: [],
  foundations: [],
  links: [],
  droneRoutes: [],
  inventory: [],
  className: 'ent.SpaceBase',
  ...details,
  xp: { claimed: 0, total: 0, available: 0, cumulatedCraftTime: 0 },
});

const flagship = (addresses) => ({
  address: addresses.flagship,
  skillNames: ['Warp', 'Scan', 'Tow'],
  skillCount: 3,
  pieceCount: 2,
  decalCount: 4,
  groupCount: 5,
  moduleCount: 6,
  systemCount: 7,
  inventory: [itemRow('0xA3', 30)],
  pieces: [
    {
      slot: 0,
      address: unnamed,
      links: [13, -14],
      patchCount: 2,
      modulePatchCount: 3,
      transform: {
        position: vector(1, 2, 3),
        rotation: vector(4, 5, 6),
        subTranslation: vector(7, 8, 9),
        subRotation: vector(10, 11, 12),
        options: { raw: 5, flipX: true, flipY: false, flipZ: true, horizontal: false },
      },
      readable: true,
      className: 'st.dat.Piece',
      id: 11,
      guid64: '0xF00D0000000000D1',
      moduleGuid64: '0xD2',
      customMaterialGuid64: '0xD3',
      variant: 12,
      primaryColor: 0xff8800,
      secondaryColor: -1,
    },
    {
      slot: 2,
      address: unnamed,
      links: [],
      patchCount: 0,
      modulePatchCount: 0,
      transform: {
        options: { raw: 0x13, flipX: true, flipY: true, flipZ: false, horizontal: false },
      },
      readable: false,
      className: 'st.dat.Piece',
      id: 0,
      variant: 0,
      primaryColor: 0,
      secondaryColor: 0,
      diagnostic: 'piece guid unreadable',
    },
  ],
  className: 'ent.Ship',
  name: 'Heron',
  kind: 'Hauler',
  mode: 'Landed',
  version: 8,
  systemAddress: addresses.homeSystem,
  planetAddress: addresses.homePlanet,
  dataAddress: addresses.flagshipData,
  storageAddress: addresses.flagshipStorage,
  position: vector(-100, 200.5, 300),
  inventoryCount: 1,
});

const refinery = (addresses) => ({
  address: addresses.listedBase,
  declaredBuildingCount: 5,
  buildingCount: 4,
  connectorCount: 2,
  buildings: [
    {
      slot: 0,
      address: addresses.warehouse,
      inventory: [itemRow('0xA4', 40)],
      className: 'ent.b.Warehouse',
      state: 'Idle',
      position: vector(21, 22, 23),
    },
    {
      slot: 2,
      address: addresses.smelter,
      inventory: [itemRow('0xA5', 50)],
      className: 'ent.b.Smelter',
      state: 'Working',
      position: vector(24, 25, 26),
    },
    {
      slot: 3,
      address: unnamed,
      inventory: [],
      className: 'ent.b.Cistern',
      state: 'Full',
      position: vector(27, 28, 29),
      fluidTank: {
        readable: false,
        address: unnamed,
        contentGuid64: '0xF1',
        quantity: 1200,
        capacity: 1000,
        fill: 1.2,
        diagnostic: 'quantity 1200 exceeds capacity 1000',
      },
    },
    {
      slot: 4,
      address: unnamed,
      inventory: [],
      className: 'ent.b.FTOilCistern',
      position: origin,
      fluidTank: { readable: false, diagnostic: 'FluidTank pointer not found' },
    },
  ],
  foundations: [
    { slot: 0, address: unnamed, className: 'ent.b.Foundation', position: vector(31, 32, 33) },
  ],
  links: [
    {
      slot: 0,
      address: unnamed,
      className: 'ent.b.Connector',
      ...movedBlueprint('0xB3', '0xC3'),
      fromAddress: addresses.warehouse,
      fromSlot: 0,
      fromClassName: 'ent.b.Warehouse',
      toAddress: addresses.smelter,
      toSlot: 2,
      toClassName: 'ent.b.Smelter',
      fromPosition: vector(34, 35, 36),
      toPosition: vector(37, 38, 39),
    },
    { slot: 1, address: unnamed, className: 'ent.b.Connector', ...movedItem('0xA6') },
  ],
  droneRoutes: [
    {
      slot: 0,
      address: unnamed,
      className: 'st.DroneRoute',
      deployTime: 12.5,
      transferIndex: -1,
      ...movedBlueprint('0xB4', '0xC4'),
      fromAddress: addresses.smelter,
      fromSlot: 2,
      fromClassName: 'ent.b.Smelter',
      toAddress: addresses.warehouse,
      toSlot: 0,
      toClassName: 'ent.b.Warehouse',
    },
    {
      slot: 1,
      address: unnamed,
      className: 'st.DroneRoute',
      deployTime: 0,
      transferIndex: 0,
      ...movedItem('0xA7'),
      toAddress: addresses.station,
      toClassName: 'ent.b.Station',
    },
  ],
  inventory: [itemRow('0xA4', 40), itemRow('0xA5', 50)],
  className: 'ent.SpaceBase',
  name: 'Dune Refinery',
  systemAddress: addresses.homeSystem,
  planetAddress: addresses.unexploredPlanet,
  position: vector(400, 500, -600),
  abandonedTime: 1500.5,
  xp: { claimed: 40, total: 100, available: 60, cumulatedCraftTime: 7200.25 },
});

const oreContract = (addresses) => ({
  slot: 0,
  address: unnamed,
  delivered: [itemRow('0xA8', 80)],
  requiredItems: [{ slot: 0, address: unnamed, item: 'IronOre', count: 500 }],
  rewards: [
    { slot: 0, address: unnamed, count: 25, className: 'st.Reward' },
    { slot: 1, diagnostic: 'rewards[1] is not a pointer: 0x10' },
  ],
  diagnostics: [],
  uid: '-9007199254740993',
  contractAddress: addresses.contract,
  contractUid: '0xC0DE',
  completionCount: 4,
  genCycle: 60,
  title: 'Ore for Horizon',
  id: 'Delivery_Ore',
  guid: 'c0ffee',
  client: 'Horizon Works',
  npc: 'Foreman',
  level: 3,
  duration: 3600,
  creditFormula: 1.75,
  acceptedByAddress: addresses.player,
  acceptedByUid: 'uid-1',
  acceptedByName: 'Ada',
  startTime: 86400.5,
  startCycle: 61,
  completedCycle: -1,
});

const corpo = (addresses) => ({
  address: addresses.corpo,
  memberCount: 2,
  groupCount: 3,
  pendingInviteCount: 4,
  ownedShipCount: 1,
  ownedBaseCount: 2,
  activeContractCount: 1,
  completedContractsThisCycleCount: 5,
  unlockedCount: 6,
  storageCount: 1,
  ownedShipAddresses: [addresses.flagship],
  ownedBaseAddresses: [addresses.listedBase, addresses.unlistedBase],
  ownedShips: [flagship(addresses)],
  ownedBases: [
    refinery(addresses),
    emptyBase(addresses.unlistedBase, {
      name: 'Verdance Camp',
      systemAddress: addresses.homeSystem,
      planetAddress: addresses.homePlanet,
      position: vector(41, 42, 43),
    }),
  ],
  storages: [
    {
      address: unnamed,
      inventory: [itemRow('0xA9', 90)],
      className: 'st.CorpoStorage',
      stationAddress: addresses.station,
      stationClassName: 'ent.b.Station',
      stationId: 'Horizon',
      level: 2,
      capacity: 5000,
      inventoryCount: 1,
    },
  ],
  members: [
    {
      slot: 0,
      address: unnamed,
      playerAddress: addresses.player,
      playerUid: 'uid-1',
      playerName: 'Ada',
      group: 7,
      groupName: 'Founders',
    },
    { slot: 1, address: unnamed, group: 99 },
  ],
  groups: [
    { slot: 0, address: unnamed, rights: ['Invite', 'Withdraw'], index: 7, name: 'Founders' },
    { slot: 1, address: unnamed, rights: [], index: 8, name: 'Pilots' },
    { slot: 2, address: unnamed, rights: [], index: 9 },
  ],
  activeContracts: [oreContract(addresses)],
  diagnostics: [],
  name: 'Ada Freight',
  publicDescription: 'We haul anything',
  internalInfos: 'Refuel before you dock',
  credits: 1234.56,
  rawCredits: '123456',
  currentDebt: 76,
  reputation: 71,
  rankingTier: 72,
  reportedMemberCount: 73,
  maxContractLevel: 74,
  licensePoints: 75,
  completedContracts: 77,
});

const profileCorpo = (addresses) => ({
  address: addresses.profileCorpo,
  memberCount: 0,
  groupCount: 0,
  pendingInviteCount: 0,
  ownedShipCount: 2,
  ownedBaseCount: 1,
  activeContractCount: 1,
  completedContractsThisCycleCount: 0,
  unlockedCount: 0,
  storageCount: 0,
  ownedShipAddresses: [unnamed, unnamed],
  ownedBaseAddresses: [unnamed],
  ownedShips: [
    {
      address: unnamed,
      skillNames: [],
      skillCount: 0,
      pieceCount: 0,
      decalCount: 0,
      groupCount: 0,
      moduleCount: 0,
      systemCount: 0,
      inventory: [],
      pieces: [],
      className: 'ent.Ship',
      position: origin,
    },
  ],
  ownedBases: [emptyBase(unnamed, { position: origin })],
  storages: [],
  members: [],
  groups: [],
  activeContracts: [
    {
      slot: 0,
      address: unnamed,
      delivered: [],
      requiredItems: [],
      rewards: [],
      diagnostics: ['contract inf pointer missing'],
      uid: '0',
      contractAddress: unnamed,
      contractUid: '0',
      completionCount: 0,
      genCycle: 0,
      startTime: 0,
      startCycle: 0,
      completedCycle: 0,
    },
  ],
  diagnostics: ['members APD has no ArrayDyn slot'],
  name: 'Orion Guild',
  credits: -0.05,
  rawCredits: '-5',
  currentDebt: 0,
  reputation: 0,
  rankingTier: 0,
  reportedMemberCount: 0,
  maxContractLevel: 0,
  licensePoints: 0,
  completedContracts: 0,
});

const progress = {
  attributes: [{ slot: 1, address: unnamed, kind: 'Mining', level: 4, exp: 950 }],
  knownBlueprints: [
    {
      slot: 0,
      address: unnamed,
      className: 'st.ItemBlueprint',
      baseGuid64: '0xB2',
      blueprintCraftGuid64: '0xC2',
    },
  ],
  permits: [{ slot: 0, address: unnamed, className: 'String', text: 'DeepCore' }],
  unlockedCustos: [{ slot: 0, scalarHex: '0x2A' }],
  scienceProgress: [
    { slot: 0, address: unnamed, className: 'st.Item', baseGuid64: '0xA2' },
    { slot: 1, scalarHex: '0x0' },
  ],
  finishedCraftCount: 5,
  completedMissionCount: 6,
  staticMissionCount: 7,
  totalBoughtValue: 8000.5,
  totalSoldValue: 9000.25,
  currentSoldValue: 310,
  currentSoldValueBonus: -15,
  lastSoldDay: 88,
  locateInstanceUses: 2,
};

const carried = (addresses) => [
  {
    ...itemRow('0xA1', 120),
    amountAddress: addresses.carriedAmount,
    itemAddress: addresses.carriedItem,
  },
  {
    slot: 1,
    amountAddress: unnamed,
    quantity: -4,
    readable: false,
    itemAddress: unnamed,
    itemClass: 'st.ItemBlueprint',
    guid64: '0xC1',
    baseGuid64: '0xB1',
    blueprintCraftGuid64: '0xC1',
    diagnostic: 'negative count -4',
  },
  {
    slot: 2,
    amountAddress: '0x2A',
    quantity: 0,
    readable: false,
    diagnostic: 'ItemAmount pointer is not valid',
  },
];

test('a snapshot tells all that the player is and owns, each key in its place', async (t) => {
  const game = await gameFor(t);
  const { addresses } = game;

  const player = maskUnnamed(reader.scanSnapshot(game.options).player, addresses);

  assertSame(player, {
    credits: 1234.56,
    rawCredits: '123456',
    inventory: carried(addresses),
    validation: [
      `Player=${addresses.player}`,
      `Corpo=${addresses.corpo} creditsRaw=123456`,
      `PlayerProgress=${addresses.playerProgress} nxt=42`,
      `PlayerStorage=${addresses.playerStorage} content=${addresses.playerStorageContent} count=3`,
    ],
    uid: 'uid-1',
    name: 'Ada',
    level: 17,
    nxt: 42,
    corpo: corpo(addresses),
    profileCorpo: profileCorpo(addresses),
    progress,
    inventoryCount: 3,
    location: player.location,
    discovery: player.discovery,
  });
});

test('a base that only its planet lists is gone once the player has left', async (t) => {
  const game = await gameFor(t);
  const bases = () => reader.scanSnapshot(game.options).player.corpo.ownedBaseAddresses;
  assert.deepEqual(bases(), [game.addresses.listedBase, game.addresses.unlistedBase]);

  await game.play('dock');
  assert.deepEqual(bases(), [game.addresses.listedBase]);
});
