#include "combat/battle/FighterLook.h"

#include <fmt/format.h>

#include <algorithm>

#include "tables/disciples/PropertyDiZiName.h"

namespace wuguan {
namespace {

constexpr int kCareers = 4;
// Rivals have this many looks for each career, told apart by their names.
constexpr int kRivalLooks = 2;
static_assert(FighterLook::kLooks == 4 * kRivalLooks);
// Disciples have this many for each career and sex, the career's own first.
constexpr unsigned kDiscipleLooks = 6;

int NameSum(std::string_view name) {
  int sum = 0;
  for (const unsigned char byte : name) sum += byte;
  return sum;
}

bool IsWomansName(std::string_view name) {
  static constexpr std::array kTitles = {"娘", "姑", "姐", "妹", "嫂", "婆", "女"};
  const auto titled = [name](const char* title) { return name.find(title) != std::string_view::npos; };
  const auto given = [name](const std::string& word) { return name.ends_with(word); };
  return std::ranges::any_of(kTitles, titled) ||
         std::ranges::any_of(PropertyDiZiNameManager::Load().WomamName(), given);
}

// A name that tells an age or a calling gets the look that fits it; any other always gets the same one.
int CareerOfName(std::string_view name) {
  enum Look { kBaldAndStout = 1, kYoungSwordsman, kElder, kGuard };
  static constexpr std::pair<const char*, Look> kTelling[] = {
      {"沙弥", kBaldAndStout}, {"沙彌", kBaldAndStout}, {"寺", kBaldAndStout},   {"牛", kBaldAndStout},
      {"工", kBaldAndStout},   {"生", kYoungSwordsman}, {"雪", kYoungSwordsman}, {"老", kElder},
      {"叔", kElder},          {"草", kElder},          {"院", kGuard},          {"哨", kGuard}};
  for (const auto& [word, look] : kTelling) {
    if (name.find(word) != std::string_view::npos) return look;
  }
  return 1 + NameSum(name) % kCareers;
}

// Spreads names that differ in one character over all the looks, which a plain sum of bytes would not.
unsigned NameHash(std::string_view name) {
  unsigned hash = 2166136261u;
  for (const unsigned char byte : name) hash = (hash ^ byte) * 16777619u;
  return hash;
}

}  // namespace

std::string FighterLook::OfDisciple(int career, bool man, std::string_view name) {
  const unsigned variant = NameHash(name) % kDiscipleLooks;
  return variant == 0 ? fmt::format("{}_{:d}", career, man) : fmt::format("{}_{:d}_{}", career, man, variant);
}

FighterLook::FighterLook(const std::string& name)
    : career_(CareerOfName(name)),
      variant_(NameSum(name) / kCareers % kRivalLooks),
      man_(!IsWomansName(name)),
      name_(name) {}

FighterLook::FighterLook(const std::string& name, int look) : FighterLook(name) {
  career_ = look % kCareers + 1;
  variant_ = look / kCareers % kRivalLooks;
}

FighterLook::FighterLook(const Fighter& fighter) : FighterLook(fighter.Name) {
  rival_ = fighter.Team == Side::Rivals;
  if (!rival_) man_ = fighter.IsMan;
  if (fighter.Career >= 1 && fighter.Career <= kCareers) career_ = fighter.Career;
}

std::string FighterLook::Head() const {
  return rival_ ? fmt::format("HP_Enemy_{}_{:d}", RivalLook(), man_)
                : "HP_" + OfDisciple(career_, man_, name_);
}

std::string FighterLook::Body() const {
  return rival_ ? fmt::format("Enemy_{}_{:d}", RivalLook(), man_)
                : "Career_" + OfDisciple(career_, man_, name_);
}

int FighterLook::RivalLook() const { return career_ + kCareers * variant_; }

int FighterLook::Look() const { return RivalLook() - 1; }

std::string FighterLook::StatIcon(Stat stat) {
  static constexpr ByStat<const char*> kSeals = {"img_wai", "img_nei", "img_qing"};
  return kSeals[stat];
}

}  // namespace wuguan
