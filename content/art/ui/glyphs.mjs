// Dark-wood glyphs for round buttons. Each line gives the sprite glyph_NAME its Game Icons glyph.
import { glyph } from '../../../tools/art/ink.mjs';

const glyphs = {
  bag: 'swap-bag',
  book: 'open-book',
  build: 'pagoda',
  chase: 'sprint',
  clock: 'sands-of-time',
  disciples: 'kimono',
  help: 'help',
  home: 'house',
  letter: 'envelope',
  master: 'meditation',
  notice: 'wooden-sign',
  pass: 'tied-scroll',
  refresh: 'cycle',
  settings: 'cog',
  swords: 'crossed-swords',
  todo: 'checklist',
  tools: 'hammer-nails',
  trash: 'trash-can',
};

export const pictures = Object.entries(glyphs).map(([name, icon]) => ({
  name: `glyph_${name}`, width: 72, height: 72, body: glyph(icon, 36, 36, 68),
}));
