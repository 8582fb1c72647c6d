// The handbill that the local advert shows.
import { circle, ellipse, inked, line, palette, path, polygon, rod, shadow, text, at } from '../../../tools/art/ink.mjs';

const jar = (x, y, scale, word) => at(x, y, [
  shadow(0, 0, 78),
  inked(
    path('M-44-150Q-96-118-86-62Q-78-18-50 0H50Q78-18 86-62Q96-118 44-150Z', palette.wood),
    line('M-64-112Q-74-88-68-62', '#b98556', 7),
    path('M-54-146Q-60-186 0-188Q60-186 54-146L66-128L34-138L0-128L-34-138L-66-128Z', palette.vermilion),
    line('M-52-150Q0-140 52-150', palette.gold, 6),
    polygon([[0, -116], [46, -70], [0, -24], [-46, -70]], palette.vermilion),
  ),
  text(0, -70, word, 44, palette.paper),
], scale);

export const pictures = [
  {
    name: 'advert_wine', width: 520, height: 440,
    body: [
      circle(250, 220, 196, palette.card, { stroke: 'none' }),
      inked(rod('M452 400V24', palette.wood, 8), rod('M462 44H350', palette.wood, 5),
        path('M356 48H438V206L417 190L397 210L376 190L356 206Z', palette.indigo)),
      text(397, 116, '酒', 60, palette.paper),
      jar(110, 380, 0.8, '松'), jar(250, 408, 1.4, '醪'),
      inked(path('M372 384H456Q450 420 414 420Q378 420 372 384Z', palette.paper), ellipse(414, 384, 42, 9, palette.gold)),
    ],
  },
];
