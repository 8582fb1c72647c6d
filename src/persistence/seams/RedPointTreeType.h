// The names by which callers refer to a red dot: a root of the tree, and a kind of dot below it.
#pragma once

namespace wuguan {

// The value is the first step of the path of every dot below that root.
enum class RedPointTreeType {
  ZhanLing,  // battle pass
  ZhangMen,  // hall master
  YouLi,     // travels
  Disciple,
  Chivalric,  // chase
  Letter,
  Ranger,
  DailyChallenge,
  CastSwordMountain,
  Mystery,          // insight shop and draw
  WuGuanTask,       // hall stage tasks
  PatriarchTemple,  // wine vats
  MenuPanel,        // build menu
};

// The subtrees that exist once for each entity.
enum class RedPointTreeMultType { Dsiciple, Ranger };

enum class RedPointTreeDetailType {
  DailyTask,
  DailyTaskTreasure,
  WeeklyTask,
  WeeklyTaskTreasure,
  BuyZhanLing,
  ZhangMenTalent1,
  ZhangMenTalent2,
  ZhangMenTalent3,
  ZhangMenTalent4,
  ZhangMenTalent5,
  ZhangMenTalentPoint,
  YouLiDisciple,
  Disciple1To2,
  DiscipleUpdate,
  DiscipleBreak,
  DiscipleEquipment1,
  DiscipleEquipment2,
  DiscipleEquipment3,
  DiscipleSkill1,
  DiscipleSkill2,
  DiscipleSkill3,
  DiscipleZhenYi1,
  DiscipleZhenYi2,
  DiscipleZhenYi3,
  DiscipleZhenYi4,
  DiscipleZhenYi5,
  DiscipleZhenYi6,
  DiscipleZhenYi7,
  DiscipleZhenYi8,
  DiscipleZhenYi9,
  DiscipleZhenYi10,
  ChivalricFree,
  ChivalricUse,
  LetterFree,
  LetterUse,
  LetterSee,
  RangerGift,
  RangerSalary,
  RangerStory,
  RangerTalk,
  RangerTalkFree,
  DailyChallenge,
  DailyChallengeFree,
  DailyChallengeFinalReward,
  HangUpMine,
  EquipmentCast,
  EquipmentCompound,
  MineGame,
  MySteryFree,
  ZhenYiDrawOne,
  ZhenYiDrawTen,
  WuGuanTask,
  MakeWine1,
  MakeWine2,
  MakeWine3,
  MakeWine4,
  BuyBuilding1,  // main hall
  BuyBuilding2,  // tiger hall
  BuyBuilding3,  // temple
  BuyBuilding4,  // scripture library
  BuyKongfu,
  BuyRanger,
};

// A member of a numbered run: NthDetail(DiscipleSkill1, 2) is DiscipleSkill3.
constexpr RedPointTreeDetailType NthDetail(RedPointTreeDetailType first, int offset) {
  return static_cast<RedPointTreeDetailType>(static_cast<int>(first) + offset);
}

}  // namespace wuguan
