#include "combat/battle/FighterLook.h"

#include <fmt/format.h>

#include <algorithm>

#include "tables/disciples/PropertyDiZiName.h"

namespace wuguan {
namespace {

constexpr int kCareers = 4;

bool IsWomansName(std::string_view name) {
  static constexpr std::array kTitles = {"娘", "姑", "姐", "妹", "嫂", "婆", "女"};
  const auto titled = [name](const char* title) { return name.find(title) != std::string_view::npos; };
  const auto given = [name](const std::string& word) { return name.ends_with(word); };
  return std::ranges::any_of(kTitles, titled) ||
         std::ranges::any_of(PropertyDiZiNameManager::Load().WomamName(), given);
}

}  // namespace

FighterLook::FighterLook(const std::string& name) : man_(!IsWomansName(name)) {
  int sum = 0;
  for (const unsigned char byte : name) sum += byte;
  career_ = 1 + sum % kCareers;
}

FighterLook::FighterLook(const Fighter& fighter) : FighterLook(fighter.Name) {
  rival_ = fighter.Team == Side::Rivals;
  if (!rival_) man_ = fighter.IsMan;
  if (fighter.Career >= 1 && fighter.Career <= kCareers) career_ = fighter.Career;
}

std::string FighterLook::Head() const {
  return fmt::format("HP_{}{}_{:d}", rival_ ? "Enemy_" : "", career_, man_);
}

std::string FighterLook::Body() const {
  return fmt::format("{}_{}_{:d}", rival_ ? "Enemy" : "Career", career_, man_);
}

std::string FighterLook::StatIcon(Stat stat) {
  static constexpr ByStat<const char*> kIcons = {"img_wai", "img_nei", "img_qing"};
  return kIcons[stat];
}

}  // namespace wuguan
