/*
 * Turns a change of one item into refreshes of the red dots that may change with it.
 * RefreshItemDots looks in turn at the TongQian item, at a table of single items and at the item's
 * group, and a match in one does not end the search, so one id can refresh several dots. The
 * purchase dots have a function of their own because a gain of reputation refreshes them too.
 */
#include "frame/data/ItemDots.h"

#include "frame/data/ItemGroup.h"
#include "persistence/seams/RedPoints.h"
#include "tables/ExcelSystem.h"

namespace wuguan {
namespace {

using Kind = PropertyPropertyType;
using Root = RedPointTreeType;
using Dot = RedPointTreeDetailType;

// Ties one item to one dot, which is named by its tree and its place there.
struct Dependency {
  Kind Item;
  Root Type;
  Dot Detail;
};

// An item with several dots has a row for each, as WuXueDian has three, and several items may
// share a dot, as the five that end in SuiPian do. A new dependency on a single item needs only a
// row here.
constexpr Dependency kDependencies[] = {
    {Kind::ZhanLingJiFen, Root::ZhanLing, Dot::BuyZhanLing},
    {Kind::YuanBao, Root::Mystery, Dot::ZhenYiDrawOne},
    {Kind::YuanBao, Root::Mystery, Dot::ZhenYiDrawTen},
    {Kind::JinXiDiZiSuiPian, Root::Disciple, Dot::DiscipleBreak},
    {Kind::MuXiDiZiSuiPian, Root::Disciple, Dot::DiscipleBreak},
    {Kind::TuXiDiZiSuiPian, Root::Disciple, Dot::DiscipleBreak},
    {Kind::ShuiXiDiZiSuiPian, Root::Disciple, Dot::DiscipleBreak},
    {Kind::HuoXiDiZiSuiPian, Root::Disciple, Dot::DiscipleBreak},
    {Kind::XingXiaLing, Root::Chivalric, Dot::ChivalricUse},
    {Kind::XinZhi, Root::Letter, Dot::LetterUse},
    {Kind::TanXinTie, Root::Ranger, Dot::RangerTalk},
    {Kind::QieCuoLing, Root::DailyChallenge, Dot::DailyChallenge},
    {Kind::RiChangJiFen, Root::ZhanLing, Dot::DailyTaskTreasure},
    {Kind::ZhouChangJiFen, Root::ZhanLing, Dot::WeeklyTaskTreasure},
    {Kind::DiZiJingYan, Root::Disciple, Dot::DiscipleUpdate},
    {Kind::WuXueDian, Root::Disciple, Dot::DiscipleSkill1},
    {Kind::WuXueDian, Root::Disciple, Dot::DiscipleSkill2},
    {Kind::WuXueDian, Root::Disciple, Dot::DiscipleSkill3},
};

}  // namespace

void RefreshItemDots(std::string_view id) {
  if (id == ItemIdOf(Kind::TongQian)) RefreshPurchaseDots();
  // The loop must run to the end: stopping at the first match would leave the second YuanBao dot
  // stale.
  for (const Dependency& dependency : kDependencies) {
    if (id == ItemIdOf(dependency.Item)) RedPoints::Refresh(dependency.Type, dependency.Detail);
  }
  // Whole families of ids are handled here, so that they need no rows above. Equipment falls to
  // the default, as the bag refreshes its dots itself.
  switch (GroupOfItem(id)) {
    case ItemGroup::InsightCard: return RedPoints::RefreshDiscipleZhenYi();
    case ItemGroup::Gift: return RedPoints::Refresh(Root::Ranger, Dot::RangerGift);
    case ItemGroup::Ore: return RedPoints::Refresh(Root::CastSwordMountain, Dot::EquipmentCast);
    default: return;
  }
}

void RefreshPurchaseDots() {
  for (const Dot dot : {Dot::BuyRanger, Dot::BuyKongfu, Dot::BuyBuilding1, Dot::BuyBuilding2,
                        Dot::BuyBuilding3, Dot::BuyBuilding4}) {
    RedPoints::Refresh(Root::MenuPanel, dot);
  }
  // This dot hangs under another tree than the menu's, so it cannot join the loop.
  RedPoints::Refresh(Root::Ranger, Dot::RangerSalary);
}

}  // namespace wuguan
