// npm test: installs what is missing, builds, and runs every test.
// npm test -- <stage>...: only these stages.
'use strict';

const fs = require('node:fs');
const { build } = require('./build');
const { format } = require('./format');
const { fail, inRoot, install, run } = require('./tools');
const { runWindowsNode } = require('./wine');

/** The arguments with which Node.js runs the tests of a folder, one file at a time. */
function testsIn(folder) {
  const files = fs.readdirSync(inRoot(folder)).filter((file) => file.endsWith('.test.js'));
  return [
    '--test',
    '--test-concurrency=1',
    '--test-timeout=1200000',
    ...files.map((file) => `${folder}/${file}`),
  ];
}

const stages = {
  format() {
    format({ checkOnly: true });
  },
  unit() {
    build('sanitized');
    run(inRoot('build/sanitized/test/unit_tests'), ['--gtest_brief=1']);
  },
  linux() {
    build('linux');
    run(process.execPath, testsIn('test/js'));
  },
  windows() {
    build('windows');
    const { status, output } = runWindowsNode(testsIn('test/js'));
    process.stdout.write(output);
    if (status !== 0 || !/^# pass [1-9]/m.test(output)) fail('The tests failed under Wine.');
  },
  package() {
    build('linux');
    build('windows', ['voidharbor_reader']);
    run(process.execPath, testsIn('test/package'));
  },
};

const chosen = process.argv.slice(2);
if (!chosen.every((name) => name in stages)) fail(`The stages: ${Object.keys(stages).join(' ')}`);
if (chosen.length === 0) install('format', 'sanitized', 'linux', 'windows', 'wine');

for (const name of chosen.length > 0 ? chosen : Object.keys(stages)) {
  console.log(`\n=== ${name} ===`);
  stages[name]();
}
