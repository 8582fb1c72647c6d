// The eleven frames of the opening comic. Captions cover the bottom 70 units of a frame, so nothing happens there.
import {
  at, circle, ellipse, flat, grain, group, inked, line, mirrored, palette, path, rect, repeat, rod, seeded, shadow,
} from '../../../tools/art/ink.mjs';
import {
  abacus, broom, bundle, girlHead, gourd, grandfatherHead, hen, letter, person, stewardHead, sweat, youngHead, youngMaster,
} from './cast.mjs';
import {
  birds, cloud, cobweb, dummy, earth, farPine, gate, grass, house, lantern, leaf, mountains, needles, paving, pine, plaque,
  rock, strew, sun, thin, tiledRoof, tuft, wall, wash, weed,
} from './scenery.mjs';

const { ink, paper, vermilion, gold, indigo, wood, darkWood, lightWood, straw, stone, white, amber } = palette;
const fadedRed = '#a5654f';
const overcast = ['#c3cfc6', '#ece6cd'];

function frame(name, width, height, scene) {
  const edge = (fill, more) => rect(5, 5, width - 10, height - 10, fill, 6, more);
  return {
    name: `comic_${name}`, width, height,
    body: [
      `<clipPath id="frame">${edge('#000')}</clipPath>`,
      group([scene, grain(0, 0, width, height)], { clipPath: 'url(#frame)' }), inked(edge('none', { strokeWidth: 6 })),
    ],
  };
}

const mountainRoad = [
  wash(0, 0, 670, 560, '#cfe0d2', '#f8ecc8'), at(500, 150, sun(52, '#e4784f')),
  mountains(470, '#a9c2b8', '#f0eacb', [[70, 300, 170], [330, 370, 190], [620, 270, 180]]),
  at(560, 250, cloud, 0.9), at(170, 300, cloud, 0.7), at(390, 80, birds),
  mountains(580, '#7fa596', '#dfe3c0', [[190, 230, 190], [660, 260, 150]]),
  path('M0 600Q180 560 300 480Q440 410 560 460Q630 490 670 500V1000H0Z', '#bccb9c', flat),
  strew(farPine('#6c9a80'), 22, [300, 465, 380, 50], 4, 0.8),
  at(470, 478, [gate({ open: false }), at(0, -196, plaque)], 0.27),
  [[380, 520], [560, 525], [325, 560], [420, 565], [530, 572], [610, 580]].map(([x, y]) => at(x, y, house, 0.55)),
  strew(farPine('#4f8a6d'), 9, [130, 580, 220, 45], 9), strew(farPine('#4f8a6d'), 6, [560, 615, 110, 40], 2),
  path('M0 680Q200 610 380 660T670 670V1000H0Z', grass, { stroke: '#7d9566' }),
  path('M466 486Q484 560 462 596C430 640 560 650 470 716C400 764 150 760 60 1000H500C440 860 560 800 570 720' +
    'C580 640 470 636 492 596Q500 550 476 486Z', '#ecdcb0', { stroke: '#b9a473', ...thin }),
  line('M468 520h18M470 534h20M470 548h21M469 562h22M467 576h24', '#b9a473', 2),
  strew(tuft, 9, [10, 700, 130, 220], 1), strew(tuft, 8, [570, 720, 90, 220], 5),
  inked(at(40, 770, pine, 1.9), at(590, 880, rock, 1.4), at(540, 895, rock, 0.6)), at(640, 900, weed),
  at(290, 895, youngMaster('calm', {
    stance: 'walk', nod: -5, arms: [[-30, -48, -12, -58], [32, -56, 44, -72]],
    behind: at(-36, -66, bundle), held: at(52, -90, letter, 0.85, 12),
  }), 1.9),
];

const ledgers = (count) => repeat(count, (index) =>
  at((index * 7) % 11, -index * 15, [rect(-38, -15, 76, 15, [indigo, '#7a6a52', '#56707a'][index % 3], 2, thin), line('M-26-7.5H36', paper, 5)]));

