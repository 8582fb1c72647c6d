// The frames, buttons, bars and marks from which every screen is made.
import {
  at, circle, flat, glyph, grain, group, lighter, line, palette, path, polygon, rect, repeat, rod,
} from '../../../tools/art/ink.mjs';

const { ink, paper, card, vermilion, gold, darkWood, white } = palette;
const trim = '#f2d48a';
const cardEdge = '#b89b68';
const well = '#43332a';
const thin = { strokeWidth: 2 };

const picture = (name, width, height, body, slice) => ({ name: `ui_${name}`, width, height, body, slice });
const all = (border) => [border, border, border, border];

function sheet() {
  const fret = (x, y, flipX, flipY) =>
    line('M0 30V0H30M9 22V9H22V17H16', vermilion, 2.5, { transform: `translate(${x} ${y}) scale(${flipX} ${flipY})` });
  return [
    rect(3, 3, 250, 250, darkWood, 18), rect(14, 14, 228, 228, paper, 9, { stroke: gold }),
    fret(24, 24, 1, 1), fret(232, 24, -1, 1), fret(24, 232, 1, -1), fret(232, 232, -1, -1),
  ];
}

const button = (width, height, face, side) => [
  rect(3, 8, width - 6, height - 11, side, 16), rect(3, 3, width - 6, height - 14, face, 16),
  rect(9, 9, width - 18, height - 26, 'none', 11, { stroke: trim, strokeWidth: 1.5, opacity: 0.8 }),
];
const textButton = (name, face, side) =>
  ({ name, width: 96, height: 72, body: button(96, 72, face, side), slice: [26, 26, 26, 30] });

const bar = (name, colour) => picture(`bar_${name}`, 48, 24, [
  rect(1, 1, 46, 22, colour, 11, thin), line('M11 7H37', lighter(colour, 0.35), 3),
], [12, 11, 12, 11]);

const toggle = (name, track, knobX) => picture(`toggle_${name}`, 112, 60, [
  rect(3, 7, 106, 46, track, 23), circle(knobX, 30, 26, paper), circle(knobX, 30, 19, 'none', { stroke: gold, ...thin }),
]);

function star(fill, stroke) {
  const corner = (index) => {
    const [reach, angle] = [index % 2 ? 11 : 21, (index * Math.PI) / 5];
    return [24 + reach * Math.sin(angle), 26 - reach * Math.cos(angle)];
  };
  return polygon(Array.from({ length: 10 }, (_, index) => corner(index)), fill, { stroke, strokeWidth: 2.5 });
}

const light = (radius) =>
  `<radialGradient id="light" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="${radius}">
   <stop offset=".15" stop-color="#ffe9a0"/><stop offset="1" stop-color="#ffd05a" stop-opacity="0"/></radialGradient>`;

const paperBackdrop = [
  rect(0, 0, 750, 1334, paper, 0, flat),
  path('M0 1130q70-150 150-70t130 10q90-170 190-40t150 10q70-80 130-30V1334H0Z', '#e9e0c2', flat),
  path('M0 1240q110-110 220-30t230 0q150-110 300 10V1334H0Z', '#dddab9', flat),
  grain(0, 0, 750, 1334),
];

