// Facilities, manuals and what the temple makes.

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "import/tables/rules/Rules.h"
#include "tables/core/ConstType.h"
#include "tables/facilities/PropertyKungfu.h"
#include "tables/facilities/PropertySceneText.h"
#include "tables/facilities/PropertySheShi.h"
#include "tables/facilities/PropertySheShiCangJingGe.h"
#include "tables/facilities/PropertySheShiSuShe.h"
#include "tables/facilities/PropertySheShiWuGuan.h"
#include "tables/facilities/PropertySheShiZuShiCi.h"
#include "tables/temple/PropertyFieldBonus.h"
#include "tables/temple/PropertyLucky.h"
#include "tables/temple/PropertyWine.h"
#include "tables/temple/PropertyWineLcuky.h"

namespace wuguan {
namespace {

// The temple's slots.
constexpr int kFirstPlot = 5;
// Slots 1 to 4 are the vats and 5 to 8 the plots. The area has a ninth slot, which produces
// nothing.
constexpr int kLastPlot = 8;

bool Produces(const PropertySheShi& row) {
  return row.GetIndex() == PropertySheShi::kZuShiCi && row.GetPosition() <= kLastPlot;
}
bool IsPlot(const PropertySheShi& row) { return Produces(row) && row.GetPosition() >= kFirstPlot; }

// Checks one level of one slot. Faults about pictures are placed at Sequence, although the names
// come from the row's getters.
void RequireLevel(const Checker& check, const SheetChecks& sheet, const PropertySheShi& row, int area) {
  sheet.Require(row.GetIndex() == area, row, "ID",
                fmt::format("must begin with {}, the number of the area", area));
  // Compares two yes-or-no answers, so it fails both ways: a vat with a GuaJiGet of 10 is wrong,
  // and so is a slot elsewhere with 0.
  sheet.Require((row.GetGuaJiGet() == 0) == Produces(row), row, "GuaJiGet",
                "is 0 for vats and plots, and only for them");
  check.RequireSprite(sheet, row, "Sequence", row.GetSprite());
  check.RequireSprite(sheet, row, "Sequence", row.GetEptBuildingSprite());
  // The rest holds for plots alone: they have a third picture, for when nothing grows, and must
  // name a harvest.
  if (!IsPlot(row)) return;
  check.RequireSprite(sheet, row, "Sequence", row.GetEmptySprite());
  sheet.Require(!row.BonusGroup().empty() && row.GetBonusCount() > 0, row, "BonusGroup",
                "a plot needs a harvest");
}

// The areas have a table each, but their rows share the type PropertySheShi, so one set of rules
// serves all four. `slots` is the number of positions, each of which must occur, and `leastHonor`
// keeps a slot from opening before its area does.
template <class Manager>
void RequireArea(Checker& check, int area, int slots, int leastHonor) {
  // BonusGroup may be empty here because only plots have a harvest; RequireLevel insists on it for
  // them.
  const auto sheet = check.Of<Manager>({"BonusGroup"});
  sheet.InRange({"Position"}, 1, slots);
  sheet.Covers("Position", 1, slots);
  sheet.InRange({"UnlockHonor"}, leastHonor);
  sheet.InRange({"XiaoPercent"}, 0, 100);
  sheet.NotNegative({"Honor", "Cost", "GuaJiGet", "Duaration", "XiaoGet"});
  sheet.RefersTo({"BonusGroup"}, check.Of<PropertyFieldBonusManager>(), "BonusGroup");
  // A chain holds the levels of one slot in order.
  for (const RowList<PropertySheShi>& chain : sheet->GetAllType()) {
    sheet.Require(std::ssize(chain) >= kTopLevel, *chain.front(), "Position", "the slot must have 5 levels");
    for (size_t i = 0; i < chain.size(); ++i) {
      RequireLevel(check, sheet, *chain[i], area);
      // The first level has nothing before it to compare with. After that each id is one higher
      // than the last, so 12 must be followed by 13.
      sheet.Require(i == 0 || chain[i]->GetID() == chain[i - 1]->GetID() + 1, *chain[i], "ID",
                    "the ids of a slot must be consecutive");
    }
  }
}

// A new save has no copper and no reputation.
void RequireFreeStart(const SheetChecks& sheet, const auto* first) {
  // An empty table has no first row. CheckEveryCell reports that, since it wants at least one row
  // in each table.
  if (!first) return;
  sheet.Require(first->GetCost() == 0, *first, "Cost", "the first must be free");
  sheet.Require(first->GetUnlockHonor() == 0, *first, "UnlockHonor", "the first must need no reputation");
}

void Facilities(Checker& check) {
  RequireArea<PropertySheShiWuGuanManager>(check, PropertySheShi::kWuGuan, 13, 0);
  // The lowest reputation comes from the unlock tables, so moving a function to another level also
  // moves the limit for its slots. The hall itself is open from 0.
  RequireArea<PropertySheShiCangJingGeManager>(check, PropertySheShi::kCangJingGe, 5,
                                               check.UnlockHonor(unlock::kLibrary));
  RequireArea<PropertySheShiSuSheManager>(check, PropertySheShi::kSuShe, 5,
                                          check.UnlockHonor(unlock::kTigerHall));
  RequireArea<PropertySheShiZuShiCiManager>(check, PropertySheShi::kZuShiCi, 9,
                                            check.UnlockHonor(unlock::kTemple));

  const auto hall = check.Of<PropertySheShiWuGuanManager>();
  // Group 1 is the first slot, and its front row is the level that a new player builds first.
  const auto firstMachine = hall->Group(1);
  RequireFreeStart(hall, firstMachine.empty() ? nullptr : firstMachine.front());
  for (const auto& row : hall) {
    // Slots 7 to 9 earn their money from visits, so a XiaoGet of 0 would make them worthless.
    const bool isPaidVisit = row.GetPosition() >= 7 && row.GetPosition() <= 9;
    hall.Require(!isPaidVisit || row.GetXiaoGet() > 0, row, "XiaoGet", "guests pay for this slot");
  }
}

void Manuals(Checker& check) {
  const auto manuals = check.Of<PropertyKungfuManager>();
  manuals.HasAtLeast(20);
  manuals.InRange({"Get"}, 20);
  manuals.Positive({"Duaration"});
  manuals.NotNegative({"Cost", "UnlockHonor"});
  // The first row of the sheet is the free one, whatever its id.
  RequireFreeStart(manuals, manuals->At(0));
  for (const auto& manual : manuals) check.RequireSprite(manuals, manual, "ID", manual.KongfuSpriteName());
}

void Chatter(Checker& check) {
  const auto lines = check.Of<PropertySceneTextManager>();
  lines.InRange({"SceneType"}, 1, 3);
  lines.Covers("SceneType", 1, 3);
}

void Harvests(Checker& check) {
  constexpr int kSecondsPerMinute = 60;
  const auto harvests = check.Of<PropertyFieldBonusManager>();
  harvests.Weighs("Percent", "BonusGroup");
  // Harvests are recorded as given without a check of their counts, unlike the tables that go
  // through RequireRewards.
  check.Gives(harvests, "PropertyID");
  const auto temple = check.Of<PropertySheShiZuShiCiManager>();
  for (const auto& row : temple) {
    // Duaration is in minutes and FarmTime in seconds. With a FarmTime of 3600, a plot may cut 59
    // minutes, but 60 would leave nothing to wait for.
    temple.Require(
        !IsPlot(row) || row.GetDuaration() * kSecondsPerMinute < check.Constant(ConstType::FarmTime), row,
        "Duaration", "must leave some of FarmTime");
  }
}

void Wines(Checker& check) {
  // Finds the largest cut in time that any level of any vat gives.
  int longestCut = 0;
  for (const auto& row : check.Of<PropertySheShiZuShiCiManager>()) {
    if (Produces(row) && !IsPlot(row)) longestCut = std::max(longestCut, row.GetDuaration());
  }
  const auto wines = check.Of<PropertyWineManager>();
  // Wines take the last six ids of the family that starts at 3001, and the materials below take
  // the 24 before them. As the ids must rise too, there can be six wines at most.
  wines.InRange({"ID"}, 3025, 3030);
  wines.Rises("ID");
  const ColumnNames recipe = {"MaterialID1", "MaterialID2", "MaterialID3", "MaterialID4"};
  wines.InRange(recipe, 3001, 3024);
  check.AsksFor(wines, recipe);
  // If the best vat cuts 30, a wine must take at least 31, so that some brewing time remains.
  wines.InRange({"Duaration"}, longestCut + 1);
  wines.Positive({"MCostYuanBao"});
  for (const auto& wine : wines) {
    const std::vector<std::string> materials = wine.Materials();
    // The set drops repeats, so it is smaller than the list when a material occurs twice.
    wines.Require(std::set(materials.begin(), materials.end()).size() == materials.size(), wine,
                  "MaterialID1", "the four materials must differ");
    // The pictures are numbered by the wine's index from 1, not by its id: index 0 needs
    // ColorBg_1.
    check.RequireSprite(wines, wine, "ID", fmt::format("ColorBg_{}", wines->IndexOfWineManager(wine) + 1));
  }

  const auto grades = check.Of<PropertyLuckyManager>();
  grades.Weighs("DayPercent");
  const auto outcomes = check.Of<PropertyWineLuckyManager>();
  // Each wine needs at least one outcome, and its chances are weighed apart from those of the
  // other wines.
  outcomes.HasForEach("WineID", wines, 1);
  outcomes.RefersTo({"LuckyID"}, grades);
  outcomes.Weighs("Percent", "WineID");
}

}  // namespace

void CheckHall(Checker& check) {
  Facilities(check);
  Manuals(check);
  Chatter(check);
  Harvests(check);
  Wines(check);
}

}  // namespace wuguan
