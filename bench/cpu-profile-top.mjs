// Sums up a V8 CPU profile (.cpuprofile, as `node --cpu-prof` writes it): the functions with the
// most samples of their own, and the source files with the most samples in all, each as a share
// of the profile's samples.
//
//   node bench/cpu-profile-top.mjs PROFILE [rows = 25]
import fs from 'node:fs';

const [file, rowsText] = process.argv.slice(2);
const rows = Number(rowsText ?? 25);
const profile = JSON.parse(fs.readFileSync(file, 'utf8'));
const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
const own = new Map();
for (const id of profile.samples) own.set(id, (own.get(id) ?? 0) + 1);
const total = profile.samples.length;

const byFunction = new Map();
const byFile = new Map();
for (const [id, count] of own) {
  const { functionName, url, lineNumber } = nodes.get(id).callFrame;
  const where = url ? url.replace(/^file:\/\//, '').split('/').slice(-2).join('/') : '';
  const name = `${functionName || '(anonymous)'} ${where}${where ? `:${lineNumber + 1}` : ''}`;
  byFunction.set(name, (byFunction.get(name) ?? 0) + count);
  byFile.set(where || functionName, (byFile.get(where || functionName) ?? 0) + count);
}
const print = (title, map) => {
  console.log(`-- ${title}`);
  for (const [name, count] of [...map].sort((a, b) => b[1] - a[1]).slice(0, rows)) {
    console.log(`   ${(100 * count / total).toFixed(1).padStart(5)} %  ${name}`);
  }
};
console.log(`== ${file}: ${total} samples over ${((profile.endTime - profile.startTime) / 1e6).toFixed(1)} s`);
print('own samples by function', byFunction);
print('own samples by file', byFile);
