'use strict';

const assert = require('node:assert/strict');
const reader = require('voidharbor-reader');

const binary = `voidharbor-reader/prebuilds/${process.platform}-x64/voidharbor_reader.node`;
assert.equal(reader, require(binary));

console.log(reader.attach('nobody.exe').message);
