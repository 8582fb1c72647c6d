// Landscape, buildings and props of the opening comic and the title screen. Whatever stands has its origin at its foot.
import {
  at, circle, darker, ellipse, flat, group, lighter, line, mirrored, palette, path, rect, repeat, rod, seeded, shadow, soft,
} from '../../../tools/art/ink.mjs';

const { ink, paper, vermilion, gold, jade, wood, darkWood, lightWood, roof, stone, straw, white } = palette;
export const earth = '#dccb9f';
export const grass = '#a9bd8a';
export const thin = { strokeWidth: 2 };

/** A rectangle that fades from one colour at its top to another at its bottom. */
export function wash(x, y, width, height, top, bottom) {
  const id = `wash${top.slice(1)}${bottom.slice(1)}`;
  return `<linearGradient id="${id}" x2="0" y2="1"><stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>` +
    rect(x, y, width, height, `url(#${id})`, 0, flat);
}

/** Peaks, each [x, height, half width], whose feet fade into mist at `base`. */
export function mountains(base, colour, mist, peaks) {
  const id = `range${colour.slice(1)}${mist.slice(1)}`;
  const peak = ([x, h, w]) => at(x, base, [
    path(`M${-w} 0C${-w * 0.7} ${-h * 0.2} ${-w * 0.66} ${-h * 0.62} ${-w * 0.42} ${-h * 0.62}` +
      `C${-w * 0.3} ${-h * 0.7} ${-w * 0.26} ${-h} 0 ${-h}C${w * 0.3} ${-h} ${w * 0.3} ${-h * 0.56} ${w * 0.5} ${-h * 0.46}` +
      `C${w * 0.72} ${-h * 0.42} ${w * 0.74} ${-h * 0.14} ${w} 0Z`, `url(#${id})`, flat),
    line(`M${w * 0.04} ${-h * 0.9}q${w * 0.12} ${h * 0.12} ${w * 0.06} ${h * 0.3}M${-w * 0.42} ${-h * 0.6}` +
      `q${w * 0.16} ${h * 0.06} ${w * 0.16} ${h * 0.22}`, darker(colour), 2, { opacity: 0.35 }),
  ]);
  return [
    `<linearGradient id="${id}" x2="0" y2="1"><stop offset=".25" stop-color="${colour}"/>
     <stop offset=".85" stop-color="${mist}"/><stop offset="1" stop-color="${mist}" stop-opacity="0"/></linearGradient>`,
    peaks.map(peak),
  ];
}

export const cloud = group([
  path('M-70 0q-22-2-16-16t28-8q2-24 30-22q18-22 44-2q30-6 34 20q30-6 34 12h26q12 8 0 16Z', white),
  line('M-28-46q-6 24 16 24q14-4 6-14M50-28q-18 4-14 16', '#cdbf9f', 2),
], { stroke: '#cdbf9f', ...thin });

export const sun = (radius, colour) =>
  [circle(0, 0, radius * 1.45, colour, { ...flat, opacity: 0.18 }), circle(0, 0, radius, colour, flat)];

export const birds = [[0, 0, 1], [34, -16, 0.8], [58, 8, 0.65]].map(([x, y, scale]) =>
  at(x, y, line('M-13-4q8-5 13 4q5-9 13-4', ink, 2.4), scale));

/** One cushion of pine needles. */
export const needles = (colour = jade) => [
  path('M-52 6q-10-16 12-21q6-17 28-14q16-11 32 1q22-1 24 15q18 6 8 19q-52 12-104 0Z', colour),
  [[-28, -2], [0, -10], [27, -1]].map(([x, y]) => at(x, y, line('M0 3l-8-6M0 3V-6M0 3l8-6', lighter(colour, 0.35), 1.6))),
];

