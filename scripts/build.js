// npm run build: the add-on for Windows and for Linux, into prebuilds/.
'use strict';

const fs = require('node:fs');
const { inRoot, install, run } = require('./tools');

const addOn = 'voidharbor_reader.node';
const prebuildFolders = { linux: 'linux-x64', windows: 'win32-x64' };

/** Builds a CMake preset, by default every target of it. */
function build(preset, targets = ['all']) {
  install(preset);
  if (!fs.existsSync(inRoot('build', preset, 'build.ninja'))) run('cmake', ['--preset', preset]);
  run('cmake', ['--build', inRoot('build', preset), '--target', ...targets]);

  if (preset in prebuildFolders) {
    const folder = inRoot('prebuilds', prebuildFolders[preset]);
    // Removed first: a process that has the old binary loaded keeps it intact.
    fs.rmSync(folder, { recursive: true, force: true });
    fs.cpSync(inRoot('build', preset, addOn), `${folder}/${addOn}`);
  }
}

if (require.main === module) {
  install('linux', 'windows');
  build('linux', ['voidharbor_reader']);
  build('windows', ['voidharbor_reader']);
}

module.exports = { build };
