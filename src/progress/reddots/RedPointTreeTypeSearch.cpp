/*
 * One table ties each kind of dot to its name, its root and the steps below that root. It is built
 * on first use and then only read. Going from a kind to its path is a map lookup; going from a
 * path or a name back to a kind scans the table. A full path is the root's number followed by the
 * suffix, and an unknown kind, name or path yields an empty result, not an error.
 */
#include "progress/reddots/RedPointTreeTypeSearch.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace wuguan {
namespace {

using Detail = RedPointTreeDetailType;
using Root = RedPointTreeType;

// The order must match RedPointTreeType, because TypeNamed turns a position here into the enum
// value: "Disciple" at position 3 becomes the root with value 3.
constexpr std::string_view kRootNames[] = {
    "ZhanLing",       "ZhangMen",          "YouLi",   "Disciple",   "Chivalric",       "Letter",   "Ranger",
    "DailyChallenge", "CastSwordMountain", "Mystery", "WuGuanTask", "PatriarchTemple", "MenuPanel"};

struct Place {
  std::string name;
  Root root;
  // Without the root, which GetPath puts in front.
  RedPointPath suffix;
};

std::map<Detail, Place> MakePlaces() {
  std::map<Detail, Place> places;
  const auto one = [&](Detail detail, std::string name, Root root, RedPointPath suffix) {
    places.emplace(detail, Place{std::move(name), root, std::move(suffix)});
  };
  // Numbered kinds lie side by side, from the first one's suffix on.
  const auto run = [&](Detail first, std::string_view name, int count, Root root, RedPointPath suffix) {
    // Number and last step rise together: DiscipleSkill starts at step 6, so its three kinds take
    // 6, 7 and 8, just after DiscipleEquipment at 3, 4 and 5. Raising a count can therefore run
    // into the next kind's steps.
    for (int i = 0; i < count; ++i, ++suffix.back()) {
      one(NthDetail(first, i), fmt::format("{}{}", name, i + 1), root, suffix);
    }
  };
// The enum value and the text name come from one token, so they cannot drift apart.
#define ONE(name, root, ...) one(Detail::name, #name, Root::root, {__VA_ARGS__})
// Pastes a 1 onto the name to find the first kind, so RUN(MakeWine, 4, ...) begins at
// Detail::MakeWine1 and that enum value must exist.
#define RUN(name, count, root, ...) run(Detail::name##1, #name, count, Root::root, {__VA_ARGS__})
  ONE(DailyTask, ZhanLing, 1, 1);
  ONE(WeeklyTask, ZhanLing, 1, 2);
  ONE(BuyZhanLing, ZhanLing, 1, 3);
  ONE(DailyTaskTreasure, ZhanLing, 1, 4);
  ONE(WeeklyTaskTreasure, ZhanLing, 1, 5);
  RUN(ZhangMenTalent, 5, ZhangMen, 1, 1);
  ONE(ZhangMenTalentPoint, ZhangMen, 1, 1, 1);
  ONE(YouLiDisciple, YouLi, 1);
  ONE(Disciple1To2, Disciple, 1, 1);
  ONE(DiscipleUpdate, Disciple, 1, 2, 1, 1, 1);
  ONE(DiscipleBreak, Disciple, 1, 2, 1, 1, 2);
  RUN(DiscipleEquipment, 3, Disciple, 1, 2, 1, 1, 3);
  RUN(DiscipleSkill, 3, Disciple, 1, 2, 1, 1, 6);
  RUN(DiscipleZhenYi, 10, Disciple, 1, 2, 1, 2, 1);
  ONE(ChivalricFree, Chivalric, 1, 1);
  ONE(ChivalricUse, Chivalric, 1, 2);
  ONE(LetterFree, Letter, 1, 1);
  ONE(LetterUse, Letter, 1, 2);
  ONE(LetterSee, Letter, 1, 3);
  ONE(RangerGift, Ranger, 1, 1, 1);
  ONE(RangerSalary, Ranger, 1, 1, 2);
  ONE(RangerStory, Ranger, 1, 1, 3);
  ONE(RangerTalk, Ranger, 1, 1, 4);
  // Lies one step below RangerTalk, so a kind can be the parent of another. ZhangMenTalentPoint
  // sits below ZhangMenTalent1 in the same way.
  ONE(RangerTalkFree, Ranger, 1, 1, 4, 1);
  ONE(DailyChallengeFree, DailyChallenge, 1, 1);
  ONE(DailyChallengeFinalReward, DailyChallenge, 1, 2);
  ONE(DailyChallenge, DailyChallenge, 1, 3);
  ONE(HangUpMine, CastSwordMountain, 1, 1);
  ONE(EquipmentCast, CastSwordMountain, 1, 2);
  ONE(EquipmentCompound, CastSwordMountain, 1, 3);
  ONE(MineGame, CastSwordMountain, 1, 4);
  ONE(MySteryFree, Mystery, 1, 1);
  ONE(ZhenYiDrawOne, Mystery, 1, 2, 1);
  ONE(ZhenYiDrawTen, Mystery, 1, 2, 2);
  ONE(WuGuanTask, WuGuanTask, 1);
  RUN(MakeWine, 4, PatriarchTemple, 1, 1);
  RUN(BuyBuilding, 4, MenuPanel, 1, 1, 1);
  ONE(BuyKongfu, MenuPanel, 1, 2);
  ONE(BuyRanger, MenuPanel, 1, 3);
#undef ONE
#undef RUN
  return places;
}

const std::map<Detail, Place>& Places() {
  // A local static is built at the first call, so lookups made while other globals are being set
  // up find it complete.
  static const std::map<Detail, Place> places = MakePlaces();
  return places;
}

template <class Test>
std::optional<Detail> FindDetail(Test test) {
  for (const auto& [detail, place] : Places()) {
    if (test(place)) return detail;
  }
  return std::nullopt;
}

}  // namespace

