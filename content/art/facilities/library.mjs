// The library's facilities.
import {
  CLAY, DARK, FLAT, GOLD, INK, PAPER, RED, THIN, all, at, dot, each, line, oval, pair, pole, rect, shape, slab, times, tone,
  turn, word,
} from '../places/brush.mjs';
import {bookcase, cushion, inkSet, openBook, scroll, stool, table} from '../places/furniture.mjs';
import {books, lantern, roof, steam} from '../places/masonry.mjs';
import {crest, family, jadeDisc, mounted, tassel} from './grades.mjs';

const BLACK_LACQUER = '#3d3130';

function desk(grade) {
  const {level, body, frame, trim, cloth} = grade,
    wood = ['#dcc094', BLACK_LACQUER, frame, frame, '#62323c'][level - 1],
    width = 130 + level * 8;
  return mounted(
    grade,
    184,
    level > 1 &&
      slab(-104, 66, 60, wood, 12) + slab(-95, 46, 40, level === 2 ? RED : body, 7, THIN) + at(0, -104, crest(grade), 0.9),
    table(width, 48, wood, level === 2 ? RED : body),
    level > 3 && slab(-42, 60, 34, cloth, 2, THIN) + word(0, -25, '文', 24, level === 5 ? trim : frame),
    at(0, -50, openBook(), 1.1),
    at(48, -52, inkSet()),
    level === 4 && oval(36, -55, 11, 5, body, THIN),
    level < 3
      ? at(-46, -52, books(level + 1))
      : at(-62, -52, pole('M-8 0h16M0 0v-58q0-14 16-12', level === 3 ? trim : body, 3) + at(16, -72, lantern('#f6d98a'), 0.6)),
    level > 3 && pair(at(width / 2, -46, tassel())),
  );
}

/** What stands on a tall case: books, then ornament, and at last a little roof. */
const caseTop = (grade, width) =>
  grade.level === 5
    ? at(0, 0, roof(width + 34, 26, grade.body)) + at(0, -28, crest(grade), 0.7) + pair(at(width / 2 + 10, 0, tassel()))
    : slab(-6, width + 12, 8, grade.level === 1 ? grade.frame : grade.trim) +
      at(0, -6, grade.level < 3 ? books(grade.level) : crest(grade));

function bookshelf(grade) {
  const {level, body, trim} = grade,
    rows = [2, 3, 3, 4, 4][level - 1],
    width = 104 + level * 7,
    height = rows * 36 + 14;
  return mounted(
    grade,
    160,
    bookcase(level, width, rows, level === 1 ? '#b9b56c' : body, 36),
    at(0, -height, caseTop(grade, width)),
    level > 2 &&
      pair(
        rect(0, -44, width / 2 - 6, 36, tone(body, -0.12), 1, THIN),
        at(12, -26, level === 4 ? jadeDisc(7) : dot(0, 0, 6, trim, THIN)),
      ),
  );
}

function scrollRack(grade) {
  const {level, body, frame, trim} = grade,
    rows = [2, 3, 3, 4, 4][level - 1],
    height = rows * 36 + 10,
    wood = level === 2 ? BLACK_LACQUER : body;
  const roll = (x, y) =>
    dot(x, y, 7, PAPER, 'stroke-width="1.5"') + dot(x, y, 3, level === 1 ? frame : level === 2 ? RED : body, FLAT);
  return mounted(
    grade,
    160,
    at(
      level > 1 ? -14 : 0,
      0,
      all(
        slab(-height, 112, height, wood),
        times(rows * 3, (i) =>
          at(
            ((i % 3) - 1) * 35,
            -8 - ((i / 3) | 0) * 36,
            slab(-31, 30, 31, tone(DARK, -0.25), 1, THIN) +
              ((i + level) % 5 ? roll(-7, -7) + roll(7, -7) : '') +
              (i % 2 ? roll(0, (i + level) % 5 ? -20 : -7) : ''),
          ),
        ),
        at(0, -height, caseTop(grade, 112)),
      ),
    ),
    level > 1 &&
      at(
        56,
        18 - height,
        scroll(38, 84, word(0, -14, '心', 21) + word(0, 12, '法', 21), level === 2 ? RED : level === 5 ? frame : trim),
      ),
  );
}

