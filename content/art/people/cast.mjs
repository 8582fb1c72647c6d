// Who looks how. A look names entries of the wardrobe and colours of `tone`; `dress` fills in the rest.
// hair: [fringe, hairdo, colour?, ribbon?]   face: [eyes, brows, mouth, jaw?]   hat, load, wears: [name, colour?]
// robe: [cut, colour, trim?, belt?, skirt or trousers?]   stance: how they sit for a portrait   stern: no rosy cheeks

const man = (look) => ({ hair: ['swept', 'topknot'], face: ['dot', 'level', 'smile'], ...look });
const woman = (look) => ({ hair: ['parted', 'highBun'], face: ['lashes', 'soft', 'smile'], ...look });

export const youngMaster = man({ hair: ['swept', 'topknot', 'black', 'gold'], face: ['bright', 'level', 'smile'], robe: ['gown', 'jade', 'paper', 'gold'], wears: [['pendant']], prop: 'abacus' });
export const steward = man({ hair: ['combed', 'topknot', 'grey', 'wood'], face: ['smiling', 'bushy', 'smile'], beard: 'short', marks: ['wrinkles'], robe: ['gown', 'wood', 'hemp', 'darkWood'], prop: 'broom', stance: 'stooped' });
export const postGirl = woman({ hair: ['bangs', 'buns', 'black', 'red'], face: ['bright', 'soft', 'laugh'], robe: ['tunic', 'brightGold', 'white', 'red', 'jade'], wears: [['satchel', 'wood']], prop: 'letter', build: 'child', stance: 'hailing' });

