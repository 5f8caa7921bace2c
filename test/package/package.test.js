// The package as a user gets it: packed, then installed in an empty folder.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { inRoot } = require('../../scripts/tools');
const { runWindowsNode } = require('../../scripts/wine');

const project = fs.mkdtempSync(path.join(os.tmpdir(), 'voidharbor-'));
const installed = path.join(project, 'node_modules/voidharbor-reader');
const linuxBinary = 'prebuilds/linux-x64/voidharbor_reader.node';
const windowsBinary = 'prebuilds/win32-x64/voidharbor_reader.node';

const outputOf = (command, args, cwd = project) =>
  execFileSync(command, args, { cwd, encoding: 'utf8', stdio: 'pipe', maxBuffer: Infinity });
const captures = (text, pattern) => Array.from(text.matchAll(pattern), (match) => match[1]);
const dumpWindowsBinary = (option) =>
  outputOf('x86_64-w64-mingw32-objdump', [option, windowsBinary], installed);

let packed;

before(() => {
  [packed] = JSON.parse(outputOf('npm', ['pack', '--json', '--ignore-scripts', inRoot()]));
  fs.writeFileSync(path.join(project, 'package.json'), '{}');
  outputOf('npm', ['install', '--offline', '--no-audit', packed.filename]);
  fs.cpSync(path.join(__dirname, 'users'), project, { recursive: true });
});

after(() => fs.rmSync(project, { recursive: true }));

test('the package holds the two binaries, the loader, the types and the README', () => {
  assert.deepEqual(packed.files.map((file) => file.path).sort(), [
    'README.md',
    'index.d.ts',
    'index.js',
    'package.json',
    linuxBinary,
    windowsBinary,
  ]);
});

test('installing it runs no script and brings no other package', () => {
  const { packages } = require(path.join(project, 'package-lock.json'));
  assert.deepEqual(Object.keys(packages), ['', 'node_modules/voidharbor-reader']);
  assert.deepEqual(
    Object.keys(packages['node_modules/voidharbor-reader']).filter((key) =>
      /script|dependencies/i.test(key),
    ),
    [],
  );
});

for (const user of ['require.cjs', 'import.mjs']) {
  test(`${user} loads it by name on Linux`, () => {
    assert.equal(outputOf(process.execPath, [user]), 'nobody.exe not running\n');
  });

  test(`${user} loads it by name under Wine`, () => {
    const { status, output } = runWindowsNode([user], project);
    assert.deepEqual({ status, output }, { status: 0, output: 'nobody.exe not running\n' });
  });
}

test('without a binary, the error names the platform and the remedy', () => {
  const loadOn = (platform, arch) => () =>
    outputOf(process.execPath, [
      '-e',
      `Object.defineProperties(process, { platform: { value: '${platform}' }, arch: { value: '${arch}' } });
       require('./index.js');`,
    ]);
  // The loader alone, with no prebuilds beside it.
  fs.copyFileSync(path.join(installed, 'index.js'), path.join(project, 'index.js'));

  assert.throws(loadOn('darwin', 'arm64'), /no binary for darwin-arm64\. Use .* for win32-x64/);
  assert.throws(loadOn('win32', 'x64'), /no binary for win32-x64\. Reinstall .*npm run build/);
});

test('both binaries are stripped', () => {
  assert.match(outputOf('objdump', ['--syms', linuxBinary], installed), /no symbols/);
  assert.match(dumpWindowsBinary('--syms'), /no symbols/);
});

test('both binaries export the module entry alone', () => {
  const symbols = outputOf('nm', ['--dynamic', '--defined-only', '-j', linuxBinary], installed);
  assert.equal(symbols, 'napi_register_module_v1\n');

  const names = captures(dumpWindowsBinary('--private-headers'), /^\t\[ *\d+\] (\S+)$/gm);
  assert.deepEqual(names, ['napi_register_module_v1']);
});

test('the Windows binary imports from the system alone, and nothing that changes a process', () => {
  const headers = dumpWindowsBinary('--private-headers');
  assert.deepEqual(captures(headers, /DLL Name: (\S+)/g).sort(), [
    'ADVAPI32.dll',
    'KERNEL32.dll',
    'SHELL32.dll',
    'msvcrt.dll',
  ]);

  // Whatever concerns processes, threads or their memory must be a getter, or one of these.
  const imports = captures(headers, /^\t[0-9a-f]+\t +\d+ +(\w+)$/gm);
  const suspect = /^(?!Get).*(Process|Thread|Virtual.*Ex|APC|Hook|Duplicate)|^(Nt|Zw)/;
  assert.deepEqual(imports.filter((name) => suspect.test(name)).sort(), [
    'OpenProcess',
    'OpenProcessToken',
    'OpenThread',
    'Process32FirstW',
    'Process32NextW',
    'ReadProcessMemory',
    'VirtualQueryEx',
  ]);
});
