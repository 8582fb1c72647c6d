// Usage: node tools/art/build.mjs OUT [CONTENT [CONVERTER ARGS...]]
// Writes OUT/sprites/*.png, OUT/sprites/index.tsv and OUT/figures/*.json from the content folder. With a converter,
// a program that turns lines of simplified Chinese into traditional, lettered pictures get their traditional twins.
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { loadCatalogue } from './catalogue.mjs';
import { programConverter, traditionalTwins } from './lettering.mjs';
import { renderAll } from './render.mjs';

/** Makes a folder hold exactly these files, and leaves alone those that are already right. */
function fillFolder(folder, files) {
  mkdirSync(folder, { recursive: true });
  for (const name of readdirSync(folder)) {
    if (!files.has(name)) rmSync(join(folder, name));
  }
  for (const [name, bytes] of files) {
    const file = join(folder, name);
    if (!existsSync(file) || !readFileSync(file).equals(bytes)) writeFileSync(file, bytes);
  }
}

async function build(outFolder, contentFolder, converter, ...converterArgs) {
  if (!outFolder) throw new Error('usage: build.mjs OUT [CONTENT]');
  const { pictures, figures, faults } = await loadCatalogue(contentFolder && resolve(contentFolder));
  if (faults.length > 0) throw new Error(faults.join('\n'));
  if (converter) {
    for (const twin of traditionalTwins(pictures, programConverter(converter, converterArgs))) {
      if (pictures.has(twin.name.toLowerCase())) throw new Error(`${twin.source}: "${twin.name}" is taken`);
      pictures.set(twin.name.toLowerCase(), twin);
    }
  }

  const rendered = await renderAll(pictures);
  const sprites = new Map();
  let index = '';
  for (const [name, picture] of pictures) {
    sprites.set(`${name}.png`, readFileSync(rendered.get(picture)));
    index += `${[name, picture.width, picture.height, ...picture.slice].join('\t')}\n`;
  }
  fillFolder(join(outFolder, 'sprites'), sprites.set('index.tsv', Buffer.from(index)));

  const figureFile = ([key, { name, size, parts = [], skins = {}, clips = {} }]) =>
    [`${key}.json`, Buffer.from(JSON.stringify({ name, size, parts, skins, clips }))];
  fillFolder(join(outFolder, 'figures'), new Map([...figures].map(figureFile)));
}

build(...process.argv.slice(2)).catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
