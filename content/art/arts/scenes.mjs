// The settings of the skill roulette, the anvil, the book stall and its draw.
import {
  at, circle, darker, ellipse, flat, grain, group, inked, lighter, line, mirrored, palette, path, rect, repeat, seeded, shadow, text,
} from '../../../tools/art/ink.mjs';

const { ink, paper, gold, brightGold, vermilion, jade, indigo, wood, darkWood, lightWood, bronze, plum, amber, roof, straw } = palette;
const covers = [indigo, vermilion, jade, plum, amber];

const sky = (top, bottom) => [
  `<linearGradient id="sky" x2="0" y2="1"><stop stop-color="${top}"/><stop offset=".8" stop-color="${bottom}"/></linearGradient>`,
  rect(0, 0, 750, 1334, 'url(#sky)', 0, flat),
];

const halo = (x, y, radius, colour) => repeat(4, (ring) => circle(x, y, radius * (1 - ring * 0.2), colour, { ...flat, opacity: 0.12 }));

const lantern = (x, y, drop) => [
  halo(x, y, 90, brightGold),
  inked(line(`M${x} ${y - drop}V${y + 66}`), ellipse(x, y, 30, 38, vermilion), ellipse(x, y, 13, 38, lighter(vermilion, 0.15)),
    rect(x - 14, y - 44, 28, 9, gold, 2), rect(x - 14, y + 35, 28, 9, gold, 2)),
];

const book = (colour) => [rect(-32, -44, 64, 88, colour, 4), rect(4, -34, 18, 48, paper, 2), line('M-22 -44V44M-32 -24h10M-32 0h10M-32 24h10', paper, 2)];

const pile = (x, y, count) => repeat(count, (index) => at(x + (index % 2) * 9, y - index * 22, [
  rect(0, 0, 96, 22, covers[(index + count) % covers.length], 3), rect(10, 6, 86, 10, paper, 0, { strokeWidth: 1.5 }),
]));

const skillBoard = inked(
  rect(4, 4, 620, 620, darkWood, 26), rect(14, 14, 600, 600, darker(vermilion, 0.3), 18, { stroke: gold }),
  rect(118, 118, 392, 392, 'none', 0, { stroke: gold, strokeWidth: 10 }),
);

const skillMarker = [
  rect(10, 10, 188, 188, brightGold, 20, { ...flat, opacity: 0.25 }),
  rect(10, 10, 188, 188, 'none', 20, { strokeWidth: 16 }),
  rect(10, 10, 188, 188, 'none', 20, { stroke: brightGold, strokeWidth: 10 }),
  repeat(4, (corner) => at(104, 104, path('M-88 -102l14 14l-14 14l-14 -14Z', vermilion), 1, corner * 90)),
];

const hearth = [
  path('M22 212V110q0-62 62-62t62 62V212Z', palette.stone), path('M42 212V116q0-46 42-46t42 46V212Z', ink),
  path('M54 210q-14-40 12-66q2 20 12 22q-4-36 16-58q2 30 16 46q18 26 4 56Z', amber, flat),
  path('M70 210q-6-26 14-44q22 22 16 44Z', brightGold, flat),
];

const smithy = [
  rect(2, 2, 624, 346, '#4a3a36', 16),
  repeat(30, (brick) => rect(14 + (brick % 6) * 94 + (Math.floor(brick / 6) % 2) * 38, 14 + Math.floor(brick / 6) * 39, 88, 33, '#57443d', 4, flat)),
  halo(314, 110, 105, amber),
  inked(
    hearth, rect(466, 50, 140, 12, wood, 3),
    line('M492 62V160M574 62l-12 110M562 62l14 110', palette.steel, 6), rect(470, 140, 46, 28, roof, 4),
    line('M532 62V130', lightWood, 7), rect(518, 122, 28, 20, roof, 3),
    path('M196 154H408v22q-46 2-54 16l26 20H248l26-20q-60-6-78-38Z', roof),
    path('M2 212H626V332q0 16-16 16H18q-16 0-16-16Z', wood), line('M2 250H626M2 296H626', darkWood, 2),
  ),
  line('M239 270v20M229 280h20M389 270v20M379 280h20', brightGold, 5),
];

