// The people of the opening comic, posed for each frame. A person is 150 units tall, with the origin between the feet.
import { at, circle, darker, ellipse, flat, line, palette, path, rect, repeat, rod, shadow } from '../../../tools/art/ink.mjs';
import { thin } from './scenery.mjs';

const { ink, paper, skin, hair, blush, jade, indigo, vermilion, gold, straw, wood, white } = palette;

const eyes = (radius = 4) => [-9, 13].map((x) => ellipse(x, 6, radius * 0.75, radius, hair, flat) + circle(x + 1, 4.5, 1, white, flat));
const smilingEyes = line('M-14 7q5-7 10 0M8 7q5-7 10 0', ink, 2.2);
const openMouth = path('M-3 15h11q-1 8-5.5 8t-5.5-8Z', '#a8402f', { strokeWidth: 1.6 });
const faces = {
  calm: [eyes(), line('M-2 16q4 3 8 0', ink, 2)],
  glad: [smilingEyes, openMouth],
  amazed: [
    [-9, 13].map((x) => circle(x, 6, 6, white, { strokeWidth: 1.6 }) + circle(x + 1, 6, 2, hair, flat)),
    ellipse(2, 19, 3.5, 4.5, '#a8402f', { strokeWidth: 1.6 }),
  ],
  glum: [line('M-14 5h10M8 5h10M-3 19q2.5-3 5 0t5 0', ink, 2), [-9, 13].map((x) => circle(x, 7.5, 2.2, hair, flat))],
  resolute: [eyes(3.6), line('M-15-2l10 3M19-2l-10 3', ink, 2.2), openMouth],
  serene: smilingEyes,
};

const face = (mood) => [
  ellipse(0, 0, 29, 27, skin), [-18, 21].map((x) => ellipse(x, 14, 5, 3, blush, flat)), faces[mood],
];
const fringe = path('M-29 2q-3-32 29-32t29 32q-16-6-26-19q-12 15-32 19Z', hair);

export const youngHead = (mood, band = jade) => [circle(0, -38, 10, hair), face(mood), fringe, rect(-9, -34, 18, 6, band, 2, thin)];
export const girlHead = (mood) => [circle(-22, -26, 11, hair), circle(22, -26, 11, hair), face(mood), fringe];

const oldHead = (colour, beardLength, extra) => [
  circle(0, -34, 9, colour), line('M-16-38l32 5', wood, 3), face('serene'),
  path('M-29 4q-3-33 29-33t29 33q-5-20-29-22q-24 2-29 22Z', colour, { strokeWidth: 2.5 }),
  path(`M-8 18Q-13 ${beardLength - 16} 3 ${beardLength}Q16 ${beardLength - 18} 12 18Z`, colour, thin),
  line(`M-1 26l1 ${beardLength - 40}M6 26l-1 ${beardLength - 38}`, darker(colour), 1.2),
  path('M2 13q-12-1-18 10q12 1 18-6q6 7 18 6q-6-11-18-10Z', colour, { strokeWidth: 1.6 }),
  path('M-4-5q-12-5-18 7q9-4 18-3ZM8-5q12-5 18 7q-9-4-18-3Z', colour, { strokeWidth: 1.2 }), extra,
];
export const grandfatherHead = oldHead(white, 58, circle(2, 11, 4.5, '#dd6650', { strokeWidth: 1.5 }));
export const stewardHead = oldHead('#d2cec4', 50);

const stances = { stand: [[-9, -5, 0], [9, -5, 0]], walk: [[-19, -7, 22], [17, -5, -12]], run: [[-34, -24, 75], [27, -13, -35]] };

/**
 * Each arm is [elbow x, elbow y, hand x, hand y]. `behind` is drawn under the body, `worn` on the robe,
 * `held` between the sleeves and the hands.
 */
