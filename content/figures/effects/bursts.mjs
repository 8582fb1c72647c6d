// Short effects that play "start" once and leave nothing behind.
import { inked, line, palette, path } from '../../../tools/art/ink.mjs';

const SIDE = 100;
const PUFF_COUNT = 7;

export const pictures = [
  { name: 'burst_puff', width: 84, height: 76, body: inked(
    path('M20 60Q4 58 7 42Q8 33 16 31Q14 14 30 13Q40 2 53 12Q71 11 70 29Q82 36 76 50Q73 60 62 60Q54 73 41 66Q28 72 20 60Z', palette.white, { strokeWidth: 2.5 }),
    line('M30 46Q26 32 40 30Q52 30 50 41Q47 47 41 43', palette.stone, 2.5)) },
  { name: 'burst_star', width: 100, height: 100, body: [
    path('M50 4L59 32L86 16L71 42L96 52L69 60L82 87L56 71L46 96L39 68L12 80L29 55L4 42L33 37L24 11L43 29Z', palette.brightGold),
    path('M50 30L55 44L69 48L57 55L56 70L46 59L32 61L40 49L35 36L46 41Z', palette.white, { stroke: 'none' })] },
];

const track = (part, channel, ...keys) => ({ part, channel, keys });
const swelling = (part, ...keys) => [track(part, 'scaleX', ...keys), track(part, 'scaleY', ...keys)];
const piece = (name, sprite, more) => ({ name, sprite, x: 0, y: SIDE / 2, pivot: [0.5, 0.5], opacity: 0, ...more });
const burst = (name, length, parts, tracks) => ({ name, size: [SIDE, SIDE], parts, clips: { start: { length, tracks, events: [] } } });

const ring = Array.from({ length: PUFF_COUNT }, (_, index) => `puff${index + 1}`);

function drifting(name, index) {
  const angle = (2 * Math.PI * index) / PUFF_COUNT;
  const [x, y] = [Math.cos(angle), Math.sin(angle)].map((share) => Math.round(share * 40));
  const gone = 0.6 + (index % 3) * 0.05;
  return [
    track(name, 'x', [0, 0], [0.16, x], [gone, x * 1.5]), track(name, 'y', [0, 0], [0.16, y], [gone, y * 1.3 + 16]),
    track(name, 'rotation', [0, 0], [gone, index % 2 ? 50 : -50]), track(name, 'opacity', [0, 1], [0.4, 1], [gone, 0]),
    ...swelling(name, [0, 0.3], [0.18, 1], [gone, 0.35]),
  ];
}

export const figures = [
  burst('Effect_Build', 0.7,
    [...ring.map((name, index) => piece(name, 'burst_puff', { scale: 0.75, rotation: index * 50 })), piece('core', 'burst_puff')],
    [...ring.flatMap(drifting), track('core', 'opacity', [0, 1], [0.25, 1], [0.45, 0]), ...swelling('core', [0, 0.4], [0.14, 1.25], [0.45, 0.6])]),
  burst('Effect_Hit', 0.3, [piece('star', 'burst_star')],
    [track('star', 'opacity', [0, 1], [0.16, 1], [0.3, 0]), track('star', 'rotation', [0, -12], [0.3, 10]), ...swelling('star', [0, 0.3], [0.08, 1.1], [0.3, 1.25])]),
];
