// The courtyard behind the hall: a moon gate, a pond and room for four desks about a ring.
import {
  BLOSSOM, FLAT, LEAF, PAPER, STONE, THIN, all, at, backdrop, dot, oval, pair, scatter, shadow, shape, slab, standing, times,
} from './brush.mjs';
import {cup, stool, teapot} from './furniture.mjs';
import {house, potPlant, roof, roundWindow, stoneLamp, wall} from './masonry.mjs';
import {bamboo, birds, bush, cat, litter, meadow, pebble, pine, pond, rock, sky, steppingStone, tree} from './nature.mjs';

const garden = all(
  sky(61, -470),
  at(100, -660, birds()),
  meadow(62, -480, 870, '#b3c68e'),
  at(-260, -400, house(230, 90)),
  at(280, -370, tree(BLOSSOM), 1.2),
  at(440, -380, pine()),
  at(0, -270, wall(-520, 520, 120)),
  pair(at(230, -338, roundWindow(30)), at(420, -338, roundWindow(30))),
  times(4, (i) => at(i % 2 ? 10 : -10, -236 + i * 44, steppingStone())),
  oval(0, 90, 350, 210, '#b9b098', FLAT),
  oval(0, 90, 340, 200, '#ddd2b4', FLAT),
  scatter(4, 50, [-250, -40, 250, 220], pebble),
  at(-320, -210, bamboo()),
  at(-230, -220, rock()),
  at(320, -200, rock(), 1.3),
  at(230, -215, bush()),
  pair(at(130, -200, stoneLamp())),
  litter(6, 50, [60, -260, 480, 40], BLOSSOM),
  at(-130, 420, pond(180, 66)),
  at(130, 400, cat('#d9d2c2')),
  at(280, 490, tree(LEAF)),
  at(-450, 300, pine()),
  at(450, 230, potPlant(undefined, BLOSSOM), 1.3),
  at(-330, 720, bush()),
  at(60, 690, rock()),
  at(380, 800, bamboo()),
  at(-120, 830, tree(BLOSSOM)),
);

const moonGate = all(
  slab(-170, 200, 170, PAPER),
  dot(0, -74, 74, STONE),
  dot(0, -74, 62, '#b5432f'),
  shape('M0-136v124', 'none'),
  pair(dot(12, -72, 6, '#e0b14c', THIN)),
  slab(-12, 130, 14, STONE),
  at(0, -168, roof(250, 40)),
);
const stoneDesk = all(
  shadow(50),
  pair(at(58, 0, stool(STONE))),
  shape('M-18 0l6-36h24l6 36z', STONE),
  oval(0, -38, 46, 15, STONE),
  oval(0, -44, 46, 15, '#cfcab8'),
  at(-8, -42, teapot()),
  at(24, -40, cup()),
);

export const pictures = [
  backdrop('Place_Courtyard', garden),
  standing('Landmark_MoonGate', 260, 235, moonGate, 6),
  standing('Landmark_StoneDesk', 170, 105, stoneDesk),
];