export function person({
  robe, head, arms = [[-26, -58, -27, -42], [26, -58, 27, -42]], stance = 'stand', lean = 0, nod = 0, rolledSleeves,
  behind, worn, held,
}) {
  const leg = ([x, y, turn], side) => [
    rod(`M${side ? 8 : -8} -28L${x} ${y - 3}`, paper, 7), at(x, y, path('M-6-4H5q7 2 7 8H-6Z', hair, thin), 1, turn),
  ];
  const arm = ([elbowX, elbowY, x, y], side) => {
    const shoulder = `M${side ? 13 : -13} -70`;
    return rolledSleeves
      ? [rod(`M${elbowX} ${elbowY}L${x} ${y}`, skin, 6), rod(`${shoulder}L${elbowX} ${elbowY}`, robe, 11)]
      : rod(`${shoulder}Q${elbowX} ${elbowY} ${x} ${y}`, robe, 11);
  };
  return [
    shadow(0, 0, 34, 7),
    at(0, 0, [
      behind, stances[stance].map(leg), path('M-13-80h26l12 56q-25 6-50 0Z', robe), line('M-9-78L3-58L10-78', paper, 4),
      line('M4-46l3 23', darker(robe), 2), rect(-19, -53, 38, 7, paper, 2, thin), worn,
      arms.map(arm), at(0, -102, head, 1, nod), held, arms.map(([, , x, y]) => circle(x, y, 5.5, skin, thin)),
    ], 1, lean),
  ];
}

export const youngMaster = (mood, pose) => person({ robe: jade, head: youngHead(mood), ...pose });

export const letter = [
  rect(-17, -22, 34, 44, white, 1, thin), line('M10-15v26M3-15v18M-4-15v22', '#8d7c60', 1.6, { strokeDasharray: '5 3' }),
  rect(-13, 10, 7, 7, vermilion, 1, flat),
];

export const bundle = [
  path('M0-18l-12-12l12 4l11-6Z', indigo, thin), ellipse(0, 0, 23, 20, indigo),
  [[-11, -4], [2, -9], [11, 3], [-3, 8]].map(([x, y]) => circle(x, y, 2.2, paper, flat)),
];

export const gourd = [
  rect(-3, -31, 6, 8, wood, 1, thin), path('M-5-7a10 10 0 1 1 10 0a15 15 0 1 1-10 0Z', '#dd9a3e', { strokeWidth: 2.5 }),
  line('M-6-7H6q9 2 10 12', vermilion, 2.5), line('M-9 4q-2 6 2 10', '#f6d48e', 2),
];

export const broom = [rod('M0-130V-36', '#c9a55e', 3), path('M-6-42H6L20 0H-20Z', straw, { strokeWidth: 2.5 }),
  line('M-3-32L-10-2M0-32V-2M3-32L10-2', '#a98c4f', 1.5), rect(-8, -44, 16, 6, vermilion, 2, thin)];

export const abacus = [
  rect(-52, -40, 104, 40, '#f0e0ba', 3, { stroke: palette.darkWood, strokeWidth: 5 }), line('M-52-27H52', palette.darkWood, 3),
  repeat(7, (column) => {
    const x = -39 + column * 13;
    return line(`M${x} -38V-2`, wood, 1.5) +
      [-33, column % 3 ? -16 : -22, -11, -6].map((y) => ellipse(x, y, 5, 2.6, vermilion, { strokeWidth: 1 })).join('');
  }),
];

export const hen = [
  line('M-6-12V0m-6 0h12M8-12V0m-5 0h12', '#d08a2c', 3),
  path('M-22-34Q-52-40-50-66Q-40-62-36-56Q-40-72-30-78Q-20-60-12-46Z', '#4a4a40'),
  path('M14-70q-4-14 5-12q3-9 9-2q9-3 7 7l-3 8Z', '#d2402e', thin),
  path('M-32-42Q-12-48 6-46Q8-74 24-73Q40-72 37-48Q42-10 2-9Q-32-10-32-42Z', '#bd6a35'),
  path('M-20-35Q0-42 14-32Q8-16-8-20Q-18-24-20-35Z', '#96492a', thin),
  path('M36-63l12 4l-12 5Z', gold, thin), path('M35-53q6 10 0 12q-5-3 0-12Z', '#d2402e', { strokeWidth: 1.5 }),
  circle(27, -61, 4, white, { strokeWidth: 1.3 }), circle(28, -60, 1.8, ink, flat), line('M21-66l11 3', ink, 2.5),
];

export const sweat = path('M0-9Q8 3 4 6Q0 9-4 6Q-8 3 0-9Z', '#bfe0ec', { strokeWidth: 1.5 });
