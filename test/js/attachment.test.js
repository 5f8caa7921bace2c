'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const {
  assertSame,
  attachedGameFor,
  gameFor,
  isAttachedTo,
  leastArguments,
  reader,
  testAddOn,
} = require('./support');

const admin = reader.isAdmin();
const debugExports = Object.values(reader).filter(({ name }) => name.startsWith('debug'));

test('root is the administrator, and so is the user under Wine', () => {
  assert.equal(admin, process.platform === 'win32' || process.geteuid() === 0);
});

test('attach finds a game whatever the case of its ASCII letters', async (t) => {
  const game = await gameFor(t, { name: `Café-${process.pid}.exe` });

  const name = `cAFé-${process.pid}.EXE`;
  const message = `attached to ${name} pid=${game.pid}`;
  assertSame(reader.attach(name), { admin, attached: true, pid: game.pid, message });

  for (const other of [`CafÉ-${process.pid}.exe`, `Café-${process.pid}`, `${game.name}\0`, '']) {
    assertSame(reader.attach(other), { admin, attached: false, message: `${other} not running` });
  }
});

test('a Session lasts until detach or the next attach, even one that fails', async (t) => {
  const first = await attachedGameFor(t);
  assert.ok(isAttachedTo(first));

  const second = await attachedGameFor(t);
  assert.ok(isAttachedTo(second));

  reader.attach('nobody.exe');
  assert.ok(!isAttachedTo(second));

  reader.attach(first.name);
  assert.equal(reader.detach(), undefined);
  assert.ok(!isAttachedTo(first));
  assert.equal(reader.detach(), undefined);
});

test('no handle is left after 1,000 attachments', async (t) => {
  const { countHandles } = require(testAddOn('handle_count'));
  // The system and the C++ runtime open some handles at first use, and keep them.
  const game = await attachedGameFor(t, { flags: ['--empty'] });
  reader.detach();
  const before = countHandles();

  reader.attach(game.name);
  assert.equal(countHandles(), before + 1);

  const waysToDropTheSession = [
    () => reader.detach(),
    () => reader.attach('nobody.exe'),
    () => reader.scanLifecycle({ processName: 'nobody.exe' }),
    () => reader.attach(game.name),
  ];
  for (let i = 0; i < 1000; ++i) {
    assert.ok(reader.attach(game.name).attached);
    waysToDropTheSession[i % waysToDropTheSession.length]();
  }
  reader.detach();
  assert.equal(countHandles(), before);
});

test('verifyOffsets lists the anchors and the player chain, or says why it cannot', async (t) => {
  const game = await attachedGameFor(t);
  const { addresses } = game;
  const opening = [`admin=${admin}`, `pid=${game.pid}`];

  const { ok, lines } = reader.verifyOffsets();
  assert.equal(ok, true);
  assert.deepEqual(lines.slice(0, -3), [
    ...opening,
    `GameState=${addresses.gameState}`,
    `Game=${addresses.game}`,
    `Player=${addresses.player}`,
    'GameState validation ok',
    `Player=${addresses.player}`,
  ]);
  assert.match(lines.at(-3), /^Corpo=0x[0-9A-F]+ creditsRaw=123456$/);
  assert.match(lines.at(-2), /^PlayerProgress=0x[0-9A-F]+ nxt=42$/);
  assert.match(lines.at(-1), /^PlayerStorage=0x[0-9A-F]+ content=0x[0-9A-F]+ count=\d+$/);

  await game.play('load');
  assertSame(reader.verifyOffsets(), {
    ok: false,
    lines: [...opening, 'GameStatus is Initializing'],
  });
});

test('without a game, every debug export gives one line that says so', (t) => {
  t.after(() => reader.detach());
  if (reader.attach().attached) return t.skip('Voidharbor.exe is running on this machine');

  for (const report of debugExports) {
    assert.deepEqual(
      report(...leastArguments(report.name)),
      ['Voidharbor.exe not running'],
      report.name,
    );
  }
});

test('without anchors, every debug export that needs them gives one line that says why', async (t) => {
  const game = await attachedGameFor(t);
  await game.play('load');

  for (const report of debugExports.filter((each) => each !== reader.debugMenuQuadrants)) {
    assert.deepEqual(
      report(...leastArguments(report.name)),
      ['anchor failed: GameStatus is Initializing'],
      report.name,
    );
  }
});
