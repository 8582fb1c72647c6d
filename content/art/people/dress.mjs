// Dresses a look from the wardrobe: gives the markup of each of its pieces, drawn about the piece's joint.
import { cuts, layers, leg, loads, sleeves } from './clothes.mjs';
import { beards, brows, cheeks, ears, eyePair, eyes, jaws, marks, mouths, nose } from './faces.mjs';
import { fringes, hairdos, hats } from './hair.mjs';
import { darker, each, moved, oval, pick, shape, tone, wash } from './pen.mjs';
import { props } from './props.mjs';

/** How far the middle of the head is above the neck. */
export const HEAD_RISE = 23;
/** How far above the middle of the head long hair swings from. */
export const CROWN_RISE = 32;

const builds = {
  plain: { girth: 1, scale: 1 }, thin: { girth: 0.86, scale: 1 }, tall: { girth: 1, scale: 1.07 },
  child: { girth: 0.95, scale: 0.88 }, stout: { girth: 1.25, scale: 1.02 }, huge: { girth: 1.42, scale: 1.1 },
};

const colour = (name) => pick(tone, name);
const worn = (shelf, entry) => (entry ? pick(shelf, entry[0])(entry[1] && colour(entry[1])) : '');
const onNeck = (markup) => markup && moved(`translate(0 ${-HEAD_RISE})`, markup);

function headPieces(look, skin) {
  const [fringe, hairdo, hairName = 'black', ribbon = 'indigo'] = look.hair;
  const [eye, brow, mouth, jaw = 'round'] = look.face;
  const hair = colour(hairName);
  const { crown = '', tail = '' } = pick(hairdos, hairdo)(hair, colour(ribbon));
  const beard = look.beard ? pick(beards, look.beard)(hair) : '';
  const has = (mark) => look.marks?.includes(mark);
  const hooded = look.hat?.[0] === 'hood';
  const pair = (name) => eyePair(pick(eyes, name), has('eyepatch'));
  const mouthUnderBeard = look.beard !== 'full' && mouth !== 'shout';
  return {
    tail: tail && moved(`translate(0 ${CROWN_RISE})`, tail),
    head: onNeck(crown + ears(skin) + shape(pick(jaws, jaw), skin) + (look.stern ? '' : cheeks) + nose(skin) + pick(fringes, fringe)(hair) +
      (hooded ? worn(hats, look.hat) : '') + (mouthUnderBeard ? pick(mouths, mouth) + beard : beard + pick(mouths, mouth)) +
      pick(brows, brow)(hair) + each(look.marks ?? [], (mark) => pick(marks, mark)) + (hooded ? '' : worn(hats, look.hat))),
    eyes: pair(eye), wince: pair('wincing'), joy: pair('smiling'), doze: pair('shut'),
    shout: has('mask') || has('veil') ? '' : onNeck(mouths.shout),
  };
}

/** Returns {pieces, girth, scale, style}; a piece that the look lacks is empty. */
export function dress(look) {
  const [cutName, robe, trim = 'paper', belt = 'paper', lower] = look.robe;
  const cut = pick(cuts, cutName);
  const colours = {
    skin: colour(look.skin ?? 'fair'), robe: colour(robe), trim: colour(trim), belt: colour(belt), shoes: tone.black,
    sleeve: colour(look.sleeve ?? robe), lower: lower ? colour(lower) : darker(colour(robe), 0.5),
  };
  const build = pick(builds, look.build ?? 'plain');
  const widened = (markup) => markup && moved(`scale(${build.girth} 1)`, markup);
  const held = (name) => (name ? pick(props, name) : { style: 'punch', draw: '' });
  return {
    ...build,
    style: held(look.prop).style,
    pieces: {
      ...headPieces(look, colours.skin),
      shadow: wash(oval(0, 0, 28, 7, tone.ink), 0.2),
      load: worn(loads, look.load),
      body: widened(cut.draw(colours) + each(look.wears ?? [], (layer) => worn(layers, layer))),
      arm: sleeves[cut.sleeve](colours),
      leg: leg(colours),
      prop: held(look.prop).draw,
      offhand: held(look.offhand).draw,
    },
  };
}