/** By speaker number. The hen, 18, is drawn by hand. */
export const speakers = {
  1: youngMaster,
  2: steward,
  3: man({ hair: ['combed', 'pinned', 'snow', 'wood'], face: ['sly', 'flowing', 'laugh'], beard: 'long', marks: ['redNose'], robe: ['gown', 'stone', 'paper', 'wood'], wears: [['patches', 'indigo']], prop: 'gourd' }),
  4: postGirl,
  5: man({ hair: ['spiky', 'none'], face: ['sleepy', 'worried', 'teeth', 'slim'], hat: ['crooked', 'slate'], marks: ['plaster'], robe: ['vest', 'moss', 'hemp', 'hemp'], prop: 'notes', stance: 'stooped', build: 'thin' }),
  6: woman({ hair: ['parted', 'lowBun'], face: ['lashes', 'level', 'laugh', 'plump'], hat: ['kerchief', 'indigo'], robe: ['tunic', 'rose', 'paper', 'indigo'], wears: [['apron', 'white']], prop: 'ladle', build: 'stout' }),
  7: man({ hair: ['bald', 'none'], face: ['glaring', 'fierce', 'grin', 'square'], beard: 'full', skin: 'tan', robe: ['vest', 'ochre', 'darkWood', 'red'], prop: 'weight', build: 'huge' }),
  8: woman({ hair: ['locks', 'ponytail', 'black', 'red'], face: ['keen', 'soft', 'smirk', 'slim'], robe: ['tunic', 'red', 'white', 'black', 'white'], prop: 'sword', stance: 'proud' }),
  9: man({ hair: ['combed', 'none'], face: ['sly', 'soft', 'smirk', 'plump'], hat: ['skullcap', 'black'], beard: 'whiskers', marks: ['mole'], robe: ['gown', 'plum', 'gold', 'gold'], wears: [['coins']], prop: 'goldAbacus', build: 'stout' }),
  10: man({ hair: ['locks', 'none'], face: ['sleepy', 'worried', 'smile', 'slim'], hat: ['scholar', 'slate'], skin: 'pale', robe: ['gown', 'sky', 'white', 'indigo'], prop: 'fan', build: 'thin' }),
  11: woman({ hair: ['swept', 'braid'], face: ['lashes', 'level', 'grin'], hat: ['straw', 'straw'], skin: 'brown', robe: ['tunic', 'indigo', 'hemp', 'red'], prop: 'oar' }),
  12: man({ hair: ['bald', 'none'], face: ['smiling', 'soft', 'laugh', 'plump'], marks: ['ordained'], robe: ['gown', 'orange', 'paper', 'ochre'], wears: [['cassock', 'red'], ['beads']], prop: 'bowl', build: 'stout' }),
  13: man({ hair: ['combed', 'none'], face: ['keen', 'level', 'flat', 'square'], hat: ['wrap', 'straw'], beard: 'moustache', marks: ['stubble'], skin: 'brown', robe: ['tunic', 'darkWood', 'hemp', 'red'], wears: [['scarf', 'straw']], load: ['cape', 'straw'], prop: 'sabre' }),
  14: woman({ hair: ['parted', 'pinned', 'snow', 'moss'], face: ['sleepy', 'worried', 'frown'], marks: ['wrinkles'], robe: ['gown', 'moss', 'hemp', 'darkWood'], load: ['basket'], prop: 'pipe', stance: 'stooped', build: 'child' }),
  15: man({ hair: ['spiky', 'loose'], face: ['keen', 'fierce', 'flat', 'square'], stern: true, skin: 'pale', robe: ['gown', 'snow', 'sky', 'sky'], wears: [['furCollar']], prop: 'longSword', build: 'tall' }),
  16: man({ hair: ['combed', 'none'], face: ['sleepy', 'fierce', 'flat', 'square'], hat: ['official', 'black'], beard: 'long', robe: ['gown', 'red', 'white', 'jade'], prop: 'gavel', stern: true }),
  17: man({ hair: ['combed', 'none'], face: ['keen', 'fierce', 'frown', 'square'], hat: ['coronet', 'gold'], marks: ['greyTemples', 'browScar', 'stubble'], robe: ['gown', 'charcoal', 'gold', 'gold'], load: ['cape', 'black'], prop: 'scabbard', stern: true, stance: 'proud', build: 'tall' }),
  19: man({ hair: ['spiky', 'wild', 'red'], face: ['glaring', 'fierce', 'shout', 'square'], beard: 'full', skin: 'tan', robe: ['vest', 'orange', 'gold', 'black'], prop: 'gong', stance: 'hailing', build: 'stout' }),
  20: woman({ hair: ['locks', 'loose'], face: ['keen', 'soft', 'lips', 'slim'], hat: ['plumes', 'sky'], marks: ['petal', 'earrings'], skin: 'pale', robe: ['armour', 'pink', 'rose', 'teal', 'white'], load: ['pennant', 'teal'], prop: 'spear' }),
  21: man({ hair: ['spiky', 'none'], face: ['owl', 'none', 'flat'], hat: ['hood', 'black'], marks: ['mask'], skin: 'grey', robe: ['tunic', 'night', 'black', 'plum', 'black'], load: ['cape', 'black'], prop: 'dagger', offhand: 'dagger', stern: true }),
};

/** In the order of their ids. */
export const rangers = [
  woman({ key: 'ruanhonglin', hair: ['swept', 'highBun', 'black', 'red'], face: ['lashes', 'soft', 'lips', 'slim'], marks: ['mole', 'earrings'], robe: ['skirt', 'red', 'gold', 'gold', 'wine'], load: ['streamer', 'rose'], prop: 'purse', stance: 'proud' }),
  man({ key: 'duguyi', hair: ['swept', 'long', 'black', 'white'], face: ['keen', 'level', 'smirk', 'square'], stern: true, marks: ['streak'], robe: ['gown', 'grey', 'white', 'slate'], wears: [['coat', 'snow']], prop: 'woodenSword' }),
  man({ key: 'wuheng', hair: ['spiky', 'ponytail', 'black', 'iron'], face: ['sleepy', 'level', 'flat', 'slim'], marks: ['mask'], skin: 'pale', robe: ['tunic', 'charcoal', 'iron', 'iron', 'black'], wears: [['scarf', 'iron']], prop: 'duster', build: 'thin' }),
  man({ key: 'shitou', hair: ['cropped', 'none'], face: ['bright', 'bushy', 'grin', 'square'], skin: 'tan', robe: ['vest', 'wood', 'hemp', 'hemp'], prop: 'rock', build: 'stout' }),
  woman({ key: 'liuqingyin', hair: ['bangs', 'long', 'black', 'mint'], face: ['shut', 'soft', 'lips', 'slim'], hat: ['flower', 'white'], skin: 'pale', robe: ['skirt', 'mint', 'white', 'jade', 'snow'], prop: 'zither' }),
  man({ key: 'liuqingxu', hair: ['combed', 'loose'], face: ['sly', 'level', 'smile', 'slim'], hat: ['taoist', 'night'], beard: 'goatee', robe: ['gown', 'white', 'night', 'gold'], wears: [['coat', 'indigo']], sleeve: 'indigo', prop: 'whisk' }),
  woman({ key: 'lingbaiyu', hair: ['spiky', 'ponytail', 'chestnut', 'sky'], face: ['bright', 'level', 'smirk'], hat: ['feather', 'sky'], robe: ['tunic', 'white', 'sky', 'indigo', 'sky'], wears: [['scarf', 'sky']], prop: 'bow' }),
  man({ key: 'huzhenhai', hair: ['combed', 'none', 'grey'], face: ['dot', 'bushy', 'laugh', 'square'], hat: ['lamp', 'slate'], beard: 'full', skin: 'tan', robe: ['tunic', 'slate', 'hemp', 'darkWood'], wears: [['apron', 'lightWood']], prop: 'pickaxe', build: 'stout' }),
];

