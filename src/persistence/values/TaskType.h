// The game events that tasks count. Saves hold the numbers, so the order is fixed.
#pragma once

namespace wuguan {

enum class TaskType {
  Null,
  NormalGuestTongQian,
  BuySheShi,  // detail: 1 main hall, 2 tiger hall, 3 temple, 4 scripture library
  NormalGuestExercise,
  PickUpGarBarbage,
  BuyKongFu,
  Disciple2,
  XinShi,
  BuyRanger,
  BuyZhenYi,
  DrawZhenYi,
  ReceiveDiscipleLetter,
  CastEquipment,
  CompoundEquipment,
  MineGame,
  MakeWine,
  LunvaleNiangPray,
  DiscipleLearnZhenYiFinal,
  DiscipleLevelUp,
  DiscipleLevelBreak,
  DiscipleLearnSkill,
  DiscipleTravelFinal,
  RangerGift,
  RangerTalk,
  HangUpMine,
  DailyChallenge,
  ChivalricSuccess,
  WuGuanEventSuccess,
  SpecialGuest,
  HangUpJuBaoPeng,
  TalentGet,
};

}  // namespace wuguan
