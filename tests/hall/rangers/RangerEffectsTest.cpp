/*
 * Proves that a hired ranger's work shows in a running hall. A table joins a ranger to an occasion
 * that gives it work and a predicate that recognises the outcome, and each row runs twice: with
 * the ranger hired before the guest arrives, and hired after the occasion. Hall owns the play
 * session, the guest and the copper count that the rows share. The remaining tests cover the dig
 * game, the name plates, the red dots, the carousel and a ranger that works by the clock.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/Stage.h"
#include "frame/data/DataManager.h"
#include "frame/ui/PanelKit.h"
#include "hall/drops/DropSystem.h"
#include "hall/rangers/RangerDetailPanel.h"
#include "hall/scene/GestureSystem.h"
#include "support/BusyHall.h"
#include "support/TestRanger.h"
#include "support/TestRun.h"
#include "tables/facilities/PropertyKungfu.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {
namespace {

int Copper() { return DataManager().GetPropertyNum(PropertyPropertyType::TongQian); }
const PropertyKungfu& FirstManual() { return *PropertyKungfuManager::Load().Find(1); }

// A hall with one machine and one guest, who has just asked for a manual there.
struct Hall {
  explicit Hall(std::optional<RangerId> hired) {
    EnterFurnishedHall(play, 1);
    if (hired) HireForFree(*hired);
    PeopleSystem& people = PeopleSystem::Instance();
    // Guests already training count too, because a ranger hired beforehand may start the guest
    // between two looks at the list.
    const auto atMachine = [&] {
      return !people.GetReadyExericseGuest().empty() || !people.GetExerciseGuest().empty();
    };
    // Waits at most 600 steps of 0.2 seconds, two minutes. If nobody has come by then, at(0) below
    // throws.
    for (int step = 0; step < 600 && !atMachine(); ++step) play.Wait(0.2);
    people.AddPeople = false;
    guest = people.GetGuest().at(0);
    // Read last, so that Earned leaves out whatever furnishing and hiring did to the purse.
    copperBefore = Copper();
  }

  void Teach() { TeachWaitingGuests(); }
  void AwaitPile() {
    play.Until("Btn_Money");
    play.Wait(1);
  }
  // Runs until the guest has finished training, for two minutes at most, then allows two seconds
  // for what follows.
  void Train() {
    Teach();
    for (int second = 0; second < 120 && !guest->Exerised; ++second) play.Wait(1);
    play.Wait(2);
  }
  void Litter() {
    DropSystem::Instance().MakeBtnGarbage(*guest);
    play.Wait(2);
  }
  // Does nothing, since a waiting guest is occasion enough; the table still needs a method to
  // point to.
  void StandBy() {}
  int Earned() const { return Copper() - copperBefore; }

  Playtest play;
  NormalGuest* guest = nullptr;
  int copperBefore = 0;
};

struct Effect {
  const char* name;
  RangerId ranger;
  // What gives the ranger something to do.
  void (Hall::*occasion)();
  // May play on before it answers, by waiting or collecting a pile, so it is called once and after
  // the uses have been counted.
  bool (*shows)(Hall&);
};

const Effect kEffects[] = {
    {"CollectsPiles", RangerId::RuanHongLing, &Hall::Train,
     [](Hall& hall) { return hall.Earned() == FirstManual().GetGet() && !hall.play.Find("Btn_Money"); }},
    {"CoachesGuests", RangerId::DuGuYi, &Hall::Teach,
     [](Hall& hall) { return hall.guest->HasExtraDisciplePro && hall.play.Find("Ept_NormalGuestBuff"); }},
    {"Sweeps", RangerId::WuHeng, &Hall::Litter,
     [](Hall& hall) { return hall.Earned() > 0 && !hall.play.Find("Btn_Litter"); }},
    {"AsksForASecondTurn", RangerId::ShiTou, &Hall::Train,
     [](Hall& hall) {
       // The flag has to be read first, because it goes down again when the guest takes the second
       // turn. The count then makes sure the guest is not listed twice.
       if (!hall.guest->ExecriseAgain) return false;
       hall.play.Until("Btn_LearnKongfu");
       return std::ranges::count(PeopleSystem::Instance().GetGuest(), hall.guest) == 1;
     }},
    {"StartsGuests", RangerId::LiuQingYin, &Hall::StandBy,
     [](Hall& hall) { return hall.guest->Exerising && !hall.play.Find("Btn_LearnKongfu"); }},
    {"RaisesTheFee", RangerId::LiuQingXu, &Hall::Teach,
     [](Hall& hall) {
       hall.AwaitPile();
       DropSystem::Instance().RecycleAllBtnMoney(1);
       // The guest's single pile must hold five times the normal fee.
       return hall.Earned() == 5 * FirstManual().GetGet();
     }},
    {"HurriesGuests", RangerId::LingBaiYu, &Hall::Teach,
     [](Hall& hall) {
       // With the 0.7 seconds already played, the guest has had less than two seconds since the
       // ranger could act.
       hall.play.Wait(1);
       return hall.guest->Exerised;
     }},
};

class RangerEffects : public testing::TestWithParam<std::tuple<Effect, bool>> {};

TEST_P(RangerEffects, ShowsInTheHallAndCostsOneUse) {
  const auto& [effect, hiredFirst] = GetParam();
  Hall hall(hiredFirst ? std::optional(effect.ranger) : std::nullopt);
  (hall.*effect.occasion)();
  // In the AsWorkBegins case this is the first hiring, so the ranger meets work that was there
  // before it. In the other case the ranger has been working since before the guest came.
  const IRanger& ranger = HireForFree(effect.ranger);
  hall.play.Wait(0.7);

  // One occasion costs one use: a ranger that starts with 30 must now have 29.
  EXPECT_EQ(ranger.GetSkillNum(), ranger.RangerWorkTime() - 1);
  EXPECT_TRUE(effect.shows(hall));
}

INSTANTIATE_TEST_SUITE_P(Each, RangerEffects, testing::Combine(testing::ValuesIn(kEffects), testing::Bool()),
                         [](const auto& info) {
                           // Test names must be unique within the suite, so the moment of hiring
                           // is added to the row's name, as in SweepsWhileWorking.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "WhileWorking" : "AsWorkBegins");
                         });

TEST(RangersInTheHall, TheDigGameIsOfferedOnlyWhileTheMinerWorks) {
  Playtest play;
  play.Enter();
  // The forge's reputation, without the welcome that its unlock would bring.
  const int forgeLevel = PanelKit::LevelOf(GameFunction::ForgeMountain);
  DataManager().AddProperty(PropertyPropertyType::WuGuanShengWang,
                            PropertyHonorLevelManager::Load().At(forgeLevel - 1)->GetHonor());
  GestureSystem::Instance().CouldGoCast = true;
  GestureSystem::Instance().PanelMove(kAreaForge, 0);
  play.Wait(1);
  play.Absent("Btn_MineGame");
  IRanger& miner = HireForFree(RangerId::HuZhenHai);
  play.Wait(1);
  play.Expect("Btn_MineGame/Img_RedPoint");
  // Spends all remaining uses at once, which sends the miner to rest and must take the button
  // away.
  miner.UseSkill(miner.GetSkillNum());
  play.Wait(2);
  play.Absent("Btn_MineGame");
}

// Each ranger keeps to its own post, at work and at rest, so that no two name plates in a room ever overlap.
TEST(RangersInTheHall, EightRangersPlatesNeverOverlap) {
  Playtest play;
  play.Enter();
  for (int id = 1; id <= 8; ++id) HireForFree(static_cast<RangerId>(id));
  // Strict comparisons, so plates that merely touch do not overlap: spans 0 to 10 and 10 to 20
  // pass.
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  int pairsSeen = 0;
  for (int moment = 0; moment < 30; ++moment) {
    play.Wait(2);
    std::vector<Node> plates;
    for (int id = 1; id <= 8; ++id) {
      const Node plate = Stage::Current().Root().TryFind(fmt::format("Ranger{}/Img_Plate", id));
      if (plate.Shown()) plates.push_back(plate);
    }
    for (std::size_t i = 0; i < plates.size(); ++i) {
      for (std::size_t j = i + 1; j < plates.size(); ++j) {
        // A plate's parent is the ranger and the next one up is the room; plates in different
        // rooms cannot collide.
        if (plates[i].Parent().Parent() != plates[j].Parent().Parent()) continue;
        ++pairsSeen;
        EXPECT_FALSE(overlap(plates[i].WorldRect(), plates[j].WorldRect()))
            << plates[i].Parent().Name() << " and " << plates[j].Parent().Name() << " at " << moment * 2 + 2
            << " s";
      }
    }
  }
  // Eight plates make at most 28 pairs at a moment. Asking for an average above ten keeps the test
  // from passing because hardly any plates were compared.
  EXPECT_GT(pairsSeen, 30 * 10) << "most rangers should share a room";
}

TEST(RangersInTheHall, DotsShowAnUnpaidSalaryAndAnUnreadStory) {
  Playtest play;
  play.Enter();
  DataManager().AddReputation(1000);
  HireForFree(RangerId::WuHeng);
  // A whole day away makes the salary due, which is what the first dot announces.
  play.Away(kDay);
  play.Enter();
  DataManager().AddProperty(PropertyPropertyType::TongQian, 10'000);
  GestureSystem::Instance().PanelMove(kAreaTigerHall, 0);
  play.Wait(1);
  play.Expect("Ranger3/Img_RedPoint");
  play.Tap("Ranger3/Btn_Click");
  play.Wait(1);
  play.Expect("Btn_Salary/Img_RedPoint");
  play.Absent("Btn_Store/Img_RedPoint");

  play.Tap("Btn_Pay");
  // The experience opens a story, so the second dot appears while paying has cleared the first.
  RangerSystem::Instance().GetRanger(RangerId::WuHeng)->AddExp(100);
  play.Wait(1);
  play.Absent("Btn_Salary/Img_RedPoint");
  play.Expect("Btn_Store/Img_RedPoint");
}

TEST(RangersInTheHall, TheCarouselTakesDragsOnlyAfterItsFirstSecond) {
  Playtest play;
  play.Enter();
  HireForFree(RangerId::WuHeng);
  HireForFree(RangerId::RuanHongLing);
  PanelDock::OpenPanel<RangerDetailPanel>();
  play.Wait(0.4);
  // The same drag is made twice. The first starts 0.4 seconds after opening and must leave the
  // first ranger on show; the second starts at about 0.4 + 0.2 + 1 = 1.6 seconds and moves on to
  // the next.
  for (const char* shown : {"痕", "阮"}) {
    play.Drag({520, 400}, {220, 400}, 0.2);
    play.Wait(1);
    play.Expect("Text_RangerName", shown);
  }
}

// No row of the table works by the clock at present.
class TimedRanger : public IRanger {
  RangerSchedule Schedule() const override { return RangerSchedule::Timed; }
};

TEST(TimedSchedule, WorksThenRestsThenBeginsAgainAndHasNoUses) {
  TestRun run;
  TimedRanger ranger;
  ranger.ExInit(Stored(1));
  EXPECT_FALSE(ranger.UseSkill(1));

  const double work = ranger.RangerWorkTime();
  const double rest = ranger.RangerRestTime();
  // Delays add up from row to row. At exactly the end of the work the ranger still works with 0
  // left, and one second later it rests with rest - 1 left. At exactly the end of the rest it is
  // already working again with the full time ahead.
  const struct {
    double later;
    bool works;
    double left;
  } moments[] = {{work, true, 0}, {1, false, rest - 1}, {rest - 2, false, 1}, {1, true, work}};
  for (const auto& [later, works, left] : moments) {
    run.Skip(later);
    // This ranger is created here and not hired, so the test ticks it by hand after moving the
    // clock.
    ranger.Tick();
    EXPECT_EQ(ranger.OnWorking(), works) << left;
    EXPECT_DOUBLE_EQ(ranger.GetCountDown(ranger.GetTime()), left);
  }
}

}  // namespace
}  // namespace wuguan
