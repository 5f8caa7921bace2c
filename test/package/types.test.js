// Holds index.d.ts against real results, both ways, so that the two cannot drift apart.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const ts = require('typescript');
const { inRoot } = require('../../scripts/tools');
const { attachedGameFor, leastArguments, reader } = require('../js/support');

const usageFile = inRoot('usage.ts');

/** A TypeScript file that makes each call as it was made, and gives its result the declared type. */
async function recordUsage(game) {
  const lines = ["import * as reader from './index';"];
  const record = (name, ...args) => {
    const result = JSON.stringify(reader[name](...args));
    lines.push(`reader.${name}(${args.map((arg) => JSON.stringify(arg) ?? '() => {}')});`);
    lines.push(`(${result}) satisfies ReturnType<typeof reader.${name}>;`);
  };

  record('scanSnapshot', game.options, (progress) => {
    lines.push(`(${JSON.stringify(progress)}) satisfies reader.ScanProgress;`);
  });
  for (const event of ['fly', 'enter-instance', 'open-market']) {
    await game.play(event);
    record('scanLocation', game.options);
  }
  for (const name of Object.keys(reader)) {
    if (/^(debug|verify|isAdmin)|Marketplace$/.test(name)) record(name, ...leastArguments(name));
  }
  for (const event of ['quit-to-menu', 'join-another-server']) {
    await game.play(event);
    record('scanSnapshot', game.options);
    record('scanLifecycle', game.options);
  }
  record('attach', game.name);
  record('detach');
  return lines.join('\n');
}

function compile(usage) {
  const options = {
    strict: true,
    exactOptionalPropertyTypes: true,
    types: [],
    lib: ['lib.es5.d.ts'],
  };
  const host = ts.createCompilerHost(options);
  host.readFile = (file) => (file === usageFile ? usage : ts.sys.readFile(file));
  return ts.createProgram([usageFile], options, host);
}

function nodesOf(node, isWanted, found = []) {
  if (isWanted(node)) found.push(node);
  node.forEachChild((child) => void nodesOf(child, isWanted, found));
  return found;
}

/** The declared keys that no object of the usage file has. */
function unseenKeys(program, declarations) {
  const checker = program.getTypeChecker();
  const seen = new Set(
    nodesOf(program.getSourceFile(usageFile), ts.isPropertyAssignment).map(
      ({ parent, name }) =>
        checker.getContextualType(parent).getNonNullableType().getProperty(name.text)
          .valueDeclaration,
    ),
  );
  return nodesOf(declarations, ts.isPropertySignature)
    .filter((key) => !seen.has(key))
    .map((key) => `${key.parent.name.text}.${key.name.text}`);
}

test('index.d.ts declares the functions and keys that there are, and no others', async (t) => {
  const program = compile(await recordUsage(await attachedGameFor(t)));
  const declarations = program.getSourceFile(inRoot('index.d.ts'));

  const errors = ts.getPreEmitDiagnostics(program);
  assert.deepEqual(
    errors.map(({ messageText }) => ts.flattenDiagnosticMessageText(messageText, ' ')),
    [],
  );
  assert.deepEqual(unseenKeys(program, declarations), []);

  const functions = nodesOf(declarations, ts.isFunctionDeclaration).map(({ name }) => name.text);
  assert.deepEqual(functions.sort(), Object.keys(reader).sort());
});
