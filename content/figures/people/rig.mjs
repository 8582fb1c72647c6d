// The one skeleton that every person shares, and the sheet that collects the pieces hung on it.
import { ARM_LENGTH } from '../../art/people/clothes.mjs';
import { CROWN_RISE, HEAD_RISE } from '../../art/people/dress.mjs';
import { EYE_LEVEL } from '../../art/people/faces.mjs';
import { coarse, moved, outlined } from '../../art/people/pen.mjs';

export const FIGURE_SIZE = [90, 150];
const HIP_HEIGHT = 26;
const NECK_ABOVE_HIP = 40;
const REVERSE_GRIP = 140;

/** How far each piece may reach from its joint: [left, up, right, down]. */
const EYES = [18, 10, 22, 10];
const HELD = [26, 84, 40, 44];
const reach = {
  shadow: [30, 8, 30, 8], load: [62, 52, 60, 64], tail: [54, 20, 38, 88], leg: [10, 6, 14, 28], body: [40, 4, 40, 62],
  head: [54, 92, 56, 34], eyes: EYES, wince: EYES, joy: EYES, doze: EYES, shout: [6, 12, 10, 2],
  arm: [14, 6, 12, 38], prop: HELD, offhand: HELD,
};

export const pivotOf = ([left, up, right, down]) => [left / (left + right), down / (up + down)];
export const cutOut = (name, [left, up, right, down], markup, zoom = 1) =>
  ({ name, width: (left + right) * zoom, height: (up + down) * zoom, body: moved(`scale(${zoom}) translate(${left} ${up})`, markup) });
export const figureLine = (markup) => outlined(coarse(markup), 2.6);

/** Collects pieces as pictures. People who wear the same piece share one picture. */
export class PieceSheet {
  #byMarkup = new Map();

  constructor(finish = figureLine, zoom = 1) {
    this.finish = finish;
    this.zoom = zoom;
  }

  /** The sprite name of each of a dressed person's pieces; empty for a piece they lack. */
  sprites(owner, { pieces }) {
    return Object.fromEntries(Object.entries(pieces).map(([piece, markup]) => {
      if (!markup) return [piece, ''];
      if (!this.#byMarkup.has(markup)) this.#byMarkup.set(markup, cutOut(`piece_${owner}_${piece}`, reach[piece], this.finish(markup), this.zoom));
      return [piece, this.#byMarkup.get(markup).name];
    }));
  }

  get pictures() {
    return [...this.#byMarkup.values()];
  }

  find(name) {
    return this.pictures.find((picture) => picture.name === name);
  }
}

/** The angles of the arms and the prop when nothing moves them. */
export const restPose = ({ pieces }) => ({ front: pieces.prop ? 46 : 20, back: -20, prop: -8 });

/** A person's parts in draw order. `spine` and `nape` are the twins of torso and head for what hangs behind the legs. */
export function rig(person, sprites) {
  const { girth, scale } = person;
  const rest = restPose(person);
  const joint = (name, parent, x, y, more) => ({ name, parent, x, y, pivot: [0.5, 0.5], ...more });
  const hung = (name, piece, parent, x, y, more) =>
    joint(name, parent, x, y, { pivot: pivotOf(reach[piece]), sprite: sprites[piece] || undefined, ...more });
  const eyes = (piece, opacity) => hung(piece, piece, 'head', 0, HEAD_RISE - EYE_LEVEL, { opacity });
  const arm = (name, side, rotation, held, grip) => [
    joint(name, 'torso', side * 14 * girth, NECK_ABOVE_HIP - 8, { rotation }),
    hung(held, held, name, 0, -ARM_LENGTH, { rotation: grip }),
    hung(`${name}Sleeve`, 'arm', name, 0, 0),
  ];
  return [
    joint('root', undefined, 0, 0, { scale }),
    hung('shadow', 'shadow', 'root', 0, 1),
    joint('hip', 'root', 0, HIP_HEIGHT),
    joint('spine', 'hip', 0, 0),
    joint('nape', 'spine', 0, NECK_ABOVE_HIP),
    hung('tail', 'tail', 'nape', 0, HEAD_RISE + CROWN_RISE),
    hung('load', 'load', 'spine', 0, NECK_ABOVE_HIP),
    hung('legBack', 'leg', 'hip', -8 * girth, 0),
    hung('legFront', 'leg', 'hip', 7 * girth, 0),
    joint('torso', 'hip', 0, 0),
    hung('body', 'body', 'torso', 0, NECK_ABOVE_HIP),
    hung('head', 'head', 'torso', 0, NECK_ABOVE_HIP),
    eyes('eyes', 1), eyes('wince', 0), eyes('joy', 0), eyes('doze', 0),
    hung('shout', 'shout', 'head', 0, 0, { opacity: 0 }),
    ...arm('armFront', 1, rest.front, 'prop', rest.prop - rest.front),
    ...arm('armBack', -1, rest.back, 'offhand', REVERSE_GRIP),
  ];
}
