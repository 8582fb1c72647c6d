// The game's name as a figure: four characters are written one after another, then the seal is pressed.
import { at, flat, inked, line, outlinedText, palette, path, rect, rod, text } from '../../../tools/art/ink.mjs';
import { needles } from '../comic/scenery.mjs';

const { ink, paper, vermilion, wood, white } = palette;
const characters = { song: '松', feng: '风', wu: '武', guan: '馆', feng_traditional: '風', guan_traditional: '館' };

const character = (word) => inked(
  outlinedText(90, 90, word, 146, ink, white, 20), text(90, 90, word, 146, ink, { stroke: ink, strokeWidth: 4 }));

export const pictures = [
  ...Object.entries(characters).map(([name, word]) => ({ name: `title_${name}`, width: 180, height: 180, body: character(word) })),
  {
    name: 'title_sprig', width: 280, height: 130,
    body: inked(rod('M12 108Q70 104 110 78T220 62M96 86Q90 64 76 54', wood, 6),
      at(74, 52, needles('#437a60'), 0.85), at(214, 66, needles(), 0.95), at(148, 44, needles('#5c9a78'), 0.9)),
  },
  {
    name: 'title_gust', width: 520, height: 80,
    body: inked(path('M10 44Q200 14 420 42Q490 50 488 24Q484 8 466 16Q488-4 502 20Q510 66 420 58Q200 30 10 44Z', vermilion, flat),
      line('M110 58Q240 48 360 66', vermilion, 3)),
  },
  {
    name: 'title_seal', width: 76, height: 76,
    body: inked(rect(5, 5, 66, 66, vermilion, 8, flat), rect(11, 11, 54, 54, 'none', 4, { stroke: paper, strokeWidth: 2 }),
      text(38, 38, '武', 44, paper)),
  },
];

const part = (name, x, y, more) => ({ name, sprite: `title_${name}`, x, y, pivot: [0.5, 0.5], ...more });
const track = (partName, channel, keys) => ({ part: partName, channel, keys });
const written = ['song', 'feng', 'wu', 'guan'];

/** Fades a part in at `time` while it shrinks into place. */
const land = (name, time, seconds, fromScale) => [
  track(name, 'opacity', [[0, 0], [time, 0], [time + seconds / 2, 1]]),
  ...['scaleX', 'scaleY'].map((channel) => track(name, channel, [[0, fromScale], [time, fromScale], [time + seconds, 1]])),
];

export const figures = [{
  name: 'title_logo',
  size: [600, 360],
  parts: [
    part('sprig', -285, 250, { pivot: [0.04, 0.17] }), part('gust', -36, 50),
    ...written.map((name, index) => part(name, -213 + index * 142, index % 2 ? 160 : 172)),
    part('seal', 256, 52, { rotation: -6 }),
  ],
  skins: {
    jtbt: { feng: 'title_feng', guan: 'title_guan' },
    ftbt: { feng: 'title_feng_traditional', guan: 'title_guan_traditional' },
  },
  clips: {
    start: {
      length: 1.167,
      tracks: [
        ...written.flatMap((name, index) => land(name, 0.05 + index * 0.16, 0.26, 1.6)),
        ...land('sprig', 0.4, 0.45, 0.6), ...land('seal', 0.92, 0.22, 2.4),
        track('gust', 'opacity', [[0, 0], [0.55, 0], [0.9, 1]]), track('gust', 'x', [[0, -90], [0.55, -90], [0.95, 0]]),
      ],
    },
    idle: {
      length: 4,
      tracks: [
        track('sprig', 'rotation', [[0, 0], [1.4, 3], [3, -1], [4, 0]]), track('gust', 'x', [[0, 0], [2, 8], [4, 0]]),
        ...written.map((name, index) => track(name, 'y', [[0, 0], [1.2 + index * 0.45, 5], [4, 0]])),
      ],
    },
  },
}];
