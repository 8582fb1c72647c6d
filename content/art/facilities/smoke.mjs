// The puff in which a facility appears: clouds that burst from the middle, and a few sparks.
import { circle, inked, palette } from '../../../tools/art/ink.mjs';

const CLOUDS = 7;
const SPARKS = 5;
const LENGTH = 0.9;

const lobes = [[38, 66, 28], [62, 42, 32], [88, 64, 26], [62, 76, 28]];
const cloud = [
  inked(lobes.map(([x, y, r]) => circle(x, y, r, '#fffaf0')).join('')),
  ...lobes.map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r - 3}" fill="#fffaf0"/>`),
  `<path d="M44 72c-10-14 4-30 18-24 12 5 8 22-3 20-6-1-6-9-1-10" fill="none" stroke="#cdbb98" stroke-width="4" stroke-linecap="round"/>`,
];
const spark = `<path d="M24 2q3 19 22 22-19 3-22 22-3-19-22-22 19-3 22-22z" fill="${palette.gold}" stroke="${palette.ink}" stroke-width="2.5" stroke-linejoin="round"/>`;

export const pictures = [
  { name: 'smoke_cloud', width: 120, height: 110, body: cloud },
  { name: 'smoke_spark', width: 48, height: 48, body: spark },
];

const ring = (prefix, count, sprite, scale, reach, turn) =>
  Array.from({ length: count }, (_, i) => {
    const angle = turn + (2 * Math.PI * i) / count;
    return { name: prefix + i, sprite, scale, dx: Math.cos(angle) * reach, dy: Math.sin(angle) * reach };
  });
const pieces = [
  ...ring('cloud', CLOUDS, 'smoke_cloud', 0.42, 50, 0.3),
  { name: 'core', sprite: 'smoke_cloud', scale: 0.6, dx: 0, dy: 14 },
  ...ring('spark', SPARKS, 'smoke_spark', 0.36, 62, 1.2),
];

const burst = ({ name: part, dx, dy }) => {
  const end = part === 'core' ? LENGTH * 0.6 : LENGTH;
  const swell = [[0, 0.8], [0.15, 1.15], [end, 0.3]];
  return [
    { part, channel: 'x', keys: [[0, dx * 0.4], [0.2, dx * 0.7], [end, dx]], linear: true },
    { part, channel: 'y', keys: [[0, dy * 0.4], [0.2, dy * 0.7], [end, dy + 8]], linear: true },
    { part, channel: 'scaleX', keys: swell },
    { part, channel: 'scaleY', keys: swell },
    { part, channel: 'opacity', keys: [[0, 1], [end * 0.6, 1], [end, 0]] },
  ];
};

export const figures = [
  {
    name: 'build_smoke',
    size: [100, 100],
    parts: pieces.map(({ name, sprite, scale }) => ({ name, sprite, scale, x: 0, y: 50, pivot: [0.5, 0.5] })),
    skins: {},
    clips: { puff: { length: LENGTH, tracks: pieces.flatMap(burst) } },
  },
];
