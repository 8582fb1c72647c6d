// Seals drawn from table rows: one for each talent school.
import { at, palette } from '../../../tools/art/ink.mjs';
import { rowsOf } from '../../../tools/art/tables.mjs';
import { characterPicker, roundSeal } from './seal.mjs';

const { jade, amber, indigo, plum } = palette;
const schoolColours = [jade, amber, indigo, plum];
const schoolCharacter = characterPicker('松疾泉');

const school = ({ ID, Name }, index) => ({
  name: `TalentType_${ID}`, width: 154, height: 154,
  body: at(77, 77, roundSeal(schoolCharacter(Name), schoolColours[index % schoolColours.length]), 1.4),
});

export const pictures = rowsOf('PropertyTalentSchool').map(school);
