// How disciples grow, what they are called, and where they travel.

#include <fmt/core.h>

#include <array>
#include <map>

#include "import/tables/rules/Rules.h"
#include "tables/core/ConstType.h"
#include "tables/core/PropertyPropertyType.h"
#include "tables/disciples/PropertyDiZiKongfuJingJie.h"
#include "tables/disciples/PropertyDiZiKongfuLevel.h"
#include "tables/disciples/PropertyDiZiKongfuPinZhi.h"
#include "tables/disciples/PropertyDiZiName.h"
#include "tables/disciples/PropertyDiziCareer.h"
#include "tables/skills/PropertyWuXing.h"
#include "tables/travel/PropertyWorld.h"
#include "tables/travel/PropertyYouLiBattle.h"
#include "tables/travel/PropertyYouLiBonus.h"
#include "tables/travel/PropertyYouLiQiYu.h"
#include "tables/travel/PropertyYouLiTask.h"
#include "tables/travel/PropertyYouLiWorldRelation.h"

namespace wuguan {
namespace {

// Works for any table whose rows have the three growth getters; aptitudes and careers use it. The
// fault is placed at WaiGrowth whichever growth is too low.
void RequireGrowth(const auto& table) {
  for (const auto& row : table) {
    table.Require(row.GetWaiGrowth() > 0 && row.GetNeiGrowth() > 0 && row.GetQingGrowth() > 0, row,
                  "WaiGrowth", "each growth must be above 0");
  }
}

// Levels and realms differ in how strict they are: a level may keep the stat of the level before
// it, but each realm must raise all three.
void Levels(Checker& check) {
  const auto levels = check.Of<PropertyDiZiKongfuLevelManager>();
  levels.HasAtLeast(60);
  levels.IdsCountUp();
  levels.Positive({"Exp", "Wai", "Nei", "Qing"});

  const auto realms = check.Of<PropertyDiZiKongfuJingJieManager>();
  realms.HasExactly(10);
  realms.IdsCountUp();
  realms.Positive({"LevelUpCount"});
  for (const std::string_view stat : {"Wai", "Nei", "Qing"}) {
    levels.NeverFalls(stat);
    realms.Rises(stat);
  }
}

void Aptitudes(Checker& check) {
  // The order matters, because each name is tied to a row position: the first row must be 丁 and
  // the last 神.
  constexpr std::array kNames = {"丁", "丙", "乙", "甲", "特", "神"};
  const auto aptitudes = check.Of<PropertyDiZiKongfuPinZhiManager>();
  aptitudes.HasExactly(kNames.size());
  aptitudes.IdsCountUp();
  aptitudes.Weighs("Percent");
  RequireGrowth(aptitudes);
  check.RequireSprites(aptitudes, "ID", "PinZhi_");
  // The loop runs over the names, so a short table gives null rows. They are skipped here, as
  // HasExactly has counted the rows already.
  for (int position = 0; position < std::ssize(kNames); ++position) {
    const auto* row = aptitudes->At(position);
    if (row)
      aptitudes.Require(row->Name() == kNames[position], *row, "Name",
                        fmt::format("must be {}", kNames[position]));
  }
  // A missing constant reads as 0, and then this fails too unless a row has the id 0.
  aptitudes.Require(aptitudes->Find(check.Constant(ConstType::DisciplePinZhiTurnID)),
                    "no row has the id of the constant DisciplePinZhiTurnID");
}

void Careers(Checker& check) {
  const auto careers = check.Of<PropertyDiziCareerManager>();
  careers.HasExactly(4);
  careers.IdsCountUp();
  RequireGrowth(careers);
}

void Elements(Checker& check) {
  const auto elements = check.Of<PropertyWuXingManager>();
  elements.HasExactly(5);
  elements.IdsCountUp();
  // KeZhi points back into this table. Being unique over five rows as well, it names each element
  // exactly once.
  elements.RefersTo({"KeZhi"}, elements);
  elements.Unique("KeZhi");
  // The fragment is a cost, so some other table has to give it. CheckSources settles that at the
  // end.
  check.AsksFor(elements, {"StarUpPropertyID"});
  check.RequireSprites(elements, "ID", "WuXing_");
  // The kinds of fragment run in the order of the elements: metal, wood, earth, water, fire.
  const int firstFragment = check.ItemId(PropertyPropertyType::JinXiDiZiSuiPian);
  for (const auto& element : elements) {
    // Ids count from 1, so element 1 takes the first fragment's own id and element 5 the id four
    // above it. The item ids of the fragments must therefore be consecutive.
    elements.Require(element.GetStarUpPropertyID() == firstFragment + element.GetID() - 1, element,
                     "StarUpPropertyID", "must be this element's own fragment");
  }
}

// The Types run without a gap between the two constants, and the loop relies on that to visit each
// one. A Type with 39 words is reported for the table as a whole, as no single row is to blame.
void Names(Checker& check) {
  const auto words = check.Of<PropertyDiZiNameManager>();
  words.InRange({"Type"}, PropertyDiZiName::kXing, PropertyDiZiName::kWomamName);
  for (int type = PropertyDiZiName::kXing; type <= PropertyDiZiName::kWomamName; ++type) {
    words.Require(words.CountOf("Type", type) >= 40,
                  fmt::format("expected at least 40 words of Type {}", type));
  }
}

void Travels(Checker& check) {
  const auto regions = check.Of<PropertyWorldManager>();
  regions.HasExactly(7);
  regions.IdsCountUp();
  // Regions are weighed against each other over the whole table, while the rewards below are
  // weighed inside each BonusGroup and the happenings inside each region.
  regions.Weighs("Percent");

  const auto rewards = check.Of<PropertyYouLiBonusManager>();
  check.RequireRewards(rewards);
  rewards.Weighs("Percent", "BonusGroup");

  const auto happenings = check.Of<PropertyYouLiWorldRelationManager>();
  happenings.RefersTo({"WorldID"}, regions);
  happenings.InRange({"Type"}, PropertyYouLiWorldRelation::kQiYu, PropertyYouLiWorldRelation::kBattle);
  happenings.Weighs("Percent", "WorldID");

  // YouLiID points into one of three tables, and the Type of the row says which. A plain RefersTo
  // for the column cannot express this, so each call checks one Type against its own table.
  const auto requireType = [&](int type, const SheetChecks& table) {
    table.RefersTo({"BonusGroup"}, rewards, "BonusGroup");
    table.Positive({"BonusCount"});
    std::map<int, int> perRegion;
    for (const auto& happening : happenings) {
      if (happening.GetType() != type) continue;
      // The row counts for its region even if its YouLiID turns out to be unknown, so one mistake
      // does not cause a second fault about the region.
      ++perRegion[happening.GetWorldID()];
      happenings.Require(table.CountOf("ID", happening.GetYouLiID()) > 0, happening, "YouLiID",
                         fmt::format("{} has no such row", table.Table().TableDir()));
    }
    for (const auto& region : regions) {
      // Indexing the map creates a 0 for a region with no rows of this Type, so such a region is
      // reported and not passed over. With seven regions and three Types, at least 42 rows are
      // needed.
      happenings.Require(perRegion[region.GetID()] >= 2,
                         fmt::format("region {} needs at least 2 rows of Type {}", region.GetID(), type));
    }
  };
  requireType(PropertyYouLiWorldRelation::kQiYu, check.Of<PropertyYouLiQiYuManager>());
  requireType(PropertyYouLiWorldRelation::kTask, check.Of<PropertyYouLiTaskManager>());
  requireType(PropertyYouLiWorldRelation::kBattle, check.Of<PropertyYouLiBattleManager>());
}

}  // namespace

void CheckDisciples(Checker& check) {
  Levels(check);
  Aptitudes(check);
  Careers(check);
  Elements(check);
  Names(check);
  Travels(check);
}

}  // namespace wuguan
