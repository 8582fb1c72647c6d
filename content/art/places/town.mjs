// The town of Qingya: a street that climbs from the hall, over a stream, to the mountain road.
import {
  BLOSSOM, CARD, DARK, FLAT, GOLD, INDIGO, INK, JADE, LEAF, PAPER, PINE, RED, STONE, STRAW, THIN, WATER, WOOD, all, at,
  backdrop, dot, each, flip, glow, line, oval, pair, pole, rect, scatter, shadow, shape, slab, standing, times, turn, wash,
  word,
} from './brush.mjs';
import {stool, table, teapot, vase} from './furniture.mjs';
import {
  banner, barrel, basket, bench, crate, house, jar, lantern, pillar, plaque, roof, sack, steps, well, wheel,
} from './masonry.mjs';
import {
  bamboo, band, birds, bush, cat, chick, fir, hen, koi, lotus, meadow, paving, pine, road, rock, sky, smoke, tree,
} from './nature.mjs';

const STREET = '#dbcfb0';

const bunting = (y) =>
  line(`M-130 ${y}q130 50 260 0`) +
  times(5, (i) => at(-92 + i * 46, y + 25 - (i - 2) ** 2 * 3.1, lantern(i % 2 ? GOLD : undefined), 0.42));
const bridge = all(
  slab(-46, 132, 96, '#cfc8b2', 8),
  times(6, (i) => line(`M-60 ${-34 + i * 14}h120`, '#a19a84')),
  pair(
    rect(60, -56, 14, 106, STONE, 5),
    times(3, (i) => dot(67, -56 + i * 48, 9, '#c4bfac')),
  ),
);

const town = all(
  sky(41, -520),
  shape('M-190-480q90-70 130-220q30-60 70-20q50 150 190 240z', '#7f9a94', FLAT),
  at(0, -735, smoke()),
  at(220, -690, birds()),
  meadow(42, -510, -250),
  shape('M-44-250Q-50-380-8-430T-6-512h16Q60-470 40-420T44-250z', '#e2d2aa', FLAT),
  each(
    [[-130, -440], [120, -455], [-440, -450], [450, -440], [190, -470], [-210, -470]],
    ([x, y]) => at(x, y, fir(), 0.75),
  ),
  at(-450, -290, house(170, 90, {tiles: '#6b5f5c'})),
  at(-262, -300, house(170, 96)),
  at(262, -300, house(170, 96, {tiles: '#6b5f5c', plaster: CARD})),
  at(455, -290, house(160, 90)),
  paving(5, -296, 560, STREET, 70, 40),
  paving(6, -296, -270, '#bdb6a0', 52, 26),
  wash(0.3, slab(-270, 150, 830, '#f6edd2')),
  line('M-75-270V560M75-270V560', '#b3a888', 4),
  at(-150, -272, banner('茶', JADE, 120)),
  at(340, -268, jar(undefined, '酒'), 0.8),
  at(168, -272, basket(LEAF), 0.8),
  at(-330, -405, cat(), 0.7),
  band(22, 92, WATER),
  band(10, 26, STONE, ''),
  band(88, 100, STONE, ''),
  wash(0.15, band(26, 38, INK)),
  scatter(3, 22, [-500, 46, 500, 80], () => line('M-14 0q7-5 14 0t14 0', '#d9ece6')),
  at(-200, 62, koi('#e8793c')),
  at(-310, 66, lotus()),
  at(160, 68, lotus(), 0.8),
  at(280, 62, shape('M-62-12q62 14 124 0q-14 26-62 26t-62-26z', WOOD) + shape('M-26-5q0-26 26-26t26 26z', STRAW)),
  at(0, 54, bridge),
  bunting(-190),
  at(-450, -10, tree(LEAF)),
  at(450, -10, tree(BLOSSOM)),
  at(-450, 300, well()),
  at(445, 250, table(90, 34) + at(0, -42, teapot())),
  at(400, 275, stool()),
  at(-42, 200, hen(), 0.9),
  at(-14, 208, chick()),
  at(-330, 480, crate()),
  at(-282, 492, sack()),
  at(-210, 486, basket('#e08a3c')),
  at(220, 488, bench()),
  at(322, 490, barrel()),
  meadow(43, 560, 870),
  road('M0 560V880', 110),
  band(552, 564, STONE, ''),
  at(-330, 700, pine()),
  at(350, 720, tree(BLOSSOM)),
  at(-190, 790, bush()),
  at(200, 810, rock()),
  at(-460, 840, bamboo()),
  at(470, 850, bush()),
);