export const specialGuests = [
  woman({ hair: ['swept', 'loops', 'black', 'red'], face: ['bright', 'worried', 'grin'], marks: ['earrings'], robe: ['tunic', 'wine', 'gold', 'gold', 'black'], prop: 'diceCup' }),
  man({ hair: ['spiky', 'none'], face: ['smiling', 'soft', 'laugh'], hat: ['jester', 'plum'], marks: ['clownNose'], robe: ['tunic', 'teal', 'gold', 'red', 'red'], wears: [['motley', 'gold']], sleeve: 'gold', prop: 'firecrackers', stance: 'hailing', build: 'child' }),
  man({ hair: ['combed', 'none'], face: ['sly', 'worried', 'teeth', 'slim'], hat: ['wrap', 'black'], beard: 'whiskers', robe: ['tunic', 'charcoal', 'black', 'hemp'], wears: [['patches', 'iron']], load: ['sack', 'hemp'], stance: 'sneaking', build: 'thin' }),
  woman({ hair: ['parted', 'none', 'snow'], face: ['smiling', 'soft', 'smile'], hat: ['hood', 'plum'], marks: ['wrinkles'], robe: ['gown', 'night', 'gold', 'gold'], wears: [['scarf', 'plum']], load: ['cape', 'plum'], prop: 'pinwheel', build: 'child' }),
  man({ hair: ['combed', 'none'], face: ['smiling', 'level', 'laugh', 'plump'], hat: ['official', 'wine'], beard: 'moustache', robe: ['gown', 'gold', 'red', 'red'], wears: [['pendant']], prop: 'gift', build: 'huge' }),
  man({ hair: ['spiky', 'none'], face: ['dot', 'level', 'grin'], hat: ['straw', 'straw'], marks: ['freckles'], skin: 'tan', robe: ['tunic', 'teal', 'hemp', 'orange'], load: ['yoke', 'red'], prop: 'drum' }),
];

const boxer = { hat: ['headband', 'red'], robe: ['tunic', 'ochre', 'white', 'red'] };
const fencer = { robe: ['gown', 'indigo', 'white', 'sky'], prop: 'sword' };
const healer = { robe: ['gown', 'white', 'jade', 'jade'], wears: [['coat', 'jade']], sleeve: 'jade', prop: 'gourd' };
const escort = { hat: ['straw', 'straw'], robe: ['tunic', 'wine', 'hemp', 'black'], prop: 'staff' };

