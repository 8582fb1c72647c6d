#include "combat/battle/FighterLook.h"

#include <fmt/format.h>

#include <algorithm>

#include "tables/disciples/PropertyDiZiName.h"

namespace wuguan {
namespace {

constexpr int kCareers = 4;
// Rivals have this many looks for each career, told apart by their names.
constexpr int kRivalLooks = 2;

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

}  // namespace

FighterLook::FighterLook(const std::string& name)
    : career_(CareerOfName(name)),
      variant_(NameSum(name) / kCareers % kRivalLooks),
      man_(!IsWomansName(name)) {}

FighterLook::FighterLook(const Fighter& fighter) : FighterLook(fighter.Name) {
  rival_ = fighter.Team == Side::Rivals;
  if (!rival_) man_ = fighter.IsMan;
  if (fighter.Career >= 1 && fighter.Career <= kCareers) career_ = fighter.Career;
}

std::string FighterLook::Head() const {
  return fmt::format("HP_{}{}_{:d}", rival_ ? "Enemy_" : "", Look(), man_);
}

std::string FighterLook::Body() const {
  return fmt::format("{}_{}_{:d}", rival_ ? "Enemy" : "Career", Look(), man_);
}

int FighterLook::Look() const { return rival_ ? career_ + kCareers * variant_ : career_; }

std::string FighterLook::StatIcon(Stat stat) {
  static constexpr ByStat<const char*> kSeals = {"img_wai", "img_nei", "img_qing"};
  return kSeals[stat];
}

}  // namespace wuguan
