// The scripture library: a wall of books about a moon window, a reading floor and a veranda.
import {
  BLOSSOM, DARK, FLAT, GOLD, INDIGO, INK, JADE, PAPER, RED, STONE, THIN, WOOD, all, at, backdrop, column, dot, glow, line, oval,
  pair, pole, rect, shadow, shape, slab, standing, times, turn, word,
} from './brush.mjs';
import {bookcase, chest, cushion, floorLamp, inkSet, openBook, scrollTub, table, vase} from './furniture.mjs';
import {
  backWall, balustrade, books, couplet, lantern, pillar, plaque, potPlant, roof, rug, steps, stoneLamp,
} from './masonry.mjs';
import {bamboo, band, boards, bush, cat, meadow, pine, rock, sky, steppingStone} from './nature.mjs';

const WALL_FOOT = -200;

const moonWindow = all(
  dot(0, 0, 84, WOOD),
  dot(0, 0, 73, '#d9e8da'),
  dot(26, -30, 15, '#f3cf86', FLAT),
  shape('M-66 30q24-58 48-24q26-34 82 26a73 73 0 0 1-130-2z', '#98b3a0', FLAT),
  line('M-70-14q30-4 52-32M-44-22q14 6 30 0', DARK, 4),
  times(5, (i) => dot(-56 + i * 10, -22 - (i % 2 ? -4 : i * 5), 4.5, BLOSSOM, 'stroke-width="1"')),
  dot(0, 0, 73, 'none'),
);
const ladder =
  pole('M0 0l14-200M34 0l14-200', '#c39a63', 4) + times(6, (i) => pole(`M${2 + i * 2} ${-24 - i * 30}h34`, '#c39a63', 3));

const room = all(
  sky(11, -600, '#d8e4dc'),
  at(
    0,
    -580,
    slab(-110, 520, 110, PAPER) +
      times(6, (i) => at(-250 + i * 100, 0, pillar(110, DARK, 16))) +
      at(0, -104, roof(680, 70, '#4b6a66')),
  ),
  boards(4, -520, WALL_FOOT, 1040, 750, '#c9a474', 38),
  backWall(WALL_FOOT, 310, '#e6dcc0', DARK, '#4b6a66'),
  at(0, -330, moonWindow),
  at(0, -448, plaque('藏经阁', 32)),
  at(-112, -410, couplet('书中有拳脚', 19, INDIGO)),
  at(112, -410, couplet('纸上起风雷', 19, INDIGO)),
  at(-262, WALL_FOOT, bookcase(1, 196, 6)),
  at(262, WALL_FOOT, bookcase(2, 196, 6)),
  at(-470, WALL_FOOT, bookcase(3, 160, 6)),
  at(470, WALL_FOOT, bookcase(4, 160, 6)),
  pair(at(150, WALL_FOOT + 4, pillar(296, DARK)), at(376, WALL_FOOT + 4, pillar(296, DARK))),
  at(305, WALL_FOOT + 16, ladder),
  at(0, 110, rug(230, 300, INDIGO)),
  at(0, 110, all(dot(0, 0, 56, 'none', `stroke="${GOLD}" ${THIN}`), word(0, 0, '静', 66, '#d9bd78'))),
  at(50, 236, cat('#d9d2c2')),
  pair(at(128, -110, floorLamp())),
  at(-338, 270, books(4)),
  at(-312, 286, books(2)),
  at(345, 260, scrollTub()),
  at(-250, 290, turn(-12, openBook())),
  at(-440, -60, chest(WOOD)),
  at(440, -50, vase(), 1.3),
  at(-440, 200, potPlant(), 1.4),
  at(440, 230, chest()),
  at(440, 188, books(3)),
  at(-430, 420, scrollTub()),
  at(430, 440, floorLamp()),
);

const veranda = all(
  meadow(12, 560, 870),
  band(545, 572, STONE, ''),
  at(0, 550, pair(balustrade(100, 520, DARK))),
  at(0, 556, steps(170, 3)),
  times(5, (i) => at(i % 2 ? 16 : -12, 630 + i * 48, steppingStone())),
  pair(at(140, 690, stoneLamp())),
  at(-300, 790, bamboo()),
  at(-420, 760, bamboo()),
  at(300, 720, rock()),
  at(420, 800, pine()),
  at(220, 810, bush()),
);

const masterSeat = all(
  shadow(92, 16),
  slab(-26, 176, 26, DARK),
  slab(-36, 186, 12, WOOD),
  shape('M-66-36v-86q30-4 40-22h52q10 18 40 22v86z', WOOD),
  slab(-114, 104, 66, '#efe2bf', 4, THIN),
  glow(0, -84, 44),
  word(0, -86, '掌门', 36, RED),
  at(0, -30, cushion(RED, 46)),
  pair(rect(68, -72, 12, 38, WOOD), dot(74, -76, 7, GOLD, THIN)),
);
const challengeBoard = all(
  shadow(70),
  pair(rect(50, -140, 11, 140, DARK)),
  slab(-130, 112, 92, WOOD),
  at(0, -138, roof(164, 30)),
  at(-22, -86, turn(-5, slab(-36, 46, 76, PAPER, 1, THIN) + column(0, -14, '战书', 27, RED))),
  at(28, -92, turn(7, slab(-24, 36, 50, '#e9d9b6', 1, THIN) + line('M-9-14v28M0-14v20M9-14v28', INK, 1.5))),
  pole('M-22-122l-16-18', '#d5dcdc', 3),
  line('M-38-140q-14 0-16 16', RED, 5),
);
const travelDesk = all(
  table(150, 46),
  at(-8, -52, shape('M-42 4l6-18h66l8 18z', PAPER, THIN) + line('M-28 0q12-14 24-6t28-4', RED)),
  at(52, -52, inkSet()),
  at(-54, -54, oval(0, -10, 17, 13, JADE) + shape('M0-22l-11-10l11 3l11-3z', JADE, THIN)),
);

export const pictures = [
  backdrop('Place_Library', room, veranda, pair(at(430, -500, lantern()))),
  standing('Landmark_MasterSeat', 200, 170, masterSeat),
  standing('Landmark_ChallengeBoard', 180, 210, challengeBoard, 18),
  standing('Landmark_TravelDesk', 180, 110, travelDesk),
];
