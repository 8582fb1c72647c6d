// The hen as a figure: she surveys her hall, and now and then pecks at it.
import { HEN_NECK, henBody, henHead } from '../../art/people/hen.mjs';
import { cutOut, figureLine, pivotOf } from './rig.mjs';

const BODY = [44, 68, 32, 8];
const HEAD = [16, 40, 26, 12];
const track = (part, channel, ...keys) => ({ part, channel, keys });

export const pictures = [cutOut('piece_hen_body', BODY, figureLine(henBody)), cutOut('piece_hen_head', HEAD, figureLine(henHead))];

export const figures = [{
  name: 'Speaker_18',
  size: [80, 84],
  parts: [
    { name: 'body', x: 0, y: 0, pivot: pivotOf(BODY), sprite: 'piece_hen_body' },
    { name: 'head', parent: 'body', x: HEN_NECK[0], y: HEN_NECK[1], pivot: pivotOf(HEAD), sprite: 'piece_hen_head' },
  ],
  clips: {
    idle: { length: 4, events: [], tracks: [
      track('body', 'scaleY', [0, 1], [1, 1.03], [2, 1], [3, 1.03], [4, 1]),
      track('head', 'rotation', [0, 0], [0.9, 0], [1, 14], [2, 14], [2.1, 0], [2.9, 0], [3.05, -62], [3.2, -30], [3.3, -62], [3.55, 0]),
    ] },
    walk: { length: 0.5, events: [], tracks: [
      track('body', 'rotation', [0, -5], [0.25, 5], [0.5, -5]),
      track('head', 'x', [0, -2], [0.12, 4], [0.5, -2]),
    ] },
  },
}];
