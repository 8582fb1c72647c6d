// Seals drawn from table rows: one for each talent school and each ladder buff.
import { at, palette } from '../../../tools/art/ink.mjs';
import { rowsOf } from '../../../tools/art/tables.mjs';
import { characterPicker, roundSeal, squareSeal, statColours } from './seal.mjs';

const { jade, amber, indigo, plum } = palette;
const schoolColours = [jade, amber, indigo, plum];
const schoolCharacter = characterPicker('松疾泉');

const school = ({ ID, Name }, index) => ({
  name: `TalentType_${ID}`, width: 154, height: 154,
  body: at(77, 77, roundSeal(schoolCharacter(Name), schoolColours[index % schoolColours.length]), 1.4),
});

/** By the column that a buff fills. */
const buffKinds = {
  WaiBai: ['外', statColours.wai], NeiBai: ['内', statColours.nei], QingBai: ['轻', statColours.qing], Score: ['先', amber],
};

function buff(row) {
  const [, kind] = Object.entries(buffKinds).find(([column]) => row[column]);
  return { name: `DailyChallengeBuff_${row.ID}`, width: 110, height: 110, body: at(55, 55, roundSeal(...kind)) };
}

export const pictures = [...rowsOf('PropertyTalentSchool').map(school), ...rowsOf('PropertyQiecuoBuff').map(buff)];