const countingHouse = [
  rect(0, 0, 670, 324, '#e2cd9f', 0, flat), rect(-5, -5, 680, 26, wood), rect(196, 20, 18, 300, wood),
  circle(540, 112, 74, '#4a5f80', { stroke: darkWood, strokeWidth: 9 }), circle(565, 84, 17, '#f8ecc0', flat),
  line('M498 52V172M582 52V172M478 72H602M478 152H602', darkWood, 3),
  [92, 172].map((y) => rect(14, y, 170, 10, wood)), at(58, 92, ledgers(4), 0.9), at(138, 92, ledgers(2), 0.9),
  at(58, 172, ledgers(2), 0.9), at(138, 172, ledgers(4), 0.9),
  at(325, 300, youngMaster('amazed', { nod: 6, arms: [[-20, -50, 18, -60], [40, -52, 56, -70]], held: at(42, -76, letter, 0.95, 10) }), 1.7),
  at(262, 112, sweat, 1.3, 20), line('M392 70l14-18M404 88l22-10M374 58l5-20', vermilion, 4),
  rect(-5, 232, 680, 100, wood), rect(-5, 222, 680, 20, lightWood), at(222, 226, abacus, 1.1), at(590, 226, ledgers(3)),
  circle(480, 176, 30, '#ffd86a', { ...flat, opacity: 0.35 }), rect(474, 188, 12, 32, vermilion, 2, thin),
  path('M480 164q10 14 0 22q-10-8 0-22Z', '#ffd86a', thin), ellipse(480, 222, 20, 5, gold, thin),
];

const wandering = [
  wash(0, 0, 670, 260, '#f0b97e', '#f9e9bd'), at(520, 130, sun(56, '#dc6a45')),
  mountains(250, '#b79a94', '#f3dcb0', [[90, 170, 140], [410, 110, 130], [640, 150, 120]]), at(210, 76, cloud, 0.6), at(560, 56, birds),
  path('M0 222Q200 190 400 214T670 206V324H0Z', '#b9b981', { stroke: '#8f915f' }),
  path('M0 250Q300 216 670 222V246Q360 250 120 324H0Z', '#f0dcaa', { stroke: '#b9a473', ...thin }),
  inked(at(70, 236, pine, 0.95)), strew(tuft, 6, [460, 256, 200, 50], 3),
  repeat(4, (step) => ellipse(170 + step * 34, 252 - step * 2 + (step % 2) * 8, 8, 3, '#c9b382', flat)),
  at(360, 246, person({
    robe: '#9a9a94', head: grandfatherHead, stance: 'walk', lean: -4, nod: -9, arms: [[-34, -62, -42, -84], [34, -62, 46, -84]],
    worn: rect(-17, -41, 13, 11, '#c9a55e', 1, { strokeWidth: 1.5, strokeDasharray: '3 2' }), held: at(54, -96, gourd, 1.1, -28),
  }), 1.45),
  line('M270 108q-10 10-6 24M258 100q-14 16-8 36', ink, 2), strew(leaf(amber), 5, [150, 110, 110, 90], 8, 1, 160),
];

const dust = path('M-30 0q-14-12 2-20q4-18 22-10q16-10 24 6q20 4 12 24Z', white, { stroke: '#b9a473', ...thin });

const running = [
  wash(0, 0, 670, 250, '#cfe0d2', '#f8ecc8'),
  mountains(240, '#8fb0a2', '#e9e8c6', [[470, 150, 130], [630, 200, 130]]), at(330, 60, cloud, 0.6),
  rect(-5, 226, 680, 110, earth, 0, { stroke: '#b9a473' }),
  rect(-5, 110, 170, 118, '#b3ae9c'), line('M0 140H164M0 170H164M0 200H164M30 110v30M140 140v30M20 170v30M136 200v26', '#8d8a7a', 2),
  path('M46 228V176a34 34 0 0 1 68 0V228Z', darkWood), rect(26, 72, 108, 38, vermilion), at(80, 78, tiledRoof(88, 38)),
  strew(farPine('#4f8a6d'), 7, [510, 222, 160, 12], 6),
  line('M190 150h76M206 176h70M180 200h60', '#8d7c60', 3), at(270, 250, dust), at(208, 246, dust, 0.6),
  at(236, 104, letter, 0.6, -40), at(290, 120, letter, 0.45, 50),
  at(385, 250, youngMaster('resolute', {
    stance: 'run', lean: 15, nod: -8, arms: [[-34, -62, -36, -44], [34, -52, 44, -70]],
    behind: [rod('M40-68L-62-92', lightWood, 2), at(-64, -74, bundle, 0.95, 25)],
  }), 1.45),
  at(365, 84, sweat, 1, -60),
];

const crack = line('M0 0l10 16l-7 12l12 18M10 16l14 4', '#8d7c60', 2);

