// What the scripts share: paths, running a command, and installing what a fresh machine lacks.
'use strict';

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const root = path.join(__dirname, '..');
const inRoot = (...parts) => path.join(root, ...parts);

const debianPackages = {
  linux: ['g++', 'cmake', 'ninja-build', 'libfmt-dev'],
  windows: ['g++-mingw-w64-x86-64-posix', 'cmake', 'ninja-build', 'libfmt-dev'],
  sanitized: ['g++', 'cmake', 'ninja-build', 'libfmt-dev', 'libgtest-dev', 'libgmock-dev'],
  wine: ['wine', 'wine64'],
  format: ['clang-format-14'],
};

function fail(message) {
  console.error(message);
  process.exit(1);
}

/** Runs a command in the project's root, and ends the script if it fails. */
function run(command, args, options = {}) {
  const result = spawnSync(command, args, { cwd: root, stdio: 'inherit', ...options });
  if (result.status !== 0) fail(`Failed: ${command} ${args.join(' ')} ${result.error ?? ''}`);
  return result;
}

function isInstalled(debianPackage) {
  const query = spawnSync('dpkg-query', ['-W', '-f=${db:Status-Status}', debianPackage]);
  if (query.error) fail('Building needs Debian 12 (on Windows, in WSL).');
  return query.stdout.toString() === 'installed';
}

function installDebianPackages(purposes) {
  const wanted = new Set(purposes.flatMap((purpose) => debianPackages[purpose]));
  const missing = [...wanted].filter((name) => !isInstalled(name));
  if (missing.length === 0) return;

  const install = `apt-get update && apt-get install -y --no-install-recommends ${missing.join(' ')}`;
  if (process.getuid() !== 0) fail(`Some packages are missing. Run:\n  sudo sh -c '${install}'`);
  run('sh', ['-c', install], { env: { ...process.env, DEBIAN_FRONTEND: 'noninteractive' } });
}

function installNpmPackages() {
  const isCurrent = ([name, version]) => {
    const manifest = inRoot('node_modules', name, 'package.json');
    return fs.existsSync(manifest) && require(manifest).version === version;
  };
  const wanted = Object.entries(require('../package.json').devDependencies);
  if (!wanted.every(isCurrent)) run('npm', ['ci', '--include=dev']);
}

/** Installs whatever is missing for these keys of `debianPackages`. */
function install(...purposes) {
  installDebianPackages(purposes);
  installNpmPackages();
}

module.exports = { fail, inRoot, install, run };