RedPointPath RedPointTreeTypeSearch::GetDetail(Detail detail) {
  return Places().contains(detail) ? Places().at(detail).suffix : RedPointPath();
}

// These steps lead to the node whose subtree is copied for each entity. The disciple kinds that
// begin with 1, 2 fall below it, while Disciple1To2 at 1, 1 stays outside and is one shared dot.
RedPointPath RedPointTreeTypeSearch::GetMult(RedPointTreeMultType kind) {
  switch (kind) {
    case RedPointTreeMultType::Dsiciple: return {1, 2};
    case RedPointTreeMultType::Ranger: return {1};
  }
  return {};
}

RedPointPath RedPointTreeTypeSearch::GetPath(Root type, RedPointPath suffix) {
  suffix.insert(suffix.begin(), static_cast<int>(type));
  return suffix;
}

RedPointPath RedPointTreeTypeSearch::GetPath(Detail detail) {
  // An unknown kind gives a wholly empty path, not one holding only a root, which could match a
  // real node.
  return Places().contains(detail) ? GetPath(Places().at(detail).root, GetDetail(detail)) : RedPointPath();
}

std::string RedPointTreeTypeSearch::GetPathStr(const RedPointPath& path) {
  return fmt::format("[{}]", fmt::join(path, ","));
}

std::optional<Detail> RedPointTreeTypeSearch::DetailAt(const RedPointPath& path) {
  if (path.empty()) return std::nullopt;
  return FindDetail([&](const Place& place) {
    // The form of std::equal with both ends also compares lengths, so 1, 1 does not match a place
    // at 1, 1, 1.
    return static_cast<int>(place.root) == path.front() &&
           std::equal(path.begin() + 1, path.end(), place.suffix.begin(), place.suffix.end());
  });
}

std::optional<Detail> RedPointTreeTypeSearch::DetailNamed(std::string_view name) {
  return FindDetail([&](const Place& place) { return place.name == name; });
}

std::optional<Root> RedPointTreeTypeSearch::TypeNamed(std::string_view name) {
  const auto found = std::ranges::find(kRootNames, name);
  if (found == std::end(kRootNames)) return std::nullopt;
  return static_cast<Root>(found - std::begin(kRootNames));
}

}  // namespace wuguan
