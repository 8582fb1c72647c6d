// Usage: node tools/art/poses.mjs FIGURES CLIPS OUT.png [FRAMES] [SKINS]
// Draws a strip of frames for each figure, clip and skin whose whole name matches the regular expressions.
import { readFileSync } from 'node:fs';
import { loadCatalogue } from './catalogue.mjs';
import { at, flat, palette, rect, svgDocument, text } from './ink.mjs';
import { rasterize, renderAll } from './render.mjs';
import { still } from './still.mjs';

const sheetWidth = 1900;
const widestFrame = 310;
const margin = 22;

const matching = (pattern, names) => names.filter((name) => new RegExp(`^(${pattern})$`, 'i').test(name));

async function poses(figurePattern, clipPattern, outFile, frameCount = 6, skinPattern = '') {
  if (!outFile) throw new Error('usage: poses.mjs FIGURES CLIPS OUT.png [FRAMES] [SKINS]');
  const { pictures, figures, faults } = await loadCatalogue();
  faults.forEach((fault) => console.error(fault));

  const used = new Map();
  const pictureOf = (sprite) => {
    const picture = pictures.get(sprite.toLowerCase());
    used.set(sprite, picture);
    return { ...picture, body: `<use href="#${sprite}"/>` };
  };
  const body = [];
  let [left, top, bottom] = [0, 0, 0];
  for (const figure of matching(figurePattern, [...figures.keys()]).map((key) => figures.get(key))) {
    const scale = Math.min(1, widestFrame / figure.size[0]);
    const [width, height] = figure.size.map((side) => side * scale + 2 * margin);
    const skins = matching(skinPattern, Object.keys(figure.skins ?? {}));
    for (const clip of matching(clipPattern, Object.keys(figure.clips))) {
      const { length, tracks } = figure.clips[clip];
      for (const skin of skins.length > 0 ? skins : ['']) {
        if (left + width * frameCount > sheetWidth) [left, top] = [0, bottom];
        body.push(text(left + width / 2, top + height - 8, `${skin || figure.name} ${clip}`, 12));
        for (let frame = 0; frame < frameCount; ++frame, left += width) {
          const time = (length * frame) / frameCount;
          body.push(at(left + width / 2, top + height - margin, still(figure, { tracks, time, skin }, pictureOf), scale));
        }
        bottom = Math.max(bottom, top + height);
      }
    }
  }
  if (body.length === 0) throw new Error('no figure has such a clip');

  const rendered = await renderAll([...used.values()]);
  const images = [...used].map(([sprite, picture]) => `<image id="${sprite}" width="${picture.width}" height="${picture.height}" ` +
    `href="data:image/png;base64,${readFileSync(rendered.get(picture)).toString('base64')}"/>`);
  const sheet = ['<defs>', images, '</defs>', rect(0, 0, sheetWidth, bottom, palette.card, 0, flat), body];
  await rasterize(svgDocument({ width: sheetWidth, height: bottom, body: sheet }), sheetWidth, bottom, outFile);
}

poses(...process.argv.slice(2)).catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
