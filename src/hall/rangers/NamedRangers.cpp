/*
 * Gives each ranger its own effect as work begins, by overriding Work. The base call comes first,
 * since it refills the uses of a counted ranger, which Collector then spends on what lies on the
 * floor and Helper on guests. HuZhenHai spends none and only refreshes a red point. MakeRanger
 * turns an id into the matching object.
 */
#include "hall/rangers/NamedRangers.h"

#include "hall/drops/DropSystem.h"
#include "hall/guests/NormalGuest.h"
#include "hall/guests/PeopleSystem.h"
#include "hall/rangers/RangerSystem.h"
#include "persistence/seams/RedPoints.h"

namespace wuguan {
namespace {

// Begins by clearing the floor of what lies there, as far as the uses go.
template <int (DropSystem::*Collect)(int)>
class Collector : public IRanger {
  void Work(bool effect) override {
    IRanger::Work(effect);
    // Collect gets the uses left as its limit, and the number it returns is spent. A number above
    // the limit would make UseSkill refuse and spend nothing.
    UseSkill((DropSystem::Instance().*Collect)(GetSkillNum()));
  }
};

// Begins by helping the guests who qualify, the earliest first, for one use each.
template <PeopleSystem::Guests (PeopleSystem::*Qualifying)() const, void (NormalGuest::*Help)()>
class Helper : public IRanger {
  // Loading a paid ranger in the middle of its turn also ends here, so uses that were left go to
  // the guests who qualify then.
  void Work(bool effect) override {
    IRanger::Work(effect);
    const PeopleSystem::Guests guests = (PeopleSystem::Instance().*Qualifying)();
    // With 5 guests and 3 uses, the first 3 are helped. With no guests, UseSkill(0) succeeds and
    // the loop does nothing.
    const int helped = std::min(static_cast<int>(guests.size()), GetSkillNum());
    if (!UseSkill(helped)) return;
    for (int i = 0; i < helped; ++i) (guests[i]->*Help)();
  }
};

using RuanHongLing = Collector<&DropSystem::RecycleAllBtnMoney>;
using DuGuYi = Helper<&PeopleSystem::GetExerciseGuest, &NormalGuest::DGYSkill>;
using WuHeng = Collector<&DropSystem::RecycleAllBtnGarbage>;
using ShiTou = Helper<&PeopleSystem::GetExercisedGuest, &NormalGuest::STSkill>;
using LiuQingYin = Helper<&PeopleSystem::GetReadyExericseGuest, &NormalGuest::LQYSkill>;
using LiuQingXu = Helper<&PeopleSystem::GetExerciseNoExtraMoneyGuest, &NormalGuest::LQXSkill>;
using LingBaiYu = Helper<&PeopleSystem::GetExerciseNoExtraDiscipleProGuest, &NormalGuest::LBYSkill>;

// The forge mountain offers the dig game for as long as he works.
class HuZhenHai : public IRanger {
  void Work(bool effect) override {
    IRanger::Work(effect);
    // The base has set the new state by now, so OnWorking already answers for it during the
    // refresh.
    RefreshDigGameDot();
  }
  void Rest(bool effect) override {
    IRanger::Rest(effect);
    RefreshDigGameDot();
  }
  static void RefreshDigGameDot() {
    RedPoints::Refresh(RedPointTreeType::CastSwordMountain, RedPointTreeDetailType::MineGame);
  }
};

}  // namespace

std::unique_ptr<IRanger> MakeRanger(int id) {
  switch (static_cast<RangerId>(id)) {
    case RangerId::RuanHongLing: return std::make_unique<RuanHongLing>();
    case RangerId::DuGuYi: return std::make_unique<DuGuYi>();
    case RangerId::WuHeng: return std::make_unique<WuHeng>();
    case RangerId::ShiTou: return std::make_unique<ShiTou>();
    case RangerId::LiuQingYin: return std::make_unique<LiuQingYin>();
    case RangerId::LiuQingXu: return std::make_unique<LiuQingXu>();
    case RangerId::LingBaiYu: return std::make_unique<LingBaiYu>();
    case RangerId::HuZhenHai: return std::make_unique<HuZhenHai>();
  }
  return nullptr;
}

}  // namespace wuguan
