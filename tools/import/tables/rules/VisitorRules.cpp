// Special guests, hall challenges and rangers.

#include <fmt/core.h>

#include "import/tables/rules/Rules.h"
#include "tables/rangers/PropertyGift.h"
#include "tables/rangers/PropertyIntamacy.h"
#include "tables/rangers/PropertyXiaKe.h"
#include "tables/rangers/PropertyXiakeDialog.h"
#include "tables/rangers/PropertyXiakeGift.h"
#include "tables/rangers/PropertyXiakeQuestion.h"
#include "tables/rangers/PropertyXiakeStory.h"
#include "tables/visitors/PropertySpecialGuest.h"
#include "tables/visitors/PropertySpecialGuestBonus.h"
#include "tables/visitors/PropertyWuGuanEvent.h"
#include "tables/visitors/PropertyWuGuanEventBonus.h"

namespace wuguan {
namespace {

// Serves both as the highest GameType and as the least number of guests, since six types that each
// need a guest cannot fit into fewer rows.
constexpr int kGames = 6;
constexpr int kRangers = 8;

// How many rewards a small game lays out: the wheel, the gift box and the pedlar draw from a group.
int RewardsNeeded(int gameType) {
  // Types without a case of their own need 0 rows, so the size test in SpecialGuests passes for
  // them whatever their group holds. A type outside 1 to 6 also lands there and is left to the
  // range check on GameType.
  switch (gameType) {
    case 3: return 8;
    case 5: return 1;
    case 6: return 6;
    default: return 0;
  }
}

void SpecialGuests(Checker& check) {
  const auto rewards = check.Of<PropertySpecialGuestBonusManager>();
  check.RequireRewards(rewards);
  rewards.Weighs("Percent", "BonusGroup");

  const auto guests = check.Of<PropertySpecialGuestManager>({"BonusGroup"});
  guests.HasAtLeast(kGames);
  guests.IdsCountUp();
  guests.InRange({"GameType"}, 1, kGames);
  guests.Covers("GameType", 1, kGames);
  guests.Positive({"Duaration", "DailyLimit"});
  guests.Weighs("Percent");
  guests.RefersTo({"BonusGroup"}, rewards, "BonusGroup");
  check.RequireSprites(guests, "ID", "SpecialGuest_");
  check.RequireSprites(guests, "ID", "SpecialGuestHead_");
  // Compares the size of each guest's reward group with what its game lays out. A guest of type 3
  // whose group has 7 rows fails, as 7 >= 8 is false; one of type 5 passes with a single row.
  for (const auto& guest : guests) {
    const int needed = RewardsNeeded(guest.GetGameType());
    guests.Require(rewards.CountOf("BonusGroup", guest.GetBonusGroup()) >= needed, guest, "BonusGroup",
                   fmt::format("this game needs a group of at least {} rows", needed));
  }
}

void HallEvents(Checker& check) {
  const auto rewards = check.Of<PropertyWuGuanEventBonusManager>();
  check.RequireRewards(rewards);
  rewards.Weighs("Percent", "BonusGroup");

  const auto events = check.Of<PropertyWuGuanEventManager>();
  events.HasAtLeast(3);
  events.IdsCountUp();
  events.Positive({"DailyLimit", "BonusCount"});
  events.Weighs("Percent");
  events.RefersTo({"BonusGroup"}, rewards, "BonusGroup");
}

void Rangers(Checker& check) {
  const auto rangers = check.Of<PropertyXiaKeManager>();
  // The first level is where a ranger starts, so the raises are one fewer than the levels: 5
  // levels make 4 raises.
  const int raises = check.Of<PropertyIntamacyManager>()->Count() - 1;
  rangers.HasExactly(kRangers);
  rangers.IdsCountUp();
  rangers.InRange({"UnlockHonor"}, check.UnlockHonor(unlock::kTigerHall));
  rangers.Positive({"Duaration"});
  rangers.NotNegative({"NextDuaration", "UnlockCost", "DayCost"});
  check.RequireSprites(rangers, "ID", "LiHui_");
  check.RequireSprites(rangers, "ID", "LiHuiSS_");
  for (const auto& ranger : rangers) {
    // The ranger whose ID equals the count, 8, must have StartType 3, and the others 2. Changing
    // kRangers therefore also moves this exception to another ranger.
    const int startType = ranger.GetID() == kRangers ? 3 : 2;
    rangers.Require(ranger.GetStartType() == startType, ranger, "StartType",
                    fmt::format("must be {}", startType));
    // Each raise is taken to shorten CD by NextCD. With 4 raises and a CD of 10, a NextCD of 2
    // passes because 10 > 8, while 3 fails because 10 > 12 is false. The comparison is strict, so
    // a rest of exactly 0 is refused as well.
    rangers.Require(ranger.GetCD() > raises * ranger.GetNextCD(), ranger, "NextCD",
                    "must leave some rest at the top intimacy");
  }

  const auto gifts = check.Of<PropertyGiftManager>();
  gifts.InRange({"ID"}, 5000, 5099);
  gifts.Positive({"GetExp"});
  const auto accepted = check.Of<PropertyXiakeGiftManager>();
  accepted.HasForEach("XiaKeID", rangers, 4);
  accepted.RefersTo({"GiftID"}, gifts);
  check.AsksFor(accepted, {"GiftID"});

  const auto questions = check.Of<PropertyXiakeQuestionManager>();
  questions.HasForEach("XiaKeID", rangers, 5);
  questions.InRange({"RightChoice"}, 1, 3);
  questions.NotNegative({"ChoiceAAdd", "ChoiceBAdd", "ChoiceCAdd"});
  check.Of<PropertyXiakeDialogManager>().RefersTo({"XiaKeID"}, rangers);
}

void Intimacy(Checker& check) {
  const auto levels = check.Of<PropertyIntamacyManager>({"UnlockStory"});
  levels.IdsCountUp();
  levels.Rises("Exp");
  levels.Rises("UnlockStory");
  levels.InRange({"DayCostUp"}, 0, 100);
  // At(0) may give null, in which case there is no first level to test. Together with the rising
  // Exp, a start at 0 rules out negative thresholds.
  if (const auto* first = levels->At(0))
    levels.Require(first->GetExp() == 0, *first, "Exp", "intimacy starts at 0");

  const auto rangers = check.Of<PropertyXiaKeManager>();
  const auto stories = check.Of<PropertyXiakeStoryManager>();
  stories.HasForEach("XiaKeID", rangers, 5);
  // The levels are shared by the rangers, so UnlockStory has to fit each one's own number of
  // stories. The ranger with the fewest sets the limit: if one had 6 and another 5, a level
  // unlocking story 6 would fail on the second pass.
  for (const auto& ranger : rangers) {
    levels.InRange({"UnlockStory"}, 1, stories.CountOf("XiaKeID", ranger.GetID()));
  }
}

}  // namespace

void CheckVisitors(Checker& check) {
  // The four groups hand each other nothing but the checker. Rangers and Intimacy both use the
  // intimacy levels, and each asks the checker for them itself.
  SpecialGuests(check);
  HallEvents(check);
  Rangers(check);
  Intimacy(check);
}

}  // namespace wuguan