const mountainGate = all(
  shadow(96, 12),
  pair(at(66, 0, pillar(120, STONE, 20)), at(92, 2, rock(), 0.4)),
  slab(-104, 176, 14, STONE),
  at(0, -122, roof(210, 34)),
  at(0, -112, dot(0, 0, 23, RED) + word(0, 0, '剑', 30, PAPER)),
  at(0, -24, steps(64, 2)),
);
const hallRoad = all(
  shadow(100, 12),
  pair(at(66, 0, pillar(96)), at(98, -98, lantern(), 0.65)),
  slab(-104, 164, 16, INDIGO),
  at(0, -102, roof(226, 40)),
  at(0, -96, dot(0, 0, 21, '#33261f') + word(0, 0, '武', 27, GOLD)),
);

const stall = all(
  shadow(112, 16),
  slab(-150, 176, 110, '#3d3150'),
  glow(0, -84, 56, '#c9a6f0'),
  pair(pole('M90 0v-156', DARK, 5)),
  shape('M-30-52q0-44 30-48q30 4 30 48z', '#5b4a78'),
  dot(0, -96, 19, '#241c30'),
  pair(oval(7, -93, 3, 2, '#fbe58c', FLAT)),
  shape('M-42-102l42-26l42 26q-42 10-84 0z', STRAW),
  slab(-54, 190, 54, WOOD),
  slab(-54, 96, 42, '#7d5a9b', 2, THIN),
  word(0, -33, '奇', 28, GOLD),
  at(-64, -54, vase(), 0.55),
  at(54, -54, dot(0, -8, 9, '#e0a14c', THIN) + dot(0, -21, 6, '#e0a14c', THIN)),
  dot(76, -63, 9, '#8fd6c4', THIN),
  times(7, (i) => shape(`M${-84 + i * 24} -186h24L${-80 + i * 32} -150q-16 20-32 0z`, i % 2 ? CARD : '#7d5a9b')),
  at(-104, -146, lantern('#9a74c0'), 0.7),
);
const dove = all(
  shape('M-16-10q8 4 14 0q2-10 10-8t4 10q-6 14-28-2z', '#ffffff', THIN),
  dot(7, -13, 1.2, INK, FLAT),
  line('M13-13h4', RED),
);
const postHouse = all(
  house(176, 116, {tiles: JADE}),
  at(0, -106, plaque('驿', 22)),
  at(-30, -176, dove),
  at(26, -176, flip(dove)),
  at(
    -84,
    6,
    all(pole('M0 0v-30', WOOD, 5), slab(-68, 44, 40, RED, 6), slab(-58, 30, 20, PAPER, 1, THIN), line('M-15-58l15 11l15-11')),
  ),
  at(86, 4, sack(), 0.8),
);
const drum = all(
  pole('M-18 0l30-34M18 0l-30-34', DARK, 4),
  dot(0, -48, 25, RED),
  dot(0, -48, 18, PAPER, THIN),
  dot(0, -48, 5, RED, FLAT),
);
const ring = all(
  shadow(122, 16),
  pair(pole('M84-84v-96', RED, 7), dot(84, -184, 6, GOLD, THIN), shape('M88-176l34 12l-34 16z', GOLD, THIN)),
  slab(-172, 150, 36, RED),
  word(0, -154, '以武会友', 27, '#fbe6ac'),
  shape('M-90-92h180l22 56h-224z', '#c2955f'),
  oval(0, -63, 56, 19, RED, THIN),
  word(0, -64, '擂', 28, GOLD),
  slab(-36, 224, 36, DARK),
  times(4, (i) => shape(`M${-112 + i * 56} -36q28 30 56 0z`, RED, THIN)),
  pair(pole('M108-38v-40', RED, 5), line('M108-72L86-118', STRAW, 4)),
  at(0, -34, steps(44, 3, PINE)),
  at(-66, -80, drum, 0.65),
);
const escortOffice = all(
  house(176, 112, {tiles: '#6b5f5c', plaster: '#d6d0c0', door: INDIGO}),
  at(0, -102, plaque('镖', 22)),
  at(-112, 2, banner('镖', GOLD, 190, INK)),
  each([-22, 22], (angle) => at(0, -44, turn(angle, slab(-5, 76, 11, PINE, 1, THIN)))),
  at(70, 8, crate(), 0.8),
  at(102, -12, wheel(18)),
);

export const pictures = [
  backdrop('Place_Town', town),
  standing('Landmark_ForgeRoad', 240, 196, mountainGate),
  standing('Landmark_HallRoad', 250, 175, hallRoad),
  standing('Landmark_MysteryStall', 260, 210, stall, 18),
  standing('Landmark_PostHouse', 260, 220, postHouse, 18),
  standing('Landmark_Ring', 260, 215, ring, 18),
  standing('Landmark_EscortOffice', 260, 220, escortOffice, 18),
];
