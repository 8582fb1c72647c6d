// The heart of intimacy, the veranda on which a ranger receives the master, and the altar of the prayer.
import { at, circle, darker, ellipse, flat, grain, inked, join, lighter, line, mirrored, palette, path, rect, repeat, rod, text }
  from '../../../tools/art/ink.mjs';

const { ink, paper, vermilion, gold, jade, wood, darkWood, lightWood, bronze, sky, white } = palette;

const heart = inked(
  path('M32 57C10 41 5 31 5 22 5 8 24 4 32 18 40 4 59 8 59 22 59 31 54 41 32 57Z', lighter(vermilion, 0.15)),
  line('M14 23Q14 16 21 16', white, 4),
);

/** A scene cut to a rounded frame. */
const framed = (width, height, ...markup) => join(
  `<clipPath id="frame">${rect(2, 2, width - 4, height - 4, ink, 14)}</clipPath><g clip-path="url(#frame)">`,
  markup, grain(0, 0, width, height), '</g>', rect(2, 2, width - 4, height - 4, 'none', 14),
);

const pine = (x, y, scale) => at(x, y, inked(
  rod('M0 0Q-14-50 6-110', darkWood, 10),
  ellipse(-26, -72, 42, 16, darker(jade, 0.15)), ellipse(32, -92, 40, 15, jade), ellipse(0, -120, 46, 17, jade),
), scale);

const veranda = framed(628, 340,
  rect(0, 0, 628, 340, sky, 0, flat),
  circle(314, 150, 132, lighter(gold, 0.6), flat),
  path('M0 210Q70 90 160 170T330 190 500 130 628 170V340H0Z', lighter(jade, 0.6), flat),
  path('M0 250Q110 190 230 240T460 220 628 230V340H0Z', lighter(jade, 0.4), flat),
  pine(90, 262, 1), pine(548, 266, 0.85),
  inked(
    rect(-10, 306, 648, 50, lightWood),
    repeat(11, (post) => rect(post * 62 - 4, 256, 14, 50, darker(vermilion, 0.15))),
    rect(-10, 244, 648, 16, vermilion),
  ),
);

const altarSide = inked(
  path('M-5-5H150Q130 80 40 130L34 260H-5Z', darker(vermilion, 0.1)),
  line('M100 0Q90 70 30 118M52 0Q50 60 22 112', darker(vermilion, 0.4), 2),
  rod('M0 134H42', gold, 6),
  rect(128, 170, 16, 52, vermilion, 3), path('M118 222H154L142 232V244L156 252H116L130 244V232Z', bronze),
  path('M136 140Q150 158 136 168Q122 158 136 140Z', palette.brightGold, { strokeWidth: 2 }),
);

const altar = framed(628, 380,
  rect(0, 0, 628, 380, darker(wood, 0.35), 0, flat),
  repeat(9, (plank) => line(`M${plank * 78} 0V380`, darkWood, 2)),
  circle(314, 130, 170, gold, { ...flat, opacity: 0.16 }),
  inked(rect(60, 250, 508, 22, lightWood, 4), rect(80, 272, 468, 120, vermilion), line('M96 286H532V380M96 286V380', gold)),
  [[170, '福'], [458, '吉']].map(([x, word]) => circle(x, 330, 30, gold) + text(x, 342, word, 34, darkWood)),
  altarSide, mirrored(altarSide, 314),
  line('M190 246Q176 210 192 180T186 120M438 246Q452 210 436 180T442 120', paper, 3, { opacity: 0.35 }),
);

export const pictures = [
  { name: 'Ranger_Heart', width: 64, height: 64, body: heart },
  // White, for tinting.
  { name: 'Ranger_BarFill', width: 48, height: 24, slice: [12, 11, 12, 11], body: rect(2, 2, 44, 20, white, 10) },
  { name: 'Ranger_Veranda', width: 628, height: 340, body: veranda },
  { name: 'Prayer_Altar', width: 628, height: 380, body: altar },
];
