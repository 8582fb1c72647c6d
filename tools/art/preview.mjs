// Usage: node tools/art/preview.mjs REGEX OUT.png [CELL]
// Draws a labelled contact sheet of the pictures whose name or source file matches, each at most CELL units large.
import { readFileSync } from 'node:fs';
import { relative } from 'node:path';
import { defaultContentFolder, loadCatalogue } from './catalogue.mjs';
import { flat, palette, rect, svgDocument, text } from './ink.mjs';
import { rasterize, renderAll } from './render.mjs';

const sheetWidth = 1800;
const gap = 12;
const labelSize = 13;

async function preview(pattern, outFile, cell = 600) {
  if (!outFile) throw new Error('usage: preview.mjs REGEX OUT.png [CELL]');
  const { pictures, faults } = await loadCatalogue();
  faults.forEach((fault) => console.error(fault));
  const wanted = new RegExp(pattern, 'i');
  const chosen = [...pictures.values()].filter(({ name, source }) =>
    wanted.test(name) || wanted.test(relative(defaultContentFolder, source)));
  if (chosen.length === 0) throw new Error(`no picture matches ${pattern}`);

  const rendered = await renderAll(chosen);
  const body = [];
  let [left, top, bottom] = [gap, gap, gap];
  for (const picture of chosen) {
    const scale = Math.min(1, cell / Math.max(picture.width, picture.height));
    const [width, height] = [picture.width * scale, picture.height * scale];
    const room = Math.max(width, picture.name.length * labelSize * 0.55);
    if (left + room > sheetWidth) [left, top] = [gap, bottom];
    const png = readFileSync(rendered.get(picture)).toString('base64');
    body.push(
      `<image x="${left + (room - width) / 2}" y="${top}" width="${width}" height="${height}" href="data:image/png;base64,${png}"/>`,
      text(left + room / 2, top + height + labelSize, picture.name, labelSize));
    left += room + gap;
    bottom = Math.max(bottom, top + height + 2 * labelSize + gap);
  }
  const ground = rect(0, 0, sheetWidth, bottom, palette.paper, 0, flat);
  await rasterize(svgDocument({ width: sheetWidth, height: bottom, body: [ground, body] }), sheetWidth, bottom, outFile);
  console.log(`${outFile}: ${chosen.length} pictures`);
}

preview(...process.argv.slice(2)).catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
