// Full-length portraits and heads: the figures' own pieces, larger and with a finer line.
import { still } from '../../../tools/art/still.mjs';
import { poseTracks } from '../../figures/people/motion.mjs';
import { PieceSheet, rig } from '../../figures/people/rig.mjs';
import { eachDiscipleLook, rangers, rivals, speakers, specialGuests, townsfolk } from './cast.mjs';
import { dress } from './dress.mjs';
import { HEN_NECK, henBody, henHead } from './hen.mjs';
import { moved, outlined } from './pen.mjs';

const PORTRAIT = { width: 440, height: 500, zoom: 2.85, foot: 476 };
const HEAD = { side: 128, zoom: 1.2, neck: 104 };
const FINE_LINE = 1.7;
const NECK_HEIGHT = 66;

/** How people stand for a portrait: by their way of fighting, unless their look names a stance. */
const stances = {
  punch: { front: 100, back: 38, lean: -3, head: 5, legFront: 14, legBack: -14 },
  slash: { front: 64, prop: -16, back: -34, lean: 2, head: -4, legFront: 10, legBack: -8 },
  thrust: { front: 58, prop: -5, back: -26, head: 3, legFront: 7, legBack: -7 },
  palm: { front: 68, prop: 0, back: -14, lean: 2, head: -5, legFront: 4, legBack: -4 },
  proud: { front: 60, prop: -24, back: 46, lean: 5, head: 5, swing: -7, legFront: 14, legBack: -10 },
  stooped: { front: 62, prop: 2, back: 8, lean: -7, head: 8, legFront: 6, legBack: -6 },
  hailing: { front: 76, prop: -6, back: -104, lean: -4, head: -2, swing: -6, legFront: 8, legBack: -26 },
  sneaking: { front: 84, back: 52, lean: -11, head: 12, legFront: 38, legBack: -12 },
  greeting: { front: 66, prop: -4, back: -104, lean: -1, head: -4, legFront: 6, legBack: -24, face: 'joy' },
};

function posed(person, pose) {
  const sheet = new PieceSheet((markup) => outlined(markup, FINE_LINE));
  const tracks = poseTracks(person, 1, [[0, pose]]);
  return still({ parts: rig(person, sheet.sprites('portrait', person)) }, { tracks }, (name) => sheet.find(name));
}

/** `facing` is 1 for right and -1 for left. */
function framed(name, markup, facing = 1, zoom = PORTRAIT.zoom) {
  const { width, height, foot } = PORTRAIT;
  return { name, width, height, body: moved(`translate(${width / 2 - 10 * facing} ${foot}) scale(${zoom * facing} ${zoom})`, markup) };
}

function portrait(name, look, { facing, stance } = {}) {
  const person = dress(look);
  return framed(name, posed(person, stances[stance ?? look.stance ?? person.style]), facing, PORTRAIT.zoom / Math.max(1, person.scale));
}

function cropped(name, markup, [neckX, neckY], zoom = HEAD.zoom) {
  const { side, neck } = HEAD;
  return { name, width: side, height: side, body: moved(`translate(${side / 2} ${neck}) scale(${zoom}) translate(${-neckX} ${neckY})`, markup) };
}

function head(name, look) {
  const person = { ...dress({ ...look, prop: undefined, offhand: undefined, load: undefined }), scale: 1 };
  return cropped(name, posed(person, {}), [0, NECK_HEIGHT]);
}

const hen = outlined(henBody + moved(`translate(${HEN_NECK[0]} ${-HEN_NECK[1]})`, henHead), FINE_LINE);
const bySex = (pairs, draw) => pairs.flatMap((pair, index) => pair.flatMap((look, sex) => draw(`${index + 1}_${sex}`, look)));

export const pictures = [
  // Every speaker but the young master stands on the right of the page.
  ...Object.entries(speakers).flatMap(([id, look]) => [portrait(`BS_${id}`, look, { facing: id === '1' ? 1 : -1 }), head(`HP_${id}`, look)]),
  framed('BS_18', hen, -1, 3.4),
  cropped('HP_18', hen, [HEN_NECK[0] + 2, HEN_NECK[1] - 4], 2.2),
  ...rangers.flatMap((look, index) => [
    portrait(`LiHui_${index + 1}`, look), portrait(`LiHuiSS_${index + 1}`, look, { stance: 'greeting' }), head(`XiaKeHead_${index + 1}`, look)]),
  ...specialGuests.flatMap((look, index) => [portrait(`SpecialGuest_${index + 1}`, look), head(`SpecialGuestHead_${index + 1}`, look)]),
  ...eachDiscipleLook((suffix, look) => [portrait(`DiZiLiHui_${suffix}`, look), head(`HP_${suffix}`, look)]),
  ...bySex(rivals, (suffix, look) => [head(`HP_Enemy_${suffix}`, look)]),
  ...['MysteryMan', 'Postman', 'Smith', 'Referee', 'Farmer', 'ShrineKeeper'].flatMap((name) =>
    [portrait(`BS_${name}`, townsfolk[name]), head(`HP_${name}`, townsfolk[name])]),
];
