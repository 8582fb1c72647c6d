// The record that gathers the small values of many features. A name ending in "RemindTime" counts what is
// left today; other times are texts of game-clock seconds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/kit/Language.h"
#include "persistence/store/SavedField.h"

namespace wuguan {

// The tokens of the limited shop: XingXiaLing, TanXinTie, ShuaXinLing, XinZhi and QieCuoLing.
enum class LimitedToken { Chivalric, Question, ZhenyiRefresh, LetterRefresh, DailyChallenge };
// The ways to get one, numbered as the deduct operations take them.
enum class BuyWay { Money = 1, Ingot, Ad, Free };

struct OthersSave {
  static constexpr const char* kFile = "Others";
  static constexpr int kPlots = 4;
  static constexpr int kVats = 4;
  static constexpr int kNormalGuestLimit = 60;

  WUGUAN_FIELD(int, ZhenYiPosition, 2);  // insight reading slots open
  WUGUAN_FIELD_OR_NULL(std::string, LunvaleNiang1Time);
  WUGUAN_FIELD_OR_NULL(std::string, LunvaleNiang2Time);
  WUGUAN_FIELD_OR_NULL(std::string, Farmland1Time);
  WUGUAN_FIELD_OR_NULL(std::string, Farmland2Time);
  WUGUAN_FIELD_OR_NULL(std::string, Farmland3Time);
  WUGUAN_FIELD_OR_NULL(std::string, Farmland4Time);
  WUGUAN_FIELD(int, FarmlandSeeAdRemindTime);
  WUGUAN_FIELD(std::optional<std::string>, MakeWine1Time);
  WUGUAN_FIELD_OR_NULL(std::string, MakeWIne1WineID);
  WUGUAN_FIELD(std::optional<std::string>, MakeWine2Time);
  WUGUAN_FIELD_OR_NULL(std::string, MakeWIne2WineID);
  WUGUAN_FIELD(std::optional<std::string>, MakeWine3Time);
  WUGUAN_FIELD_OR_NULL(std::string, MakeWIne3WineID);
  WUGUAN_FIELD(std::optional<std::string>, MakeWine4Time);
  WUGUAN_FIELD_OR_NULL(std::string, MakeWIne4WineID);
  WUGUAN_FIELD(int, NormalGuestNum);
  WUGUAN_FIELD(int, ChivalricMoneyBuyRemindTime);
  WUGUAN_FIELD(int, ChivalricIngotBuyRemindTime);
  WUGUAN_FIELD(int, ChivalricAdBuyRemindTime);
  WUGUAN_FIELD(int, ChivalricFreeRemindTime);
  WUGUAN_FIELD(int, QuestionMoneyBuyRemindTime);
  WUGUAN_FIELD(int, QuestionIngotBuyRemindTime);
  WUGUAN_FIELD(int, QuestionAdBuyRemindTime);
  WUGUAN_FIELD(int, QuestionFreeRemindTime);
  WUGUAN_FIELD(int, ZhenyiRefreshMoneyBuyRemindTime);
  WUGUAN_FIELD(int, ZhenyiRefreshIngotBuyRemindTime);
  WUGUAN_FIELD(int, ZhenyiRefreshAdBuyRemindTime);
  WUGUAN_FIELD(int, ZhenyiRefreshFreeRemindTime);
  WUGUAN_FIELD(int, LetterRefreshMoneyBuyRemindTime);
  WUGUAN_FIELD(int, LetterRefreshIngotBuyRemindTime);
  WUGUAN_FIELD(int, LetterRefreshAdBuyRemindTime);
  WUGUAN_FIELD(int, LetterRefreshFreeRemindTime);
  WUGUAN_FIELD(int, DailyChallengeMoneyBuyRemindTime);
  WUGUAN_FIELD(int, DailyChallengeIngotBuyRemindTime);
  WUGUAN_FIELD(int, DailyChallengeAdBuyRemindTime);
  WUGUAN_FIELD(int, DailyChallengeFreeRemindTime);
  WUGUAN_FIELD(int, AttractGuest);
  WUGUAN_FIELD(double, AttractGuestRestTime);  // when NormalGuestNum reached its limit; 0 before
  WUGUAN_FIELD(std::vector<std::string>, ZhenYiShops);
  WUGUAN_FIELD(std::vector<std::string>, Letters);  // endings reached, each the JSON array of its letter ids
  WUGUAN_FIELD(std::string, LetterDisciple, "{}");  // JSON object: entry of Letters to the writer's name
  WUGUAN_FIELD(int, NormalEventTime);
  WUGUAN_FIELD(wuguan::Language, Language, wuguan::Language::TraditionalChinese);
  WUGUAN_FIELD(int, LinePeople);
  WUGUAN_FIELD(int, ExercisePeople);
  WUGUAN_FIELD(bool, SteamingToSandBox);  // the shipped bundles have been copied to the data folder
  WUGUAN_FIELD(bool, FirstPlay, true);
  WUGUAN_FIELD(bool, FinishGuide);
  WUGUAN_FIELD(int, GuideIndex, 1);
  WUGUAN_FIELD(bool, SeeGuide);

  // Plots and vats count from 1. The text is empty for an idle one, and for a number that names none.
  std::string FarmlandTime(int plot) const;
  std::string MakeWineTime(int vat) const;
  std::string MakeWineID(int vat) const;

  int& BuysLeft(LimitedToken token, BuyWay way);
  int BuysLeft(LimitedToken token, BuyWay way) const;

 private:
  friend class SaveSystemOthers;
  static constexpr std::array kFarmlandTimes = {&OthersSave::Farmland1Time, &OthersSave::Farmland2Time,
                                                &OthersSave::Farmland3Time, &OthersSave::Farmland4Time};
  static constexpr std::array kWineTimes = {&OthersSave::MakeWine1Time, &OthersSave::MakeWine2Time,
                                            &OthersSave::MakeWine3Time, &OthersSave::MakeWine4Time};
  static constexpr std::array kWineIDs = {&OthersSave::MakeWIne1WineID, &OthersSave::MakeWIne2WineID,
                                          &OthersSave::MakeWIne3WineID, &OthersSave::MakeWIne4WineID};
};

}  // namespace wuguan
