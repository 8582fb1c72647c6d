#pragma once

#include "engine/system/NamedEnum.h"

namespace wuguan {

// The messages of the game, in the order of content/text/messages.tsv.
NAMED_ENUM(ExcelTextType, LoadingAd, TurnBuy, ChooseEquipment, LackMaterial, LackBackpackCapacity,
           HZHNeedRest, LockScene, EmptyMCName, WaitChase, OverLoadPeople, OverGarbage, LackRangerPower,
           LackChallengeTime, LackEmbattleDisciple, TipDiscipleWuXing, OverJingJie, OverLevel, LackExp,
           ChooseDiscipleSuccess, ChooseDiscipleFail, LackDisciple1Pos, LackDisciple1Num, Disciple1Add,
           LackDisciple2Pos, LackDisciple2Num, LackGift, LockEnding, LackEquipment, LackSameEquipment,
           LackTime, LackPrayDisciple, LackLunvaleNiang, LackOverWeightTime, LackSuiPian, LackXinZhi,
           LackDisciple, LackEmptyPosition, LackDailyTime, ChooseLunvaleNiang, JuBaoPengNoMoney,
           OnlyOneTipEveryLevel, NoStoryLock, EscortBuilding, LackTralvelTime, LackTalentPoint,
           LackTalentLevel, OverTalentSkillLevel, Lack, LackReputation, WaiUp, WaiDown, NeiUp, NeiDown,
           QingUp, QingDown, LackDailyChallenageEmbattleDisciple, DailyChallengeNoFinal, DailyChallengeFinal,
           LackChoice, Rewarded, FavorabilityUp, NoRanger, NoJiFen, RepeatBuy, NoZhanLing, NeedTaskAllFinal,
           NoBet, ChaseFail, ChaseSuccess, NoToDoList, NoWine, LunvaleWuGuan, UnConnect, ErrorVersion,
           ErrorTime, ErrorProperty, Connecting, LackReputationWithLevel, NoBuilding, GambleSuccess,
           GambleFail, SaveRefused, UnshowableName, LoginRetry, SaveReadOnly, SaveDiskFault);

}  // namespace wuguan