/** A [woman, man] pair for each career. */
export const disciples = [
  [woman({ ...boxer, hair: ['bangs', 'buns', 'black', 'red'], face: ['bright', 'soft', 'grin'] }), man({ ...boxer, hair: ['spiky', 'topknot', 'black', 'red'], face: ['bright', 'fierce', 'grin'] })],
  [woman({ ...fencer, hair: ['locks', 'ponytail', 'black', 'sky'], face: ['lashes', 'soft', 'smile', 'slim'] }), man({ ...fencer, hair: ['swept', 'ribboned', 'black', 'red'], face: ['keen', 'level', 'smirk', 'slim'] })],
  [woman({ ...healer, hair: ['parted', 'braid', 'chestnut', 'jade'], hat: ['flower', 'pink'] }), man({ ...healer, hair: ['parted', 'none'], hat: ['wrap', 'paper'], face: ['dot', 'soft', 'smile'] })],
  [woman({ ...escort, hair: ['bangs', 'braid', 'black', 'red'], face: ['lashes', 'soft', 'smirk'] }), man({ ...escort, face: ['keen', 'level', 'flat', 'square'], hair: ['spiky', 'none'], marks: ['sprig'], skin: 'tan' })],
];

// Five more looks for each career and sex, over the career's own: another hairdo, robe and prop of the same way of
// fighting, so that a roster of one career is not a row of twins. [women, men] for each career.
const restyles = [
  [[{ hair: ['parted', 'ponytail', 'chestnut', 'gold'], hat: ['headband', 'jade'], robe: ['tunic', 'indigo', 'white', 'gold'] },
    { hair: ['swept', 'highBun', 'black', 'jade'], hat: undefined, robe: ['vest', 'wine', 'gold', 'black'], wears: [['scarf', 'gold']] },
    { hair: ['locks', 'braid', 'black', 'orange'], hat: ['kerchief', 'orange'], face: ['lashes', 'soft', 'laugh'], robe: ['tunic', 'moss', 'paper', 'red'] },
    { hair: ['swept', 'loops', 'black', 'red'], hat: undefined, robe: ['tunic', 'teal', 'paper', 'orange'], wears: [['scarf', 'orange']] },
    { hair: ['bangs', 'ponytail', 'chestnut', 'jade'], hat: ['headband', 'plum'], face: ['bright', 'soft', 'smirk'], robe: ['vest', 'plum', 'white', 'gold'] }],
  [{ hair: ['cropped', 'none'], hat: ['headband', 'indigo'], face: ['dot', 'bushy', 'grin', 'square'], skin: 'tan', robe: ['vest', 'indigo', 'white', 'gold'] },
    { hair: ['combed', 'topknot', 'chestnut', 'gold'], hat: undefined, face: ['keen', 'bushy', 'smirk'], robe: ['tunic', 'jade', 'paper', 'wood'] },
    { hair: ['bald', 'none'], hat: undefined, face: ['glaring', 'fierce', 'grin', 'square'], robe: ['vest', 'wine', 'gold', 'gold'], wears: [['beads']] },
    { hair: ['spiky', 'none', 'chestnut'], hat: ['headband', 'gold'], face: ['bright', 'fierce', 'teeth', 'square'], robe: ['tunic', 'slate', 'white', 'red'] },
    { hair: ['tuft', 'none'], hat: undefined, face: ['dot', 'level', 'grin'], marks: ['freckles'], skin: 'brown', robe: ['vest', 'orange', 'black', 'black'] }]],
  [[{ hair: ['swept', 'highBun', 'black', 'rose'], robe: ['gown', 'rose', 'white', 'wine'], prop: 'sabre' },
    { hair: ['bangs', 'long', 'black', 'white'], robe: ['skirt', 'snow', 'sky', 'indigo', 'sky'], prop: 'fan' },
    { hair: ['parted', 'loops', 'chestnut', 'jade'], hat: ['feather', 'jade'], robe: ['gown', 'jade', 'paper', 'gold'], prop: 'woodenSword' },
    { hair: ['locks', 'highBun', 'black', 'plum'], robe: ['gown', 'plum', 'white', 'gold'], prop: 'dagger' },
    { hair: ['swept', 'braid', 'chestnut', 'sky'], hat: ['flower', 'white'], robe: ['skirt', 'sky', 'white', 'indigo', 'indigo'], prop: 'longSword' }],
  [{ hair: ['combed', 'long', 'black', 'indigo'], robe: ['gown', 'night', 'sky', 'sky'], prop: 'longSword' },
    { hair: ['spiky', 'ponytail', 'chestnut', 'gold'], face: ['bright', 'fierce', 'grin', 'slim'], robe: ['gown', 'wine', 'gold', 'gold'], prop: 'sabre' },
    { hair: ['swept', 'none'], hat: ['scholar', 'slate'], robe: ['gown', 'snow', 'indigo', 'indigo'], prop: 'fan' },
    { hair: ['combed', 'pinned', 'grey', 'indigo'], beard: 'goatee', robe: ['gown', 'slate', 'white', 'indigo'] },
    { hair: ['swept', 'ribboned', 'black', 'jade'], marks: ['browScar'], robe: ['gown', 'jade', 'white', 'gold'], prop: 'woodenSword' }]],
  [[{ hair: ['bangs', 'buns', 'black', 'mint'], hat: undefined, robe: ['gown', 'mint', 'white', 'jade'], wears: [['coat', 'white']], sleeve: 'white', prop: 'bowl' },
    { hair: ['swept', 'lowBun', 'black', 'plum'], hat: ['kerchief', 'plum'], robe: ['gown', 'pink', 'white', 'plum'], wears: [], sleeve: 'plum', prop: 'lantern' },
    { hair: ['parted', 'highBun', 'grey', 'gold'], hat: undefined, robe: ['gown', 'sky', 'paper', 'indigo'], wears: [['coat', 'indigo']], sleeve: 'indigo', prop: 'notes' },
    { hair: ['bangs', 'loops', 'black', 'red'], hat: undefined, robe: ['gown', 'rose', 'white', 'red'], wears: [['coat', 'white']], sleeve: 'white' },
    { hair: ['locks', 'long', 'black', 'jade'], hat: ['flower', 'white'], robe: ['gown', 'white', 'mint', 'mint'], wears: [['coat', 'mint']], sleeve: 'mint', prop: 'bowl' }],
  [{ hair: ['combed', 'topknot', 'black', 'jade'], hat: undefined, beard: 'goatee', robe: ['gown', 'mint', 'white', 'jade'], wears: [['coat', 'white']], sleeve: 'white', prop: 'bowl' },
    { hair: ['balding', 'none', 'grey'], hat: undefined, beard: 'long', marks: ['wrinkles'], robe: ['gown', 'hemp', 'moss', 'moss'], wears: [['coat', 'moss']], sleeve: 'moss' },
    { hair: ['swept', 'none'], hat: ['scholar', 'night'], robe: ['gown', 'sky', 'white', 'indigo'], wears: [['coat', 'indigo']], sleeve: 'indigo', prop: 'lantern' },
    { hair: ['cropped', 'none'], hat: ['skullcap', 'jade'], face: ['sleepy', 'soft', 'smile'], wears: [['coat', 'ochre']], sleeve: 'ochre', prop: 'notes' },
    { hair: ['combed', 'none', 'grey'], hat: undefined, beard: 'whiskers', robe: ['gown', 'teal', 'paper', 'gold'], wears: [['coat', 'teal']], sleeve: 'teal', prop: 'bowl' }]],
  [[{ hair: ['swept', 'ponytail', 'black', 'gold'], hat: ['headband', 'gold'], robe: ['tunic', 'indigo', 'hemp', 'gold'], prop: 'spear' },
    { hair: ['parted', 'highBun', 'chestnut', 'red'], hat: undefined, robe: ['armour', 'slate', 'iron', 'red'] },
    { hair: ['locks', 'long', 'black', 'teal'], hat: ['felt', 'teal'], robe: ['tunic', 'teal', 'paper', 'black'], prop: 'flag' },
    { hair: ['swept', 'buns', 'black', 'gold'], hat: undefined, robe: ['tunic', 'ochre', 'hemp', 'wine'] },
    { hair: ['parted', 'ponytail', 'black', 'red'], hat: ['fur', 'wine'], robe: ['armour', 'wine', 'iron', 'gold'], prop: 'spear' }],
  [{ hair: ['cropped', 'none'], hat: ['felt', 'hemp'], beard: 'moustache', marks: ['stubble'], robe: ['tunic', 'slate', 'hemp', 'red'], prop: 'spear' },
    { hair: ['swept', 'topknot', 'black', 'red'], hat: undefined, marks: [], skin: 'fair', robe: ['armour', 'wine', 'iron', 'black'] },
    { hair: ['combed', 'none'], hat: ['wrap', 'straw'], beard: 'full', robe: ['vest', 'moss', 'hemp', 'hemp'], prop: 'flag' },
    { hair: ['spiky', 'none'], hat: ['headband', 'red'], marks: ['scar'], robe: ['tunic', 'charcoal', 'hemp', 'red'] },
    { hair: ['combed', 'topknot', 'grey', 'wood'], hat: undefined, beard: 'long', marks: ['wrinkles'], skin: 'fair', robe: ['gown', 'hemp', 'wood', 'darkWood'] }]],
];