export const pictures = [
  picture('sheet', 256, 256, sheet(), all(64)),
  picture('plaque', 340, 84, [
    path('M30 6H310l24 36-24 36H30L6 42Z', vermilion), line('M35 14H305l19 28-19 28H35L16 42Z', gold, 2),
  ], [48, 0, 48, 0]),
  picture('card', 96, 96, rect(2, 2, 92, 92, card, 12, { stroke: cardEdge, ...thin }), all(20)),
  picture('card_selected', 96, 96, [
    rect(3, 3, 90, 90, '#faeec4', 12, { stroke: vermilion, strokeWidth: 4 }),
    rect(8, 8, 80, 80, 'none', 8, { stroke: gold, ...thin }),
  ], all(20)),
  picture('inset', 96, 96, [
    rect(2, 2, 92, 92, '#c9b386', 12, flat), rect(2, 7, 92, 87, '#dcc9a0', 12, flat),
    rect(2, 2, 92, 92, 'none', 12, { stroke: cardEdge, ...thin }),
  ], all(20)),
  textButton('ui_button_red', '#c24d37', '#8f2c1e'),
  textButton('ui_button_green', '#589a78', '#356650'),
  textButton('ui_button_grey', '#a69f90', '#777063'),
  textButton('btn_green', '#589a78', '#356650'),
  textButton('btn_blue', '#52789e', '#344f6b'),
  textButton('btn_yellow', '#c8922f', '#8f6420'),
  picture('close', 80, 80, [button(80, 80, '#c24d37', '#8f2c1e'), line('M29 25l22 22m0-22l-22 22', paper, 5)]),
  picture('round', 112, 112, [circle(56, 56, 53, darkWood), circle(56, 56, 47, paper, { stroke: gold })]),
  picture('pill', 120, 56, rect(2, 2, 116, 52, '#514337', 26, { stroke: gold, ...thin }), [28, 27, 28, 27]),
  picture('cell', 120, 120, [rect(2, 2, 116, 116, '#9a8a68', 14), rect(10, 10, 100, 100, well, 8, thin)], all(24)),
  picture('bar_back', 48, 24, rect(1, 1, 46, 22, well, 11, thin), [12, 11, 12, 11]),
  bar('green', '#589a78'), bar('gold', gold), bar('red', '#c24d37'),
  picture('toast', 160, 64, [
    rect(1, 1, 158, 62, '#1c1411', 16, { ...flat, opacity: 0.94 }),
    rect(5, 5, 150, 54, 'none', 12, { stroke: gold, strokeWidth: 1.5, opacity: 0.7 }),
  ], all(22)),
  toggle('on', '#589a78', 82), toggle('off', '#a69f90', 30),
  picture('field', 96, 64, [rect(2, 2, 92, 60, white, 10, { stroke: palette.wood, strokeWidth: 2.5 })], all(18)),
  picture('dot', 28, 28, circle(14, 14, 12, '#e5382b', { stroke: white, strokeWidth: 2.5 })),
  picture('arrow', 64, 64, [path('M6 23H30V8L59 32L30 56V41H6Z', gold), line('M12 28H35V19', lighter(gold, 0.6), 2.5)]),
  // The tail lies within the left border, so it keeps its shape when the bubble stretches.
  picture('bubble', 128, 96,
    path('M20 2H108q18 0 18 18V60q0 18-18 18H50L28 93L32 78H20Q2 78 2 60V20Q2 2 20 2Z', white), [54, 22, 22, 38]),
  picture('lock', 64, 64, [
    rod('M21 30V20a11 11 0 0 1 22 0V30', palette.stone, 4), rect(10, 28, 44, 32, gold, 7),
    circle(32, 41, 4.5, ink, flat), line('M32 42v9', ink, 4),
  ]),
  picture('check', 64, 64, rod('M11 34L26 49L53 15', '#5fae7c', 9)),
  picture('plus', 64, 64, path('M25 6H39V25H58V39H39V58H25V39H6V25H25Z', '#5fae7c')),
  picture('star', 48, 48, star(palette.brightGold, ink)),
  picture('star_empty', 48, 48, star('#c9bb9c', '#8d7c60')),
  // The tutorial's marks: a ring that stretches round what to tap, and the hand that points at it.
  picture('ring', 96, 96, rect(5, 5, 86, 86, 'none', 24, { stroke: palette.brightGold, strokeWidth: 7 }), all(34)),
  picture('hand', 96, 96, glyph('pointing', 48, 48, 90, white, 3)),
  picture('glow', 256, 256, at(128, 128, [light(126), circle(0, 0, 126, 'url(#light)', flat)])),
  picture('rays', 512, 512, at(256, 256, [
    light(250), repeat(14, (index) => at(0, 0, path('M0 0L-30-254H30Z', 'url(#light)', flat), 1, (index * 360) / 14)),
  ])),
  picture('divider', 240, 16, [
    line('M22 8H218', cardEdge, 2), group([path('M3 8l7-6l7 6l-7 6Z', vermilion), path('M223 8l7-6l7 6l-7 6Z', vermilion)], flat),
  ], [28, 0, 28, 0]),
  picture('paper', 750, 1334, paperBackdrop),
  picture('ad', 64, 64, [rect(4, 10, 56, 44, paper, 10), path('M25 21L44 32L25 43Z', vermilion, thin)]),
  { name: 'image_empty', width: 4, height: 4, body: '' },
];
