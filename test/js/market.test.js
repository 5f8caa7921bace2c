'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { assertLine, assertSame, attachedGameFor, reader } = require('./support');

const reports = [
  reader.debugMarketSnapshot,
  reader.debugMarketAnchors,
  reader.debugTradeNexusOrders,
  reader.debugTradeNexusFullScan,
];

const items = [
  {
    guid: '0x79A54A61D144198',
    itemClass: 'st.Item',
    emaPriceCents: 2000,
    emaVolume: 4.25,
    lastOrderGameT: 3500.5,
  },
  {
    guid: '0x79A54A61C68414D',
    itemClass: 'st.Item',
    emaPriceCents: 2154,
    emaVolume: 55,
    lastOrderGameT: 3400,
  },
  {
    guid: '0x8F8AAD9498F84BA',
    itemClass: 'st.ItemBlueprint',
    emaPriceCents: 500,
    emaVolume: 0,
    lastOrderGameT: 0,
  },
];

const orders = [
  {
    uid: 101,
    itemGuid: '0x79A54A61D144198',
    qty: 4,
    priceCents: 2000,
    timeoutGameT: 7200.5,
    corpName: 'Ada Freight',
    playerUid: 'uid-1',
    playerName: 'Ada',
  },
  {
    uid: 102,
    itemGuid: '0x79A54A61C68414D',
    qty: 55,
    priceCents: 2154,
    timeoutGameT: 9000,
    corpName: 'Bo Mining',
    playerUid: 'uid-9',
    playerName: 'Bo',
  },
  { uid: 103, itemGuid: '-', qty: 1, priceCents: 100, timeoutGameT: 0 },
];

test('a market is followed from its window to the next station', async (t) => {
  const game = await attachedGameFor(t);
  const { pid } = game;
  const { station, otherStation } = game.addresses;
  const assertMarket = ({ open, known, ...docked }) => {
    const place = { systemId: 'sys0', systemName: 'System 0', quadrant: 'Orion', ...docked };
    assertSame(reader.probeMarketplace(), {
      pid,
      present: open,
      orderUid: open ? 104 : -1,
      ...place,
    });
    assertSame(reader.scanMarketplace(), {
      pid,
      items: known ? items : [],
      orders: known ? orders : [],
      ...place,
      gameT: 3600.25,
      worldRefMs: 1700000000000,
    });
  };

  assertMarket({ open: false, known: false });
  await game.play('open-market');
  assertMarket({ open: true, known: true, station });
  await game.play('close-market');
  assertMarket({ open: false, known: true, station });
  await game.play('dock-elsewhere');
  assertMarket({ open: false, known: false, station: otherStation });
  await game.play('dock');
  assertMarket({ open: false, known: false, station });
});

test('each report has its header, and finds the market in its own way', async (t) => {
  const game = await attachedGameFor(t);
  const { addresses } = game;
  const { market, station, ownOrder, tradeRow, player } = addresses;
  const pid = `pid=${game.pid}`;
  const gameState = `GameState=${addresses.gameState}`;

  await game.play('open-market');
  const snapshot = reader.debugMarketSnapshot();
  assert.deepEqual(snapshot.slice(0, 2), [pid, `playerAnchor=${player}`]);
  assertLine(snapshot, `MARKET\tmarket=${market}\torderUID=104\tparent=${station}`);
  assertLine(reader.debugTradeNexusOrders(null), 'directMarketProbe=found 1;');

  await game.play('close-market');
  assertLine(reader.debugMarketSnapshot('no address'), 'market=<not found>;');

  const anchors = reader.debugMarketAnchors(` ${market.toLowerCase()} `);
  assert.deepEqual(anchors.slice(0, 4), [
    pid,
    gameState,
    `Game=${addresses.game}`,
    `station=${station} class=ent.b.Station`,
  ]);
  assertLine(anchors, `market=${market} class=st.Marketplace `);

  const rows = reader.debugTradeNexusOrders(ownOrder);
  assert.deepEqual(rows.slice(0, 3), [pid, gameState, `Player=${player}`]);
  assert.match(rows[3], /^sourceOffsets /);
  assertLine(rows, `rowRef=${tradeRow} `);
  assert.equal(rows.at(-1), 'nonEmptyMarketplaces=1');

  const full = reader.debugTradeNexusFullScan(market);
  assert.deepEqual(full.slice(0, 4), [
    pid,
    gameState,
    `Player=${player}`,
    'fullScan=all readable private regions',
  ]);
  assertLine(full, `marketplaceFullCandidate=${market} hasOrders=true isSeed=true`);
  assertLine(full, `  marketOrderObject=${ownOrder} class=st.MarketOrder target=Fair Gemstone`);
  assert.match(full.at(-1), /^elapsedMs=\d+$/);
});

test('without anchors, the two readers throw what the reports return', async (t) => {
  const game = await attachedGameFor(t);
  await game.play('load');
  const message = 'anchor failed: GameStatus is Initializing';

  for (const read of [reader.scanMarketplace, reader.probeMarketplace]) {
    assert.throws(read, { name: 'Error', code: 'GenericFailure', message });
  }
  for (const report of reports) assert.deepEqual(report(), [message]);
});

test('a seed that is no string is refused', () => {
  for (const report of reports) {
    assert.throws(() => report(0x20000000000), {
      code: 'StringExpected',
      message: 'Expected a string, got number',
    });
  }
});
