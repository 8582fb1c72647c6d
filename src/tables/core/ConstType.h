#pragma once

#include "engine/system/NamedEnum.h"

namespace wuguan {

// The keys of the constants table, whose sheet says what each one means.
NAMED_ENUM(ConstType, PeopleBasicalMoveSpeed, LunvaleNiangValidTime, FarmTime, FarmAdTime, SkillGetWuXueDian,
           WuGuanChangeNameCost, WuGuanNameCharacterLimit, ResetTalentCost, RefreshDiscipleTestTime,
           DisciplePinZhiTurnID, DrogGarbagePro, FristDisciplePro, Disciple1To2Target, RaiseSalaryUpper,
           YouLiTime, YouLiCostTime, SpecialGuestRefreshTime, NormalEventRefreshTime, NormalEventTime,
           NormalEventTwoAddTime, NormalEventTwoAddMoney, DiscipleTransSuiPianNum, FreeYuanBaoValue,
           DailyFreeYuanBaoTime, ZhanLingExpiryDate, ChaseSuccessPro, ChaseSuccessMoneyPro);

}  // namespace wuguan
