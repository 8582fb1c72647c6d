// The escort office: a loading yard with a stable, and its two carts.
import {
  DARK, FLAT, GOLD, INDIGO, INK, PINE, RED, STRAW, THIN, WOOD, all, at, backdrop, dot, line, oval, pair, pole, rect, scatter,
  shadow, shape, slab, standing,
} from './brush.mjs';
import {chest} from './furniture.mjs';
import {banner, barrel, crate, fence, house, lantern, plaque, sack, steps, thatch, wall, well, wheel} from './masonry.mjs';
import {band, bush, fir, hen, litter, meadow, pebble, pine, road, rock, sky, tuft} from './nature.mjs';

const horse = (coat) =>
  all(
    shadow(52, 9),
    pole('M-30-40l-4 38M-18-40l2 38M20-40l-2 38M32-40l4 38', coat, 6),
    pole('M-40-62q-18 4-14 34', DARK, 5),
    oval(0, -54, 44, 21, coat),
    shape('M20-68l20-36l3-12l8 10q14 8 24 26q-4 12-14 6l-12-6l-8 32z', coat),
    pole('M20-70l19-34', DARK, 4),
    dot(54, -94, 2, INK, FLAT),
    shape('M-16-74h30v26h-30z', RED, THIN),
    line('M64-90l-6 13', RED, 3),
  );
const hay = () =>
  shadow(44) + shape('M-42 0q2-54 42-58q40 4 42 58z', STRAW) + line('M-20-10l6-26M2-14v-30M22-8l-6-26', '#ab8c48');
const stable = all(
  slab(-120, 200, 110, '#7a5c42'),
  at(-14, -4, horse('#e8dcc4'), 0.9),
  pair(rect(94, -124, 12, 124, WOOD)),
  at(0, -118, thatch(260, 56)),
  at(-100, 4, fence(200, WOOD)),
);

const yard = all(
  sky(71, -470, '#e8e2c8'),
  meadow(72, -480, -230),
  at(-340, -340, pine()),
  at(350, -340, fir(), 1.2),
  band(-240, 560, '#d6c198'),
  at(0, -230, wall(-520, 520, 90, '#d6d0c0', '#6b5f5c')),
  at(0, -210, house(380, 180, {tiles: '#6b5f5c', plaster: '#ddd6c4', door: INDIGO})),
  at(0, -368, plaque('青崖镖局', 28)),
  at(0, -210, steps(150, 3)),
  pair(at(222, -392, lantern())),
  scatter(3, 60, [-500, -170, 500, 540], (i) => (i % 2 ? pebble() : tuft('#8f9460'))),
  road('M-540 210H540', 74, '#e2d2aa'),
  road('M-540 400H540', 74, '#e2d2aa'),
  line('M-540 198H540M-540 224H540M-540 388H540M-540 414H540', '#c4b083', 3),
  at(-290, -170, banner('镖', GOLD, 210, INK)),
  at(250, -170, banner('平安', RED, 210)),
  at(-220, 70, stable),
  at(-60, 84, hay()),
  litter(2, 24, [-330, 70, 0, 130], '#c4a55c'),
  at(190, 40, crate()),
  at(246, 44, crate(WOOD)),
  at(216, 0, crate()),
  at(310, 70, chest()),
  at(130, 66, sack()),
  at(440, 20, well()),
  at(-440, -60, barrel()),
  at(50, -60, hen()),
  meadow(73, 540, 870),
  at(-500, 560, fence(1000, WOOD)),
  at(-300, 780, pine()),
  at(80, 720, rock()),
  at(320, 760, bush()),
);

const cart = (coat, cargo) =>
  all(
    at(-60, 0, shadow(76, 10)),
    at(-120, -40, banner('镖', GOLD, 110, INK), 0.9),
    at(-52, -48, cargo),
    at(-60, 0, slab(-50, 140, 13, WOOD)),
    at(70, 0, horse(coat)),
    pole('M6-44l76-12', PINE, 3),
    at(-60, -27, wheel(25)),
  );

export const pictures = [
  backdrop('Place_Escort', yard),
  standing('Cart_1', 310, 165, cart('#a8703f', chest())),
  standing('Cart_2', 310, 165, cart('#8d8a86', at(-16, 0, crate(), 0.9) + at(30, 0, sack(), 0.9))),
];
