// Seals drawn from table rows: one for each talent school, and one for each skill and talent, carved with a
// character of its name that no other of its table has, in the shape and colour of what it does.
import { at, palette } from '../../../tools/art/ink.mjs';
import { rowsOf } from '../../../tools/art/tables.mjs';
import { effectLooks } from './marks.mjs';
import { characterPicker, roundSeal } from './seal.mjs';

const { jade, amber, indigo, plum } = palette;
const schoolColours = [jade, amber, indigo, plum];
const schoolCharacter = characterPicker('松疾泉');

const school = ({ ID, Name }, index) => ({
  name: `TalentType_${ID}`, width: 154, height: 154,
  body: at(77, 77, roundSeal(schoolCharacter(Name), schoolColours[index % schoolColours.length]), 1.4),
});

// Skills and talents are shown side by side, so no character serves both. A seal of one character is made
// traditional on its own, so it shuns those whose traditional form depends on the word: 扎根 is 紮根.
const character = characterPicker('', '扎卷干发面里');
const sealsOf = (rowClass, prefix) => {
  return rowsOf(rowClass).map(({ ID, Name, Effect }) => {
    const [, shape, colour] = effectLooks[Effect - 1];
    return { name: `${prefix}_${ID}`, width: 110, height: 110, body: at(55, 55, shape(character(Name), colour), 1) };
  });
};

export const pictures = [
  ...rowsOf('PropertyTalentSchool').map(school),
  ...sealsOf('PropertySkill', 'SkillSeal'),
  ...sealsOf('PropertyTalent', 'TalentSeal'),
];