function incenseBurner(grade) {
  const {level, body, frame, trim} = grade,
    metal = [CLAY, '#77706a', body, '#eef4e6', body][level - 1];
  const sticks = each([-9, 0, 9], (x) => line(`M${x} -50l${x / 2} -30`, RED, 2.5) + dot(x * 1.5, -81, 2, '#ffb050', FLAT));
  const peaks = each(
    [[0, -62, 1.2], [-17, -50, 0.9], [17, -50, 0.9], [0, -48, 0.7]],
    ([x, y, scale]) => at(x, y, shape('M-16 0q4-24 16-30q12 6 16 30z', level === 3 ? '#6f9484' : trim, THIN), scale),
  );
  const petals = each([-2, 2, -1, 1, 0], (i) =>
    at(i * 9, -20, turn(i * 22, shape('M0 0q-22-14 0-40q22 26 0 40z', i % 2 ? body : metal, THIN))),
  );
  const crane = all(
    line('M-3 0v-44M5 0v-44', INK, 3),
    pole('M-8-60q-16-12-6-30t-2-24', body, 5),
    shape('M-16-60q14-18 30 0l10 26q-34-2-40-26z', body, THIN),
    dot(-16, -116, 6, body, THIN),
    dot(-15, -121, 3, RED, FLAT),
    line('M-22-115l-14 4', INK, 3),
  );
  return mounted(
    grade,
    level === 5 ? 170 : 120,
    level === 5 && pair(at(60, 0, crane)),
    level > 1 && table(78, 20, level === 2 ? body : frame),
    at(
      0,
      level > 1 ? -26 : 0,
      all(
        at(0, level > 2 ? -92 : -82, steam()),
        level === 3 || level === 5 ? peaks : sticks,
        pair(pole('M18-16l6 14', metal, 6), level < 4 && pole('M30-44q14-2 10-16', metal, 4)),
        shape('M-30-48q-14 36 30 36t30-36z', metal),
        slab(-53, 68, 8, level > 2 ? trim : tone(metal, 0.2), 4),
        level === 4 ? petals : word(0, -30, '香', 20, level === 5 ? frame : PAPER),
      ),
    ),
  );
}

function goTable(grade) {
  const {level, body, frame, trim, cloth} = grade,
    grid = level === 3 ? '#8a5420' : DARK;
  const board = all(
    shape('M-38-36h76l10 40h-96z', level === 4 ? trim : level === 5 ? '#fbe08a' : '#e3c58c', THIN),
    times(6, (i) => line(`M${-30 + i * 12} -32L${-38 + i * 15.2} 0`, grid, 1)),
    times(5, (i) => line(`M${-30 - i * 2} ${-32 + i * 8}h${60 + i * 4}`, grid, 1)),
    each(
      [[-19, -24], [7, -16], [-7, -16], [21, -8], [19, -24], [-21, -8], [6, -25], [-7, -7]].slice(0, level + 3),
      ([x, y], i) => oval(x, y, 4.6, 3.6, i % 2 ? '#fffaf0' : level === 4 ? '#2f7a5c' : INK, 'stroke-width="1"'),
    ),
  );
  const parasol =
    pole('M62-20v-124', frame, 3) +
    at(
      40,
      -124,
      shape('M-52 0q16-30 52-34q36 4 52 34z', level === 5 ? cloth : body) +
        line('M0-34L-22 0M0-34L22 0', trim) +
        pair(at(48, 0, tassel(GOLD), 0.7)),
    );
  return mounted(
    grade,
    186,
    level > 3 && parasol,
    pair(at(70, 0, level < 3 ? stool(body) : stool(frame) + at(0, -20, cushion(cloth, 18)))),
    level === 1
      ? shape('M-46 0q12-10 8-44h76q-4 34 8 44z', frame) +
          line('M-20-30v22M4-34v16M22-28v22', DARK) +
          oval(0, -52, 56, 25, '#d9b77e')
      : pair(shape('M26-34h16q6 22-2 34h-10q6-14-4-34z', frame)) + slab(-40, 100, 14, body),
    at(0, level === 1 ? -38 : -43, board, level === 1 ? 0.8 : 1),
    level > 2 && pair(oval(30, -84, 10, 7, body, THIN)),
    level > 2 && at(0, -8, crest(grade), 0.6),
  );
}

export const pictures = [
  family('S_2_1_1', 210, 180, desk),
  family('S_2_2_1', 190, 250, bookshelf),
  family('S_2_2_2', 190, 250, scrollRack),
  family('S_2_4_1', 200, 190, incenseBurner),
  family('S_2_5_1', 210, 200, goTable),
].flat();
