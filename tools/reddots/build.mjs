// Turns the outline of the red-dot tree into the asset that the game reads: node build.mjs OUTLINE FOLDER
import fs from 'node:fs';
import path from 'node:path';

const [outline, folder] = process.argv.slice(2);
const LINE = /^((?: {2})*)(\d+) \w+( condition)?( each)?(?: todo=(\d+))?$/;

const root = {Child: [], Index: -1, MultIndex: -1, Path: []};
const tree = {RedPointTree: root, AllPoint: [], UnderPoint: [], Search: {}};
const multiNodes = new Set();
const ancestors = [root];

function fail(where, why) {
  console.error(`${outline}:${where}: ${why}`);
  process.exit(1);
}

fs.readFileSync(outline, 'utf8').split('\n').forEach((line, number) => {
  if (!line || line.startsWith('#')) return;
  const [, indent, step, condition, each, todo] = LINE.exec(line) ?? fail(number + 1, 'not a node');
  ancestors.splice(indent.length / 2 + 1);
  const parent = ancestors[indent.length / 2] ?? fail(number + 1, 'indented too far');
  if (multiNodes.has(parent) && parent.Child.length) fail(number + 1, 'a node marked "each" has one child');

  const steps = [...parent.Path, Number(step)];
  const text = JSON.stringify(steps);
  if (text in tree.Search) fail(number + 1, `${text} exists already`);
  const node = {
    Child: [],
    ParentIndex: parent.Index,
    Value: Number(step),
    Under: Boolean(condition),
    Index: tree.AllPoint.length,
    ExcelID: todo ?? '',
    MultIndex: multiNodes.has(parent) ? parent.Index : parent.MultIndex,
    Path: steps,
  };
  if (each) multiNodes.add(node);
  if (condition) tree.UnderPoint.push(text);
  tree.Search[text] = node.Index;
  tree.AllPoint.push(node);
  parent.Child.push(node);
  ancestors.push(node);
});

fs.mkdirSync(path.join(folder, 'data'), {recursive: true});
fs.writeFileSync(path.join(folder, 'data/redpointmanager.json'), JSON.stringify({RedPoints: JSON.stringify(tree)}));
