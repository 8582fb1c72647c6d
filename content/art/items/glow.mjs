// The glow behind a rare insight card: one figure, with a clip for each of its two colours.
import { at, circle, flat, path, repeat } from '../../../tools/art/ink.mjs';

const glows = { Cheng: '#ffb02e', Hong: '#ff4b3f' };
const size = 180;
const rayCount = 12;
const seconds = 2;

const rays = (colour) => at(size / 2, size / 2, [
  `<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="88"><stop offset=".1" stop-color="#fff3c4"/>
   <stop offset=".55" stop-color="${colour}" stop-opacity=".85"/><stop offset="1" stop-color="${colour}" stop-opacity="0"/></radialGradient>`,
  circle(0, 0, 88, 'url(#fade)', { ...flat, opacity: 0.45 }),
  repeat(rayCount, (index) => at(0, 0, path('M0 0L-13-88H13Z', 'url(#fade)', flat), 1, (index * 360) / rayCount)),
]);

// Turning by a whole number of rays makes the loop seamless.
const clip = (shown) => ({
  length: seconds,
  tracks: [
    ...Object.keys(glows).filter((name) => name !== shown).map((part) => ({ part, channel: 'opacity', keys: [[0, 0]] })),
    { part: shown, channel: 'opacity', keys: [[0, 0.75], [seconds / 2, 1], [seconds, 0.75]] },
    { part: shown, channel: 'rotation', linear: true, keys: [[0, 0], [seconds, (-2 * 360) / rayCount]] },
  ],
});

export const pictures = Object.entries(glows).map(([name, colour]) =>
  ({ name: `card_glow_${name}`, width: size, height: size, body: rays(colour) }));

export const figures = [{
  name: 'effect_book',
  size: [size, size],
  parts: Object.keys(glows).map((name) => ({ name, sprite: `card_glow_${name}`, x: 0, y: size / 2, pivot: [0.5, 0.5], opacity: 0 })),
  skins: {},
  clips: Object.fromEntries(Object.keys(glows).map((name) => [`Effect_Book_${name}`, clip(name)])),
}];