/** For each career, [women, men]: the looks that a disciple may wear, its career's own first. Its name picks one. */
export const discipleLooks = disciples.map((pair, career) =>
  pair.map((look, sex) => [look, ...restyles[career][sex].map((change) => ({ ...look, ...change }))]));

/** The end of the names of a disciple look's pictures, such as "2_1" for the career's own and "2_1_3" for another. */
export const discipleLookName = (career, sex, variant) => `${career + 1}_${sex}${variant ? `_${variant}` : ''}`;

/** Calls `draw(suffix, look)` for every disciple look and gathers what it returns. */
export const eachDiscipleLook = (draw) => discipleLooks.flatMap((pair, career) =>
  pair.flatMap((looks, sex) => looks.flatMap((look, variant) => draw(discipleLookName(career, sex, variant), look))));

const rivalColours = { hat: ['headband', 'black'], robe: ['tunic', 'plum', 'black', 'gold', 'black'] };

/** Another hall's fighters: a [woman, man] pair for each career, then a second pair for each. */
export const rivals = [
  [woman({ ...rivalColours, hair: ['spiky', 'buns', 'chestnut', 'black'], face: ['keen', 'soft', 'grin'], skin: 'tan' }),
    man({ hair: ['bald', 'none'], face: ['glaring', 'fierce', 'frown', 'square'], marks: ['scar', 'stubble'], skin: 'tan', robe: ['vest', 'charcoal', 'red', 'red'], build: 'stout' })],
  [woman({ hair: ['bangs', 'long', 'black', 'plum'], face: ['keen', 'soft', 'flat', 'slim'], marks: ['veil'], robe: ['skirt', 'plum', 'white', 'black', 'night'], prop: 'sword' }),
    man({ ...rivalColours, hair: ['locks', 'ponytail', 'black', 'plum'], face: ['keen', 'fierce', 'smirk', 'slim'], prop: 'sword' })],
  [woman({ hair: ['parted', 'loops', 'night', 'teal'], face: ['sly', 'soft', 'lips', 'slim'], marks: ['petal'], robe: ['skirt', 'teal', 'black', 'plum', 'charcoal'], prop: 'fan' }),
    man({ hair: ['combed', 'pinned', 'grey', 'teal'], face: ['sly', 'fierce', 'smirk', 'slim'], beard: 'goatee', robe: ['gown', 'teal', 'black', 'black'], prop: 'gourd', build: 'thin' })],
  [woman({ hair: ['swept', 'braid'], face: ['keen', 'level', 'frown'], hat: ['fur', 'wine'], robe: ['armour', 'wine', 'iron', 'black'], prop: 'spear' }),
    man({ hair: ['spiky', 'none'], face: ['keen', 'fierce', 'frown', 'square'], hat: ['felt', 'slate'], marks: ['eyepatch', 'stubble'], skin: 'tan', robe: ['armour', 'night', 'iron', 'red'], prop: 'axe' })],
  // A second look for each career, so that a page of rivals seldom shows one face twice.
  [woman({ hair: ['cropped', 'lowBun', 'black', 'orange'], face: ['glaring', 'fierce', 'grin', 'plump'], hat: ['kerchief', 'red'], skin: 'tan', robe: ['vest', 'ochre', 'black', 'red'], build: 'stout' }),
    man({ hair: ['cropped', 'none'], face: ['dot', 'bushy', 'shout', 'square'], hat: ['headband', 'orange'], beard: 'full', skin: 'brown', robe: ['vest', 'slate', 'black', 'orange'], build: 'huge' })],
  [woman({ hair: ['swept', 'highBun', 'black', 'white'], face: ['keen', 'level', 'smirk', 'slim'], robe: ['gown', 'snow', 'black', 'red'], prop: 'sword' }),
    man({ hair: ['swept', 'ribboned', 'black', 'wine'], face: ['sleepy', 'level', 'flat', 'slim'], marks: ['browScar'], robe: ['gown', 'charcoal', 'red', 'red'], prop: 'sword' })],
  [woman({ hair: ['parted', 'pinned', 'grey', 'plum'], face: ['sly', 'worried', 'smirk', 'slim'], marks: ['wrinkles'], robe: ['gown', 'wine', 'gold', 'black'], prop: 'fan' }),
    man({ hair: ['balding', 'none', 'snow'], face: ['sleepy', 'bushy', 'frown', 'slim'], beard: 'long', marks: ['wrinkles'], robe: ['gown', 'moss', 'black', 'black'], prop: 'gourd', build: 'thin' })],
  [woman({ hair: ['bangs', 'ponytail', 'black', 'red'], face: ['keen', 'fierce', 'flat'], hat: ['felt', 'slate'], robe: ['armour', 'slate', 'iron', 'black'], prop: 'spear' }),
    man({ hair: ['combed', 'none'], face: ['glaring', 'fierce', 'shout', 'square'], hat: ['fur', 'wine'], beard: 'moustache', marks: ['scar'], skin: 'brown', robe: ['armour', 'wine', 'iron', 'black'], prop: 'axe', build: 'stout' })],
];

