// The title screen's backdrop. Its middle 750 x 1334 is always seen; the sky is the logo's and the forecourt the button's.
import { at, flat, grain, inked, mirrored, path } from '../../../tools/art/ink.mjs';
import { broom, hen, person, stewardHead, youngMaster } from '../comic/cast.mjs';
import {
  birds, cloud, dummy, farPine, gate, lantern, leaf, mountains, paving, pine, plaque, rock, strew, sun, tuft, wall, wash,
} from '../comic/scenery.mjs';

const [width, height] = [1000, 1700];

const body = [
  wash(0, 0, width, 1000, '#c5dbd0', '#fbedc6'), at(745, 690, sun(62, '#e4784f')),
  mountains(940, '#b0c7bb', '#f3ebca', [[70, 430, 200], [380, 310, 220], [930, 380, 190]]),
  at(250, 700, cloud, 1.1), at(850, 760, cloud), at(880, 190, cloud, 1.2), at(130, 150, cloud, 0.9), at(590, 660, birds, 1.2),
  mountains(1040, '#7fa596', '#dfe3c0', [[200, 290, 220], [690, 270, 240], [980, 250, 160]]),
  strew(farPine('#6c9a80'), 40, [0, 960, width, 40], 3, 1.2),
  inked(at(170, 1060, pine, 1.55), at(840, 1060, mirrored(pine), 1.4)),
  paving(0, 1126, width, 580),
  inked(at(500, 1130, [
    wall(-440, 440), gate({ open: true }), at(0, -196, plaque), at(-142, -230, lantern), at(142, -230, lantern),
  ], 1.2)),
  path('M410 1150H590L700 1700H300Z', '#fff3c4', { ...flat, opacity: 0.22 }),
  at(240, 1196, dummy, 0.95), at(240, 1062, hen, 0.7),
  at(500, 1186, youngMaster('glad', { arms: [[-26, -48, -2, -56], [26, -48, 6, -56]] }), 1.15),
  at(735, 1200, mirrored(person({
    robe: '#8a6544', head: stewardHead, arms: [[-28, -54, -14, -48], [30, -54, 44, -66]], held: at(52, 0, broom, 0.9, -6),
  })), 1.05),
  strew(leaf('#d9a04a'), 7, [590, 1196, 80, 26], 5, 1, 180),
  inked(at(70, 1560, rock, 2), at(160, 1580, rock), at(930, 1600, mirrored(rock), 2.2)),
  strew(tuft, 6, [20, 1240, 190, 240], 2, 1.3), strew(tuft, 6, [800, 1240, 190, 240], 6, 1.3),
  grain(0, 0, width, height),
];

export const pictures = [{ name: 'title_backdrop', width, height, body }];