const crookedPlaque = [
  wash(0, 0, 327, 400, ...overcast), paving(0, 380, 327, 120),
  at(164, 384, [
    wall(-170, 170), gate({ open: false, red: fadedRed }), path('M30-286h14v-7h14l3 14h12l4 16H58v7H42l-2-14H28Z', ink), at(-70, -296, weed, 0.4),
    at(-76, -165, cobweb, 0.7), line('M-62-226v14', straw, 2), at(4, -186, plaque, 1, 17), at(-140, -110, crack),
  ], 1.12),
  line('M258 214q8 10 4 24M268 208q12 14 6 34', ink, 2), at(300, 404, weed, 0.7),
  at(84, 424, youngMaster('glum', { nod: -12, behind: at(-30, -62, bundle, 0.85) }), 1.05), at(48, 304, sweat),
];

const weedyYard = [
  wash(0, 0, 327, 220, ...overcast), mountains(150, '#a9bab0', '#e0e0c8', [[70, 110, 100], [260, 80, 100]]),
  paving(0, 240, 327, 260), at(0, 244, wall(-10, 340)), at(250, 130, crack, 1.3),
  path('M30 150h44v14h14v28H50v-14H30Z', '#c79a78', thin), line('M30 164h44M50 178h38M56 150v14M68 178v14', wood, 1.5),
  at(238, 274, [rod('M-44 0V-84M44 0V-70M-50-74L50-52M-44-24H44', fadedRed, 4), rod('M-14 0L8-118', lightWood, 1),
    path('M8-116q-8-12 5-28q7 18-5 28Z', stone, thin), at(-42, -70, cobweb, 0.6)]),
  strew(weed, 9, [0, 256, 327, 50], 3, 0.75),
  at(150, 394, youngMaster('amazed', { arms: [[-34, -62, -40, -86], [34, -62, 40, -86]] }), 1.2),
  [[20, 380], [84, 396], [214, 388], [290, 376], [146, 424], [40, 448], [250, 444], [310, 470], [110, 484], [190, 496]]
    .map(([x, y], index) => at(x, y, index % 2 ? mirrored(weed) : weed, 1.15)),
  at(262, 300, [ellipse(-6, -3, 7, 5, gold, thin), ellipse(6, -3, 7, 5, gold, thin), line('M0-7V4', ink, 2.5)], 1, 20),
];

const henOnDummy = [
  rect(0, 0, 327, 492, '#f3dfae', 0, flat),
  at(160, 130, repeat(12, (ray) => at(0, 0, path('M0 0L-50-400H50Z', '#f9edc9', flat), 1, ray * 30))),
  paving(0, 370, 327, 130), at(0, 372, wall(-10, 560), 0.62), at(160, 424, dummy, 1.6),
  at(160, 200, path('M-44-6Q0 8 44-6Q36 16 0 16T-44-6Z', straw, thin) + line('M-50-8l22 10M50-10L26 4M-16 8l30 2', '#a98c4f', 2)),
  at(160, 196, hen, 1.8), shadow(256, 418, 16), ellipse(256, 404, 12, 15, white), at(40, 420, weed, 0.7),
  at(50, 200, leaf('#bd6a35'), 1.5, 50), at(282, 196, leaf('#bd6a35'), 1.3, -30),
];

const longLedger = 'M196 232C200 290 290 270 280 326S130 340 100 378S220 420 340 400';

const steward = [
  wash(0, 0, 327, 300, ...overcast), paving(0, 290, 327, 210), at(0, 292, wall(-10, 340), 1.15),
  inked(rod('M340 50Q270 40 220 62', wood, 6), at(230, 58, needles()), at(306, 40, needles('#437a60'))),
  at(126, 340, person({
    robe: '#8a6544', head: stewardHead, nod: 5, arms: [[-30, -52, -44, -62], [28, -52, 34, -66]], held: at(-46, 0, broom, 1, 2),
  }), 1.65),
  line(longLedger, ink, 45, { strokeLinecap: 'butt' }), line(longLedger, white, 40, { strokeLinecap: 'butt' }),
  line(longLedger, '#8d7c60', 26, { strokeLinecap: 'butt', strokeDasharray: '2 9' }),
  line(longLedger, vermilion, 28, { strokeLinecap: 'butt', strokeDasharray: '3 52' }),
  rect(168, 220, 58, 18, indigo, 5), circle(174, 231, 9, palette.skin),
];