const stallBackdrop = [
  sky('#46506e', '#c98f68'),
  path('M0 400q110-150 230-50t250-70t270 60V1334H0Z', '#4d5468', flat),
  inked(
    rect(-10, 1130, 770, 220, '#8d8372'), repeat(8, (stone) => line(`M${stone * 110 - 20} 1200l-24 140M${stone * 110 - 40} 1268h110`, '#6f6657', 2)),
    rect(4, 60, 20, 1130, wood), rect(726, 60, 20, 1130, wood),
    repeat(10, (stripe) => path(`M${stripe * 75} -10h75V96q-37 44-75 0Z`, stripe % 2 ? straw : indigo)),
  ),
  lantern(296, 176, 70),
  grain(0, 0, 750, 1334),
];

const stallCase = inked(
  rect(4, 4, 722, 762, wood, 12), rect(20, 28, 690, 724, darker(darkWood, 0.3), 4),
  repeat(7, (plank) => line(`M${106 + plank * 86} 30V750`, ink, 2, { opacity: 0.4 })),
);

const soldOut = [
  rect(8, 8, 140, 182, 'none', 12, { stroke: lightWood, strokeDasharray: '10 8' }),
  at(78, 98, [rect(-56, -32, 112, 64, paper, 6), rect(-49, -25, 98, 50, 'none', 3, { stroke: vermilion }), text(0, 0, '售罄', 36, vermilion)], 1, -12),
];

const star = seeded(7);
const drawBackdrop = [
  sky('#1f2440', '#5b4a6e'),
  repeat(60, () => circle(star() * 750, star() * 760, 1 + star() * 2, paper, { ...flat, opacity: 0.7 })),
  halo(375, 450, 270, paper), circle(375, 450, 130, paper, { ...flat, opacity: 0.35 }),
  path('M0 780q120-170 250-40t260-50t240 40V1334H0Z', '#2f3350', flat),
  inked(
    rect(-10, 900, 770, 450, darkWood), repeat(5, (plank) => line(`M0 ${980 + plank * 80}H750`, ink, 2)),
    path('M130 920H620l70 110H60Z', darker(vermilion, 0.2)), path('M142 932H608l54 86H88Z', 'none', { stroke: gold }),
    pile(20, 900, 5), pile(626, 900, 3),
  ),
  lantern(70, 250, 260), lantern(680, 250, 260),
  grain(0, 0, 750, 1334),
];

const corner = path('M40 268v44h44q0-44-44-44Z', bronze);
const chest = [
  shadow(200, 312, 190, 16),
  inked(
    path('M50 150L70 20H330L350 150Z', wood), path('M72 146L88 38H312L328 146Z', darker(vermilion, 0.35)),
    ellipse(200, 150, 138, 44, brightGold, flat),
    group([[110, 140, -22], [290, 140, 20], [168, 120, -8], [234, 116, 9]].map(([x, y, turn], index) => at(x, y, book(covers[index]), 1, turn))),
    rect(40, 160, 320, 152, lightWood, 6), rect(32, 152, 336, 30, wood, 6), line('M40 226H360M40 270H360', wood, 2),
    corner, mirrored(corner, 200), circle(200, 232, 44, gold), circle(200, 232, 35, 'none', { strokeWidth: 2 }),
  ),
  text(200, 232, '书', 44, darkWood),
];

export const pictures = [
  { name: 'skill_board', width: 628, height: 628, body: skillBoard },
  { name: 'skill_marker', width: 208, height: 208, body: skillMarker },
  { name: 'compound_smithy', width: 628, height: 350, body: smithy },
  { name: 'stall_backdrop', width: 750, height: 1334, body: stallBackdrop },
  { name: 'stall_case', width: 730, height: 770, body: stallCase },
  { name: 'stall_shelf', width: 710, height: 36, body: inked(rect(3, 3, 704, 28, lightWood, 4), line('M8 12H702', lighter(lightWood), 2)) },
  { name: 'stall_sold_out', width: 156, height: 196, body: soldOut },
  { name: 'draw_backdrop', width: 750, height: 1334, body: drawBackdrop },
  { name: 'draw_chest', width: 400, height: 330, body: chest },
];
