// Writes the word lists of @zxcvbn-ts/language-pl as plain files, one word a line.
const fs = require("fs");
const path = require("path");
const d = require(path.join(__dirname, "node_modules/@zxcvbn-ts/language-pl")).dictionary;
const out = process.argv[2];
fs.writeFileSync(path.join(out, "common.txt"), d.commonWords.join("\n") + "\n");
const names = [].concat(d.femaleFirstnames, d.maleFirstnames, d.femaleLastnames, d.maleLastnames);
fs.writeFileSync(path.join(out, "names.txt"), names.join("\n") + "\n");