const ladder = [rod('M-26 0L-16-170M26 0L16-170', '#c9a55e', 4), repeat(5, (rung) => rod(`M${-24 + rung * 2} ${-20 - rung * 32}h${48 - rung * 4}`, '#c9a55e', 2))];
const sparkle = path('M0-14Q2-2 14 0Q2 2 0 14Q-2 2-14 0Q-2-2 0-14Z', '#ffe9a0', { strokeWidth: 1.5 });

const straightening = [
  wash(0, 0, 670, 400, '#bcdad6', '#f8ecc8'), at(60, 90, cloud, 0.7), inked(at(640, 300, pine, 1.2)), paving(0, 384, 670, 40),
  at(360, 400, [wall(-260, 230), gate({ open: false }), at(0, -192, plaque, 1.05, -2)], 1.45),
  at(202, 420, ladder, 0.95),
  at(200, 280, youngMaster('resolute', { rolledSleeves: true, lean: 5, nod: -8, arms: [[8, -58, 34, -80], [34, -78, 42, -104]] }).slice(1), 1.2),
  at(150, 150, sweat, 1, 30), at(470, 88, sparkle, 1.3), at(494, 128, sparkle, 0.8), at(420, 166, sparkle, 0.7),
  at(560, 376, mirrored(person({
    robe: '#8a6544', head: stewardHead, nod: -10, arms: [[-30, -52, -40, -62], [34, -66, 44, -90]], held: at(-42, 0, broom),
  })), 1.1),
  at(66, 180, hen, 0.75),
];

const guest = (robe, head, pose) => person({ robe, head, stance: 'walk', ...pose });
const waving = [[-26, -58, -27, -42], [34, -68, 42, -92]];

const firstGuests = [
  wash(0, 0, 670, 280, '#f6c98c', '#fdf0c6'),
  at(130, 130, [repeat(12, (ray) => at(0, 0, path('M0 0L-60-640H60Z', '#fff6d6', { ...flat, opacity: 0.45 }), 1, ray * 30)), sun(48, '#f7b93f')]),
  mountains(230, '#a9b5a0', '#f0e2b8', [[20, 120, 110], [220, 100, 120], [640, 170, 130]]), at(210, 50, birds),
  inked(at(630, 220, pine, 0.85)), paving(0, 266, 670, 120),
  at(420, 268, [wall(-540, 330), gate({ open: true }), at(0, -196, plaque), at(-140, -230, lantern), at(140, -230, lantern)], 0.8),
  at(420, 284, mirrored(youngMaster('glad', { arms: [[-26, -48, -2, -56], [26, -48, 6, -56]], nod: 6 })), 0.88),
  at(548, 300, mirrored(person({ robe: '#8a6544', head: stewardHead, held: at(-30, 0, broom) })), 0.85), at(620, 304, mirrored(hen), 0.55),
  at(270, 306, guest('#c9695c', girlHead('glad'), { arms: waving }), 0.85),
  at(170, 300, guest(indigo, youngHead('calm', vermilion)), 0.9),
  at(72, 308, guest('#c9953a', youngHead('glad', indigo), { arms: waving, stance: 'run', lean: 8 }), 0.72),
];

function brushStroke() {
  const random = seeded(7);
  const bristle = (index) => {
    const y = 32 + index * 4.2;
    const taper = Math.abs(index - 12) * 2.5;
    return line(`M${Math.round(26 + taper + random() * 14)} ${y + 5}Q330 ${y - 12} ${Math.round(660 - taper - random() * 60)} ${y}`,
      ink, (3 + random() * 4).toFixed(1));
  };
  return inked(repeat(26, bristle), path('M60 34Q330 16 580 32V136Q330 124 60 144Q6 90 60 34Z', ink, flat),
    [[18, 132, 4], [646, 26, 3], [632, 150, 4]].map(([x, y, radius]) => circle(x, y, radius, ink, flat)));
}

export const pictures = [
  frame('1_1', 670, 1000, mountainRoad),
  frame('2_1', 670, 324, countingHouse), frame('2_2', 670, 324, wandering), frame('2_3', 670, 324, running),
  frame('3_1', 327, 492, crookedPlaque), frame('3_2', 327, 492, weedyYard),
  frame('3_3', 327, 492, henOnDummy), frame('3_4', 327, 492, steward),
  frame('4_1', 670, 420, straightening), frame('4_2', 670, 380, firstGuests),
  { name: 'comic_4_3', width: 670, height: 170, body: brushStroke() },
];
