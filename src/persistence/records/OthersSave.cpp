/*
 * Maps plot, vat and token numbers to the record's separately named fields through tables of
 * member pointers, so that a lookup needs no switch over the names.
 */
#include "persistence/records/OthersSave.h"

namespace wuguan {
namespace {

using Counter = int OthersSave::*;

// By LimitedToken, then by BuyWay.
constexpr std::array<std::array<Counter, 4>, 5> kBuyCounters = {{
    {&OthersSave::ChivalricMoneyBuyRemindTime, &OthersSave::ChivalricIngotBuyRemindTime,
     &OthersSave::ChivalricAdBuyRemindTime, &OthersSave::ChivalricFreeRemindTime},
    {&OthersSave::QuestionMoneyBuyRemindTime, &OthersSave::QuestionIngotBuyRemindTime,
     &OthersSave::QuestionAdBuyRemindTime, &OthersSave::QuestionFreeRemindTime},
    {&OthersSave::ZhenyiRefreshMoneyBuyRemindTime, &OthersSave::ZhenyiRefreshIngotBuyRemindTime,
     &OthersSave::ZhenyiRefreshAdBuyRemindTime, &OthersSave::ZhenyiRefreshFreeRemindTime},
    {&OthersSave::LetterRefreshMoneyBuyRemindTime, &OthersSave::LetterRefreshIngotBuyRemindTime,
     &OthersSave::LetterRefreshAdBuyRemindTime, &OthersSave::LetterRefreshFreeRemindTime},
    {&OthersSave::DailyChallengeMoneyBuyRemindTime, &OthersSave::DailyChallengeIngotBuyRemindTime,
     &OthersSave::DailyChallengeAdBuyRemindTime, &OthersSave::DailyChallengeFreeRemindTime},
}};

// Ways count from 1, hence the minus one: LetterRefresh (3) with Ad (3) reads row 3, column 2,
// which is LetterRefreshAdBuyRemindTime. A value outside either enum throws std::out_of_range; a
// way of 0 wraps to a huge index and throws too.
Counter BuyCounter(LimitedToken token, BuyWay way) {
  return kBuyCounters.at(static_cast<std::size_t>(token)).at(static_cast<std::size_t>(way) - 1);
}

}  // namespace

std::string OthersSave::FarmlandTime(int plot) const {
  return plot >= 1 && plot <= kPlots ? this->*kFarmlandTimes[plot - 1] : "";
}

// A vat's time is optional, unlike a plot's; a null one reads as empty text here.
std::string OthersSave::MakeWineTime(int vat) const {
  return vat >= 1 && vat <= kVats ? (this->*kWineTimes[vat - 1]).value_or("") : "";
}

std::string OthersSave::MakeWineID(int vat) const {
  return vat >= 1 && vat <= kVats ? this->*kWineIDs[vat - 1] : "";
}

// The reference points into this record, so a change to it lasts only once the record is saved.
int& OthersSave::BuysLeft(LimitedToken token, BuyWay way) { return this->*BuyCounter(token, way); }

int OthersSave::BuysLeft(LimitedToken token, BuyWay way) const { return this->*BuyCounter(token, way); }

}  // namespace wuguan
