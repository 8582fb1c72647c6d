// Lets a generator draw one picture for each row of a content table.
import { readdirSync, readFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const tablesFolder = fileURLToPath(new URL('../../content/tables', import.meta.url));

/** The rows of the table of a row class, each an object of cell texts by column name. */
export function rowsOf(rowClass) {
  const file = readdirSync(tablesFolder, { recursive: true }).find((path) => basename(path) === `${rowClass}.tsv`);
  if (!file) throw new Error(`there is no table ${rowClass}`);
  const [columns, ...rows] = readFileSync(join(tablesFolder, file), 'utf8').split(/\r?\n/)
    .filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));
  return rows.map((cells) => Object.fromEntries(columns.map((column, index) => [column, cells[index] ?? ''])));
}