export const pine = [
  rod('M6-96q-26-4-50-26M8-128q24-2 46-22', wood, 5),
  path('M-16 0q14-30 8-62q-4-30 8-56q6-24-8-62h10q20 36 13 66q-8 26-3 52q5 34 8 62Z', wood),
  line('M2-20q2-10 0-20M2-70q-1-10 2-18', darkWood, 2),
  at(-54, -124, needles('#437a60'), 0.85), at(58, -150, needles('#437a60'), 0.8), at(-22, -168, needles(), 0.8),
  at(8, -196, needles('#5c9a78'), 0.9),
];

export const farPine = (colour) => group([
  rect(-2, -14, 4, 14, darker(colour)), path('M-20-10L-8-28h-7L-5-44h-5L0-62L10-44H5L15-28H8L20-10Z', colour),
], flat);

export const rock = [
  path('M-40 0q-4-24 14-34l22-10q26 2 34 22q12 6 10 22Z', stone), line('M-4-44q-6 16 2 26l14 6', darker(stone), 2),
];

export const tuft = line('M0 0q-2-10-9-15M2 0V-18M4 0q3-9 10-13', '#6f8f56', 2.5);

export const weed = [
  path('M-8 0Q-14-30-40-44Q-10-40-3-14Q-6-52-16-74Q6-52 4-16Q14-48 38-58Q18-34 12-8Q26-24 44-22Q24-14 18 0Z', '#7fa05c', thin),
  line('M4-14Q8-60 20-84', '#5d7a42', 2), ellipse(23, -91, 4.5, 11, straw, { strokeWidth: 1.5, transform: 'rotate(22 23 -91)' }),
];

/** A tiled roof with upturned eaves; the origin is the middle of its lower edge. */
export function tiledRoof(half, height) {
  const ridge = half * 0.62;
  const ribs = Math.round(half / 9);
  const rib = (index) => {
    const share = (2 * (index + 0.5)) / ribs - 1;
    return line(`M${share * ridge} ${-height}Q${share * ridge * 1.08} ${-height * 0.4} ${share * half * 0.86} -3`, darker(roof), 2);
  };
  return [
    path(`M${-ridge} ${-height}Q${-ridge - 10} ${-height * 0.3} ${-half} ${-height * 0.36}Q${-half + 6} 0 ${-half * 0.8} 0` +
      `H${half * 0.8}Q${half - 6} 0 ${half} ${-height * 0.36}Q${ridge + 10} ${-height * 0.3} ${ridge} ${-height}Z`, roof),
    repeat(ribs, rib), rod(`M${-ridge - 12} ${-height - 10}q4 10 16 10H${ridge - 4}q12 0 16-10`, darker(roof, 0.15), 5),
  ];
}

export const house = [
  rect(-46, -46, 92, 46, paper), rect(-10, -30, 20, 30, wood, 0, thin), rect(-36, -32, 16, 14, straw, 0, thin),
  rect(20, -32, 16, 14, straw, 0, thin), at(0, -42, tiledRoof(66, 32)),
];

export const wall = (left, right) => [
  rect(left, -130, right - left, 130, paper), rect(left, -26, right - left, 26, '#b3ae9c'),
  rect(left, -152, right - left, 26, roof),
  repeat(Math.ceil((right - left) / 20), (index) =>
    line(`M${left + 10 + index * 20} -150v20`, darker(roof), 2) + circle(left + 10 + index * 20, -126, 6, lighter(roof, 0.2), thin)),
];

export const lantern = [
  soft(circle(0, 40, 32, '#ffcf6a', { ...flat, opacity: 0.6 })), line('M0 0V16M0 64V84', ink, 2), line('M0 72V88', vermilion, 5),
  ellipse(0, 40, 22, 23, '#d2543a'), ellipse(0, 40, 10, 23, 'none', { stroke: '#8f2c1e', strokeWidth: 1.5 }),
  rect(-10, 13, 20, 7, gold, 2, thin), rect(-10, 60, 20, 7, gold, 2, thin),
];

