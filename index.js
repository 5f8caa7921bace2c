'use strict';

const { existsSync } = require('node:fs');
const path = require('node:path');

const platform = `${process.platform}-${process.arch}`;
const binary = path.join(__dirname, 'prebuilds', platform, 'voidharbor_reader.node');

if (!existsSync(binary)) {
  const remedy = ['win32-x64', 'linux-x64'].includes(platform)
    ? 'Reinstall the package or, in a checkout, run "npm run build".'
    : 'Use a Node.js or Electron for win32-x64.';
  throw new Error(`voidharbor-reader has no binary for ${platform}. ${remedy}`);
}

module.exports = require(binary);

// Never runs. Node.js learns the names that an ES module may import from reading this text.
0 &&
  (module.exports = {
    attach,
    detach,
    isAdmin,
    scanLocation,
    scanSnapshot,
    scanLifecycle,
    verifyOffsets,
    debugFindBases,
    debugGameClock,
    scanMarketplace,
    debugBaseOwners,
    probeMarketplace,
    debugMarketAnchors,
    debugMenuQuadrants,
    debugMarketSnapshot,
    debugAllPlanetBases,
    debugTradeNexusOrders,
    debugTradeNexusFullScan,
    debugCurrentPlanetResources,
    debugPlanetInstancesByName,
    debugPlanetResourcesByName,
    debugCurrentPlanetResourceNodes,
    debugGalaxyResourceNodeAvailability,
    debugPlanetResourcePlacementsByName,
  });