/** The townsfolk who come to train. They share a rig, so all are of one build and empty-handed. */
export const men = [
  man({ hair: ['swept', 'topknot', 'black', 'indigo'], robe: ['tunic', 'indigo'] }),
  man({ hair: ['combed', 'none'], hat: ['straw', 'straw'], face: ['dot', 'level', 'grin'], skin: 'tan', robe: ['vest', 'moss', 'hemp', 'hemp'] }),
  man({ hair: ['parted', 'none'], hat: ['scholar', 'night'], face: ['dot', 'worried', 'flat', 'slim'], marks: ['spectacles'], robe: ['gown', 'snow', 'slate', 'slate'] }),
  man({ hair: ['combed', 'none'], hat: ['skullcap', 'wine'], face: ['smiling', 'soft', 'smile', 'plump'], beard: 'moustache', robe: ['gown', 'teal', 'gold', 'gold'] }),
  man({ hair: ['balding', 'none', 'snow'], face: ['dot', 'bushy', 'smile'], beard: 'goatee', marks: ['wrinkles'], robe: ['tunic', 'hemp', 'white', 'wood'] }),
  man({ hair: ['spiky', 'none'], hat: ['wrap', 'sky'], face: ['bright', 'level', 'laugh'], robe: ['tunic', 'lightWood'], wears: [['apron', 'paper']] }),
  man({ hair: ['tuft', 'none'], face: ['bright', 'soft', 'teeth'], marks: ['freckles'], robe: ['tunic', 'orange', 'paper', 'jade'] }),
  man({ hair: ['cropped', 'none'], hat: ['headband', 'white'], face: ['dot', 'fierce', 'flat', 'square'], beard: 'full', skin: 'tan', robe: ['vest', 'red', 'black', 'black'] }),
];
export const women = [
  woman({ hair: ['swept', 'buns', 'black', 'red'], robe: ['tunic', 'rose'] }),
  woman({ hair: ['bangs', 'loops', 'black', 'pink'], face: ['bright', 'soft', 'smile'], robe: ['skirt', 'paper', 'pink', 'rose', 'plum'] }),
  woman({ hair: ['parted', 'braid', 'black', 'red'], hat: ['kerchief', 'teal'], marks: ['freckles'], skin: 'tan', robe: ['tunic', 'hemp', 'teal', 'teal'] }),
  woman({ hair: ['parted', 'highBun', 'black', 'jade'], face: ['lashes', 'soft', 'lips', 'plump'], marks: ['earrings'], robe: ['skirt', 'gold', 'white', 'jade', 'red'] }),
  woman({ hair: ['parted', 'lowBun', 'grey', 'gold'], face: ['smiling', 'soft', 'smile'], hat: ['headband', 'night'], marks: ['wrinkles'], robe: ['tunic', 'slate'], wears: [['jerkin', 'wine']] }),
  woman({ hair: ['swept', 'ponytail', 'chestnut', 'gold'], face: ['bright', 'soft', 'laugh'], robe: ['tunic', 'moss', 'paper', 'gold'] }),
  woman({ hair: ['locks', 'long', 'black', 'sky'], hat: ['flower', 'pink'], robe: ['skirt', 'sky', 'white', 'rose', 'white'] }),
  woman({ hair: ['bangs', 'buns', 'chestnut', 'gold'], face: ['dot', 'soft', 'grin'], robe: ['tunic', 'plum', 'paper', 'gold'] }),
];

