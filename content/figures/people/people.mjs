// Every person as a figure.
import { eachDiscipleLook, men, rangers, rivals, speakers, specialGuests, townsfolk, women } from '../../art/people/cast.mjs';
import { dress } from '../../art/people/dress.mjs';
import { clipsOf, movesOf } from './moves.mjs';
import { FIGURE_SIZE, PieceSheet, rig } from './rig.mjs';

const sheet = new PieceSheet();

function figure(name, look) {
  const person = dress(look);
  return { name, size: FIGURE_SIZE, parts: rig(person, sheet.sprites(name, person)), skins: {}, clips: clipsOf(person) };
}

/** One figure with the skins "guest1" onward. A guest's attack is the whole training form. */
function crowd(name, looks) {
  const members = looks.map((look, index) => figure(`${name}${index + 1}`, look));
  const skinOf = ({ parts }) => Object.fromEntries(parts
    .filter((part, index) => part.sprite !== members[0].parts[index].sprite).map((part) => [part.name, part.sprite ?? '']));
  const person = dress(looks[0]);
  const moves = movesOf(person);
  return {
    ...members[0], name,
    skins: Object.fromEntries(members.map((member, index) => [`guest${index + 1}`, skinOf(member)])),
    clips: clipsOf(person, { ...moves, attack: moves.train }),
  };
}

const bySex = (prefix, pairs) => pairs.flatMap((pair, index) => pair.map((look, sex) => figure(`${prefix}_${index + 1}_${sex}`, look)));

export const figures = [
  crowd('manskeletondata', men),
  crowd('womanskeletondata', women),
  ...eachDiscipleLook((suffix, look) => [figure(`Career_${suffix}`, look)]),
  ...bySex('Enemy', rivals),
  ...Object.entries(speakers).map(([id, look]) => figure(`Speaker_${id}`, look)),
  ...rangers.flatMap((look, index) => [figure(`SpineXiaKe_${index + 1}`, look), figure(`${look.key}data`, look)]),
  ...specialGuests.map((look, index) => figure(`SpecialGuest_${index + 1}`, look)),
  ...Object.entries(townsfolk).map(([name, look]) => figure(name, look)),
];

export const pictures = sheet.pictures;
