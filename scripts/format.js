// npm run format: formats the C++ and the JavaScript.
'use strict';

const fs = require('node:fs');
const { inRoot, install, run } = require('./tools');

function format({ checkOnly }) {
  install('format');
  const cppFiles = ['src', 'test', 'bench'].flatMap((folder) =>
    fs
      .readdirSync(inRoot(folder), { recursive: true })
      .filter((file) => /\.(cpp|h)$/.test(file))
      .map((file) => `${folder}/${file}`),
  );
  run('clang-format-14', [...(checkOnly ? ['--dry-run', '--Werror'] : ['-i']), ...cppFiles]);
  run(inRoot('node_modules/.bin/prettier'), [
    checkOnly ? '--check' : '--write',
    '--log-level=warn',
    '**/*.{js,cjs,mjs,ts}',
  ]);
}

if (require.main === module) format({ checkOnly: false });

module.exports = { format };
