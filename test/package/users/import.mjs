import assert from 'node:assert/strict';
import reader, * as named from 'voidharbor-reader';
import { attach } from 'voidharbor-reader';

// index.js spells the names out for ES modules; none may be missing there.
for (const name of Object.keys(reader)) assert.equal(named[name], reader[name], name);

console.log(attach('nobody.exe').message);
