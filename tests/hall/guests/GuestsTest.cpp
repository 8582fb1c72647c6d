/*
 * Follows guests through the hall as they arrive, queue, train, pay, drop litter, are turned away
 * or are drawn back by an advert. The tests furnish a hall, then either tap buttons by name or
 * call PeopleSystem, DropSystem and Trans_OutDoorArea directly, and let time pass through
 * Playtest. Where a test follows particular guests it first clears AddPeople, so that no newcomer
 * can disturb the result. Numbers that outlast the running hall, such as the length of the line
 * and the adverts left, are read from the save. A long run at the end watches a crowded hall for
 * guests that get stuck or walk through things.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "frame/data/GameQueries.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/PanelDock.h"
#include "hall/drops/Btn_Money.h"
#include "hall/guests/AttractGuestPanel.h"
#include "hall/guests/AttractOffer.h"
#include "hall/guests/GuestTasks.h"
#include "hall/guests/Trans_OutDoorArea.h"
#include "hall/walkers/MainHall.h"
#include "hall/walkers/Trans_MoveableArea.h"
#include "online/adverts/ADSystem.h"
#include "support/BusyHall.h"
#include "support/ScreenSample.h"
#include "support/SeamRecorder.h"
#include "tables/facilities/PropertyKungfu.h"

namespace wuguan {
namespace {

constexpr int kEverySlot = 13;

int Copper() { return DataManager().GetPropertyNum(PropertyPropertyType::TongQian); }
int FirstManualPays() { return PropertyKungfuManager::Load().Find(1)->GetGet(); }

// Brings about the state in which the advert is worth watching: the guest count is at its limit
// and its rest begins now, which leaves the arrival interval at kLongestInterval. The save has to
// be written before the timer is refreshed, so that the refresh works from the new numbers.
void ThinOutGuests(int advertsLeft) {
  OthersSave save = SaveSystem().LoadOthers();
  save.NormalGuestNum = OthersSave::kNormalGuestLimit;
  save.AttractGuestRestTime = TimerSystem::GetTime();
  save.AttractGuest = advertsLeft;
  SaveSystem().SaveOthers(save);
  PeopleSystem::Instance().RefreshNormalGuestTimer();
}

SCREEN_SAMPLE(AttractGuestPanel) {
  ThinOutGuests(4);
  PanelDock::OpenPanel<AttractGuestPanel>();
}

TEST(Guests, AGuestTrainsWhenTappedPaysAndGoesHome) {
  Playtest play;
  EnterFurnishedHall(play, 1);
  const int before = Copper();
  play.Until("Btn_LearnKongfu");
  // From here on any pile, litter or manual request can only belong to the guest picked below.
  PeopleSystem::Instance().AddPeople = false;
  NormalGuest& guest = *PeopleSystem::Instance().GetReadyExericseGuest().at(0);
  // Left untapped for 20 seconds, the guest must go on waiting and pay nothing.
  play.Wait(20);
  play.Absent("Btn_Money");

  play.Tap("Btn_LearnKongfu");
  play.Until("Btn_Money");
  play.Wait(1);
  play.Tap("Btn_Pile");
  EXPECT_EQ(Copper(), before + FirstManualPays());

  DropSystem::Instance().MakeBtnGarbage(guest);
  play.Wait(40);
  // Compares the address and does not look into the guest, who has left the hall by now.
  EXPECT_THAT(PeopleSystem::Instance().GetGuest(), testing::Not(testing::Contains(&guest)));
  play.Absent("Btn_Money");
  play.Tap("Btn_Litter");
  // Litter is worth a third of the fee, rounded down by the integer division.
  EXPECT_EQ(Copper(), before + FirstManualPays() + FirstManualPays() / 3);
}

// A queued guest asks on every step whether it heads the line and a machine is free, in one test that must
// answer as the two tests in turn.
TEST(Guests, TheHeadOfTheLineGoesInOnlyWhenAMachineIsFree) {
  Playtest play;
  EnterFurnishedHall(play, 1);
  play.Until("Btn_LearnKongfu");
  PeopleSystem::Instance().AddPeople = false;
  NormalGuest& guest = *PeopleSystem::Instance().GetReadyExericseGuest().at(0);
  Trans_MoveableArea& floor = guest.Floor;
  // The guest already holds the hall's one machine, so the floor has none to give. Keeping the
  // node lets the test put it back by hand later.
  const Node machine = guest.Execrise;
  ASSERT_TRUE(machine);
  ASSERT_FALSE(floor.HasExecrise());
  // Builds a task by its type name for this guest, so that the tasks can be ticked directly
  // without running the whole behaviour.
  const auto task = [&guest](const char* type) {
    TaskSettings settings;
    settings.type = type;
    return MakeGuestTask(guest, settings);
  };
  const TaskPointer both = task("Be_InLineHeadWithExecrise"), head = task("Be_InLineHead"),
                    free = task("Be_HasExecrise");
  // The order matters: once the machine is put back it stays on the floor, so the cases without a
  // free machine must come first.
  for (const bool machineFree : {false, true}) {
    if (machineFree) floor.PutInAExecrise(machine);
    for (const bool atHead : {false, true}) {
      guest.Behaviour.SetVariable(NormalGuest::kInLineHead, atHead);
      // Asks the second question only after the first has succeeded, as two tasks in sequence
      // would. At the head with no machine, for example, head succeeds, free fails, and the
      // combined task must fail as well.
      const TaskStatus apart = head->Tick() == TaskStatus::Success ? free->Tick() : TaskStatus::Failure;
      EXPECT_EQ(both->Tick(), apart) << machineFree << atHead;
      EXPECT_EQ(apart, StatusOf(machineFree && atHead));
    }
  }
  // Asking must not have taken the machine off the floor.
  EXPECT_EQ(floor.GetAExecrise(), machine);
}

TEST(Guests, OneWhoIsAskedToStayTrainsAgainUnlessThePranksterHasMarkedIt) {
  Playtest play;
  EnterFurnishedHall(play, 2);
  play.Until("Btn_LearnKongfu:2");
  PeopleSystem& people = PeopleSystem::Instance();
  people.AddPeople = false;
  // Taken before the teaching, because a guest who has a manual no longer counts as ready.
  const auto guests = people.GetReadyExericseGuest();
  TeachWaitingGuests();
  for (NormalGuest* guest : guests) {
    guest->DGYSkill();
    guest->STSkill();
  }
  // Both guests have been given both skills, so this mark is the one difference between them and
  // must be what sends the second guest home.
  guests.at(1)->HasSXC = true;
  play.Wait(60);

  EXPECT_THAT(people.GetReadyExericseGuest(), testing::Contains(guests[0]));
  EXPECT_TRUE(guests[0]->HasExtraDisciplePro);
  // The request is used up by the second turn, so one request does not keep a guest training for
  // ever.
  EXPECT_FALSE(guests[0]->ExecriseAgain);
  EXPECT_THAT(people.GetGuest(), testing::Not(testing::Contains(guests[1])));
}

TEST(Guests, PilesAreCollectedAndStolenByKind) {
  Playtest play;
  EnterFurnishedHall(play, 0);
  SeamRecorder seams;
  DropSystem& drops = DropSystem::Instance();
  // Hands back the button of the new pile, so that a test can tap this pile and no other.
  const auto drop = [&](float x, int value, MoneyType type) {
    return drops.MakeBtnMoney({x, -100}, MainHall().MoveableArea, Stored(value), type).Picture;
  };
  const int before = Copper();
  const Button tapped = drop(-290, 10, MoneyType::MCE2);
  drop(-200, 20, MoneyType::MCE2);
  for (const float x : {-100.f, -50.f, 0.f}) drop(x, 100, MoneyType::X1);
  drop(200, 1000, MoneyType::MCE3);
  EXPECT_EQ(drops.RecycleAllBtnMoney(9), 0) << "they are still in the air";
  // One in the air lets a tap through to whatever is under it, and takes taps once it has landed.
  const auto hit = [&] { return Stage::Current().HitTest(tapped.WorldRect().Centre()) == tapped; };
  EXPECT_FALSE(hit());
  play.Wait(1);
  EXPECT_TRUE(hit());

  // One tap collects the tapped pile and the other one of its kind: 10 + 20 = 30. The second click
  // finds nothing to pay, and the two piles together report a single event.
  tapped.Click();
  tapped.Click();
  EXPECT_EQ(Copper(), before + 30);
  EXPECT_EQ(std::ranges::count(seams.events, TaskType::NormalGuestTongQian), 1);

  // With no WuShiTime in the save there is no theft; setting it to 2 below allows one.
  EXPECT_FALSE(drops.StealMoney());
  EventSave event = SaveSystem().LoadEvent();
  event.WuShiTime = 2;
  SaveSystem().SaveEvent(event);
  EXPECT_TRUE(drops.StealMoney());
  // The theft has removed the three X1 piles, so the pile of 1000 is the one left to collect: 30 +
  // 1000 = 1030.
  EXPECT_EQ(drops.RecycleAllBtnMoney(2), 1);
  EXPECT_EQ(Copper(), before + 1030);
  play.Wait(1);
  play.Absent("Btn_Money");
}

// A small pile and a heap show pictures of different sizes, each standing centred on the bottom edge of the
// button that takes the tap, whether it was tossed to the right or mirrored to the left.
TEST(Guests, APileStandsCentredOnItsButton) {
  Playtest play;
  EnterFurnishedHall(play, 0);
  DropSystem& drops = DropSystem::Instance();
  // One copper above the price of the dearest manual is enough to be shown as a heap.
  const int heap = GameQueries::GetMostExpensiveKongfu().Price + 1;
  std::vector<Button> piles;
  for (const float x : {-290.f, 820.f}) {
    for (const int value : {10, heap}) {
      piles.push_back(
          drops.MakeBtnMoney({x, -100}, MainHall().MoveableArea, Stored(value), MoneyType::MCE2).Picture);
    }
  }
  play.Wait(1);
  std::set<float> widths;
  for (const Button& pile : piles) {
    const Rect button = pile.WorldRect();
    const Rect picture = pile.Find("Img_Money").WorldRect();
    EXPECT_NEAR(picture.Centre().x, button.Centre().x, 0.01f);
    EXPECT_NEAR(picture.min.y, button.min.y, 0.01f);
    widths.insert(picture.Size().x);
  }
  // Four piles must give exactly two widths, so the side a pile lands on does not change the size
  // of its picture.
  EXPECT_EQ(widths.size(), 2u) << "a heap and a pile";
}

TEST(Guests, AFullQueueTurnsGuestsAwayAndSaysSoOnce) {
  Playtest play;
  EnterFurnishedHall(play, 0);
  // Asks for more than the line holds; the save below shows that it stops at 60.
  Trans_OutDoorArea::Instance().AddPeople(100);
  // The reset has to come before the refresh, so that guests arrive at the full rate and meet the
  // full line.
  SaveSystem().SaveOtherResetNormalGuest();
  PeopleSystem::Instance().RefreshNormalGuestTimer();
  play.Until("Ept_Tip");
  play.Wait(10);

  play.Absent("Ept_Tip");
  // Six of the sixty stand there as guests, while the others exist as a number in the save.
  EXPECT_EQ(PeopleSystem::Instance().GetGuest().size(), 6u);
  EXPECT_EQ(SaveSystem().LoadOthers().LinePeople, 60);
  // A guest who is turned away does not count towards the limit of normal guests.
  EXPECT_EQ(SaveSystem().LoadOthers().NormalGuestNum, 0);
}

TEST(Guests, AnAdvertBringsThemBackWhileUsesAreLeft) {
  Playtest play;
  EnterFurnishedHall(play, 0);
  ThinOutGuests(1);
  play.Tap("Btn_AttractGuest");
  play.Expect("AttractGuestPanel/Text_RemindTime", "1/6");
  play.Tap("AttractGuestPanel/Btn_SeeAd");
  // The length of an advert is not fixed here, so the loop waits until the panel has closed, for a
  // minute at most.
  for (int second = 0; second < 60 && play.Find("AttractGuestPanel"); ++second) play.Wait(1);
  play.Wait(1);
  EXPECT_EQ(PeopleSystem::Instance().NormalTimer, 5);
  EXPECT_EQ(SaveSystem().LoadOthers().AttractGuest, 0);

  // With no use left the same taps must change nothing: the interval is still the longest after a
  // minute.
  ThinOutGuests(0);
  play.Tap("Btn_AttractGuest");
  play.Tap("AttractGuestPanel/Btn_SeeAd");
  play.Wait(60);
  EXPECT_EQ(PeopleSystem::Instance().NormalTimer, PeopleSystem::kLongestInterval);
  // Moves the clock three hours ahead without playing them. The short wait then gives the open
  // panel a step in which to notice and close itself.
  Runtime::Current().Clock().Advance(3 * 60 * 60);
  play.Wait(0.1);
  play.Absent("AttractGuestPanel");
}

TEST(Guests, TwoHastyAdvertsSpendTheLastUseOnce) {
  Playtest play;
  EnterFurnishedHall(play, 0);
  ThinOutGuests(1);
  ADSystem::Instance().OpenAd = false;
  int rewards = 0;
  // Both calls are made before any time passes, so the second starts while the last use still
  // looks available. It must be spent and rewarded once, and must not fall below zero.
  for (int press = 0; press < 2; ++press) AttractOffer::Watch([&] { ++rewards; });
  play.Wait(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(SaveSystem().LoadOthers().AttractGuest, 0);
}

// The wall on either side of the gate, and the ground under every facility.
std::vector<Rect> Obstacles() {
  std::vector<Rect> obstacles{{{-500, 190}, {-45, 260}}, {{45, 190}, {500, 260}}};
  for (const auto& [position, images] : MainHall().Images) {
    const Node slot = images.front().Parent();
    // The blocked ground is 10 narrower than the slot on either side, so brushing past its edge is
    // allowed. A slot 120 wide blocks 50 to the left and right of its position, from 10 below it
    // to 40 above.
    const float half = slot.Size().x / 2 - 10;
    obstacles.push_back({slot.Position() - Vec2{half, 10}, slot.Position() + Vec2{half, 40}});
  }
  return obstacles;
}

// Whoever is drawn later stands no further back than a stride, which is how far it gets between two sorts.
void ExpectDrawnInOrder(const Node& area) {
  constexpr float kStride = 50;
  float front = std::numeric_limits<float>::max();
  for (const Node& child : area.Children()) {
    ASSERT_LE(child.Position().y, front + kStride) << child.Name();
    front = std::min(front, child.Position().y);
  }
}

TEST(Guests, InTwoBusyHoursNobodyIsStuckOrWalksThroughAnything) {
  constexpr double kLookEvery = 0.1;
  constexpr int kLooksPerRound = 100;
  // A round is 100 looks of 0.1 seconds, so 720 rounds make 7200 seconds, the two hours of the
  // name.
  constexpr int kRounds = 720;
  constexpr double kLongestStay = 150;
  Playtest play;
  EnterFurnishedHall(play, kEverySlot);
  const std::vector<Rect> obstacles = Obstacles();
  PeopleSystem& people = PeopleSystem::Instance();
  // When each guest was first seen. Guests are pooled and an address can come back as a new
  // visitor, so an entry has to be erased when its guest leaves.
  std::map<const NormalGuest*, double> cameAt;
  int left = 0;

  for (int round = 0; round < kRounds; ++round) {
    if (Trans_OutDoorArea::Instance().Length() < 6) Trans_OutDoorArea::Instance().AddPeople(30);
    TeachWaitingGuests();
    for (int look = 0; look < kLooksPerRound; ++look) {
      play.Wait(kLookEvery);
      const double now = Loop::Current().Time();
      // A guest at the top of the road has only just come, or is about to go back to the pool.
      for (const NormalGuest* guest : people.GetGuest()) {
        const Vec2 feet = guest->Self().Position();
        if (guest->Exerised && feet.y > 500) {
          // erase returns 1 the first time and 0 afterwards, so a guest seen leaving in several
          // looks is counted once.
          left += static_cast<int>(cameAt.erase(guest));
          continue;
        }
        // try_emplace keeps the time of the first sighting; a guest seen for the first time has
        // stayed 0 seconds.
        ASSERT_LT(now - cameAt.try_emplace(guest, now).first->second, kLongestStay)
            << feet.x << ", " << feet.y;
        for (const Rect& obstacle : obstacles)
          ASSERT_FALSE(obstacle.Contains(feet)) << feet.x << ", " << feet.y;
      }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectDrawnInOrder(MainHall().MoveableArea));
    ASSERT_NO_FATAL_FAILURE(ExpectDrawnInOrder(MainHall().OutDoorArea));
    if (round % 10 == 0) {
      DropSystem::Instance().RecycleAllBtnMoney(9);
      DropSystem::Instance().RecycleAllBtnGarbage(99);
    }
  }
  // More than one departure for every 4.8 seconds of play. Without this, an empty hall would pass
  // the checks above.
  EXPECT_GT(left, 1500);

  people.AddPeople = false;
  Trans_OutDoorArea::Instance().AddPeople(20);
  // Nobody teaches during this wait, so six guests end up standing at their machines and the line
  // comes to rest before the player leaves.
  play.Wait(90);
  const int queued = Trans_OutDoorArea::Instance().Length();
  ASSERT_EQ(people.GetReadyExericseGuest().size(), 6u);
  play.Away(10);
  play.Enter();
  play.Wait(5);
  EXPECT_EQ(PeopleSystem::Instance().GetReadyExericseGuest().size(), 6u);
  EXPECT_EQ(Trans_OutDoorArea::Instance().Length(), queued);
  // The full length of the line comes back, and again six of its people are drawn.
  EXPECT_EQ(Trans_OutDoorArea::Instance().LineList().size(), 6u);
}

}  // namespace
}  // namespace wuguan