/** The hall's plaque bears a pine between two gusts, which reads alike in every language. Its origin is its middle. */
export const plaque = [
  rect(-78, -26, 156, 52, '#2f2622', 4), rect(-72, -20, 144, 40, 'none', 2, { stroke: gold, ...thin }),
  line('M-2 15q5-9 1-22M0 6l-9-3M1 2l9-2', gold, 3),
  [[-11, 3], [11, 0], [-1, -8]].map(([x, y]) => at(x, y, path('M-10 1q0-6 5-5q5-6 10 0q5-1 5 5Z', gold, flat))),
  [1, -1].map((side) => line('M24 3H52q10-1 9-9q-3-7-11-2M30 10H60', gold, 2.5, { transform: `scale(${side} 1)` })),
];

/** The hall gate, without its plaque, which hangs at y = -196. */
export function gate({ open, red = vermilion }) {
  const studs = repeat(9, (index) => circle(-62 + (index % 3) * 17, -136 + Math.floor(index / 3) * 46, 2.6, gold, flat));
  const shutLeaf = [rect(-78, -166, 78, 152, darker(red, 0.12)), studs, circle(-13, -84, 7, 'none', { stroke: gold })];
  const openLeaf = [path('M-78-166l30 12V-30L-78-14Z', darker(red, 0.2)), circle(-56, -88, 3, gold, flat)];
  const half = [open ? openLeaf : shutLeaf, rect(-104, -226, 26, 212, red), rect(-109, -30, 36, 18, stone, 4)];
  return [
    open && [wash(-78, -170, 156, 158, '#fff3c4', '#f6d98e'), rect(-78, -56, 156, 42, '#e6c88c', 0, flat),
      group(at(0, -56, house, 0.85), { opacity: 0.55 })],
    rect(-100, -230, 200, 64, darkWood), half, mirrored(half),
    rect(-122, -14, 244, 14, '#bdb8a6', 2), rect(-140, 0, 280, 15, '#c9c3b0', 2),
    rect(-128, -238, 256, 14, palette.indigo), at(0, -232, tiledRoof(176, 72)),
  ];
}

/** Flagstones that grow towards the viewer. */
export function paving(left, top, width, height) {
  const joints = [];
  for (let y = top, depth = 22, row = 0; y < top + height; y += depth, depth *= 1.22, row++) {
    joints.push(`M${left} ${y}h${width}`);
    for (let x = left + ((row * 0.45) % 1) * depth * 2.6; x < left + width; x += depth * 2.6) joints.push(`M${x} ${y}v${depth}`);
  }
  return [rect(left, top, width, height, earth, 0, flat), line(joints.join(''), '#c3b083', 2)];
}

export const dummy = [
  shadow(0, -2, 52), rect(-35, -18, 70, 18, stone, 5), rect(-17, -144, 34, 132, lightWood, 12),
  rect(-51, -112, 40, 10, wood, 5), rect(11, -112, 40, 10, wood, 5), rect(11, -78, 34, 10, wood, 5),
  rod('M-15-52l-22 8v20', wood, 4), rect(-19, -132, 38, 12, vermilion, 3), rect(-19, -64, 38, 8, straw, 3),
];

export const cobweb = line('M0 0L70 4M0 0L58 34M0 0L32 58M0 0L4 70M24 1q-7 5-4 11q-8 1-9 8q-6-2-10 4' +
  'M44 2q-12 9-7 20q-14 2-17 15q-10-4-18 7M62 3q-16 13-10 27q-19 3-23 22q-15-5-26 10', white, 1.4, { opacity: 0.9 });

export const leaf = (colour) => path('M-9 0Q0-8 10 0Q0 7-9 0Z', colour, { strokeWidth: 1.5 });

/** Strews `count` copies of markup over a rectangle, the nearer ones in front. */
export function strew(markup, count, [x, y, width, height], seed, scale = 1, turn = 0) {
  const random = seeded(seed);
  return repeat(count, (index) => at(
    Math.round(x + random() * width), Math.round(y + (index / count) * height), markup,
    (scale * (0.75 + random() * 0.5)).toFixed(2), Math.round((random() - 0.5) * turn)));
}