/** By figure name. */
export const townsfolk = {
  MysteryMan: man({ hair: ['combed', 'none', 'grey'], face: ['sly', 'none', 'smirk', 'slim'], hat: ['hood', 'night'], beard: 'goatee', robe: ['gown', 'night', 'gold', 'plum'], load: ['case', 'plum'], prop: 'lantern' }),
  Postman: man({ hair: ['combed', 'none'], face: ['dot', 'level', 'laugh'], hat: ['felt', 'hemp'], robe: ['tunic', 'teal', 'paper', 'red'], wears: [['satchel', 'wood']], load: ['pennant', 'red'], prop: 'letter' }),
  Smith: man({ hair: ['cropped', 'none'], face: ['dot', 'fierce', 'grin', 'square'], hat: ['headband', 'white'], marks: ['soot', 'stubble'], skin: 'brown', robe: ['vest', 'charcoal', 'iron', 'red'], wears: [['apron', 'wood']], prop: 'hammer', build: 'stout' }),
  Referee: man({ hair: ['combed', 'none'], face: ['keen', 'level', 'flat'], hat: ['runner', 'black'], beard: 'moustache', robe: ['tunic', 'night', 'red', 'red'], wears: [['badge', 'red']], prop: 'flag' }),
  Farmer: man({ hair: ['combed', 'none', 'grey'], face: ['smiling', 'bushy', 'laugh'], hat: ['straw', 'straw'], beard: 'goatee', skin: 'tan', robe: ['tunic', 'moss', 'hemp', 'hemp'], load: ['raincape'], prop: 'hoe' }),
  ShrineKeeper: woman({ hair: ['parted', 'loops', 'black', 'gold'], face: ['shut', 'soft', 'lips'], marks: ['petal'], skin: 'pale', robe: ['skirt', 'white', 'gold', 'red', 'pink'], load: ['streamer', 'mint'], prop: 'lantern' }),
  EscortGuest: man({ hair: ['combed', 'none'], face: ['dot', 'level', 'flat', 'square'], hat: ['felt', 'straw'], marks: ['stubble'], skin: 'tan', robe: ['armour', 'wine', 'lightWood', 'black'], load: ['pennant', 'gold'], prop: 'sabre' }),
  Carter: man({ hair: ['cropped', 'none'], face: ['dot', 'level', 'grin'], hat: ['wrap', 'white'], skin: 'brown', robe: ['vest', 'indigo', 'hemp', 'hemp'], load: ['sack', 'straw'] }),
  ChaseRanger: man({ hair: ['swept', 'ponytail', 'black', 'red'], face: ['keen', 'fierce', 'smirk'], hat: ['headband', 'red'], robe: ['tunic', 'jade', 'paper', 'red'], wears: [['scarf', 'red']], load: ['sword', 'red'] }),
  BadMan: man({ hair: ['spiky', 'none'], face: ['glaring', 'worried', 'flat'], hat: ['wrap', 'night'], marks: ['mask'], robe: ['tunic', 'night', 'iron', 'hemp', 'black'], load: ['sack', 'ochre'], prop: 'purse' }),
};
