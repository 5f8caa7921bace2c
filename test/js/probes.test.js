'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { assertLine, attachedGameFor, gameFor, reader } = require('./support');

test('the probes of a running game', async (t) => {
  const game = await attachedGameFor(t);
  const { corpo, gameState, homePlanet, listedBase, persona, player, profileCorpo, unlistedBase } =
    game.addresses;

  await t.test('debugFindBases finds the listed base and the loaded one', () => {
    const lines = reader.debugFindBases();

    assert.deepEqual(lines.slice(0, 2), [`pid=${game.pid}`, `player=${player}`]);
    assertLine(lines, `persona=${persona} corpo=${corpo} profileCorpo=${profileCorpo} location=0x`);
    assertLine(lines, `    mat ${listedBase} name=Some("Dune Refinery") declared=5 resolved=4 `);
    assert.match(
      lines.join('\n'),
      new RegExp(`^\\[planet nested\\] via 0x\\w+ -> base ${unlistedBase}$`, 'm'),
    );
    assertLine(lines, `base ${unlistedBase} name=Some("Verdance Camp") declared=0 `);
  });

  await t.test('debugBaseOwners tells whose the base on the planet is', () => {
    const lines = reader.debugBaseOwners();

    assert.deepEqual(lines.slice(0, 2), [
      `userCorpo=${corpo} (Some("st.Corpo")) userProfileCorpo=${profileCorpo}`,
      `planet=${homePlanet} class=Some("ent.Planet")`,
    ]);
    assert.deepEqual(lines.slice(-3), [
      '1 unique loaded bases on this planet',
      `base ${unlistedBase} mine=true owner=${corpo} name=Some("Verdance Camp") ` +
        'buildings=0 invItems=0 readable=0 totalQty=0',
      '--- 1 owned by current player ---',
    ]);
  });

  await t.test('debugAllPlanetBases marks the planet that the player is on', () => {
    assert.deepEqual(reader.debugAllPlanetBases(), [
      `planet Verdance ${homePlanet} [CURRENT] -> 1 bases loaded, 1 yours: Verdance Camp`,
      '--- 1 planets have a loaded base array; 1 of your bases found across them ---',
    ]);
  });

  await t.test('debugGameClock finds the speed and the reference to the real clock', () => {
    assert.deepEqual(reader.debugGameClock(), [
      `GameState=${gameState}`,
      'f64 +0xA0 = 1   <-- gameSpeed?(=1.0)',
      'f64 +0xC8 = 1700000000000   <-- epoch-ms (worldTimeReference?)',
    ]);
  });
});

test('debugMenuQuadrants lists the realms in the main menu, where nothing anchors', async (t) => {
  const game = await attachedGameFor(t);
  const { addresses } = game;
  const { mainMenu, menuData, menuQuadrant, menuUi, menuWindows, realmList } = addresses;
  await game.play('quit-to-menu');
  assert.match(reader.debugGameClock().join('\n'), /^anchor failed: .*$/);

  // The stand-in's own variables hold type pointers too, and each passes for an instance.
  const lines = reader.debugMenuQuadrants();
  assert.match(lines[2], /^BaseUI\.instances=[1-9]/);
  assert.deepEqual(lines.toSpliced(2, 1), [
    `pid=${game.pid}`,
    'BaseUI.typePtrs=1',
    `BaseUI ${menuUi} windows(+0x40)=${menuWindows} class=hl.types.ArrayObj len=1 ` +
      `uiPreview=[${mainMenu}:ui.win.menu.MainMenu]`,
    'BaseUI.windowCandidatesReported=1',
    'MainMenu.typePtrs=1',
    'MainMenu.liveWindows=1',
    `best.realms=${realmList} len=6 ids=5 loads=5 score=76 path=menu=${mainMenu}` +
      `.slot84=${menuData}.virtual.quadrants=${menuQuadrant}.virtual.realms`,
    `001. orion-1 load=green obj=${addresses.realm0}`,
    `002. orion-2 load=yellow obj=${addresses.realm1}`,
    `003. orion-3 load=red obj=${addresses.realm2}`,
    `004. lyra_eu obj=${addresses.realm4}`,
    `005. lyra_us load=green obj=${addresses.realm5}`,
  ]);
});

test('debugMenuQuadrants attaches by its process name only when no Session is stored', async (t) => {
  const first = await gameFor(t, { flags: ['--empty'] });
  const second = await gameFor(t, { flags: ['--empty'] });
  const header = (name) => reader.debugMenuQuadrants(name)[0];

  assert.deepEqual(reader.debugMenuQuadrants('nobody.exe'), ['nobody.exe not running']);
  assert.equal(header(first.name), `pid=${first.pid}`);
  assert.equal(header(second.name), `pid=${first.pid}`);
  assert.equal(header(null), `pid=${first.pid}`);
  assert.throws(() => header(7), { code: 'StringExpected' });

  reader.detach();
  assert.equal(header(second.name), `pid=${second.pid}`);
});
