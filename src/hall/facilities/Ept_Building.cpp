/*
 * Lays out one slot's levels as buttons, either as a single line or in full. Folding and unfolding
 * both go through Reshape, which clears the old buttons, sets the height and reports the change
 * through resized_; the levels are added afterwards. The folded line starts at the level in use.
 */
#include "hall/facilities/Ept_Building.h"

#include <algorithm>
#include <ranges>

#include "hall/facilities/Btn_Building.h"
#include "hall/facilities/BuildSystem.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {
namespace {

constexpr int kLevelsALine = 4;
constexpr float kFoldedHeight = 230;
constexpr float kLineHeight = 160;
constexpr float kSecondsALevel = 0.2f;
constexpr float kUpsideDown = 180;

}  // namespace

void Ept_Building::Awake() {
  Btn_More.OnClick([this] { folded_ ? UnfoldBuildings() : FoldBuildings(false); });
}

// The chain must hold at least one level. Both members are set before FoldBuildings, which reads
// the chain and calls resized_.
void Ept_Building::Init(RowList<PropertySheShi> chain, std::function<void()> resized) {
  sheShis_ = std::move(chain);
  resized_ = std::move(resized);
  TextBuilding.Format(Self().SiblingIndex() + 1);
  Text_Name.SetText(sheShis_.at(LeadingLevel())->Name());
  Btn_More.SetActive(std::ssize(sheShis_) > kLevelsALine);
  FoldBuildings(true);
}

int Ept_Building::LeadingLevel() const {
  const PropertySheShi& first = *sheShis_.front();
  const auto inUse =
      std::ranges::find(sheShis_, BuildSystem::LevelInUse(first.GetIndex(), first.GetPosition()));
  // An empty slot gives a null level, which the search does not find, so the first level leads.
  return inUse == sheShis_.end() ? 0 : static_cast<int>(inUse - sheShis_.begin());
}

RowList<PropertySheShi> Ept_Building::FoldedLine() const {
  RowList<PropertySheShi> line = sheShis_;
  if (std::ssize(line) > kLevelsALine) {
    // With six levels and the fifth in use, the line becomes levels 5, 6, 1, 2. It works on a
    // copy, so sheShis_ keeps its order.
    std::ranges::rotate(line, line.begin() + LeadingLevel());
    line.resize(kLevelsALine);
  }
  return line;
}

bool Ept_Building::FoldedLineHolds(const PropertySheShi& level) const {
  return std::ranges::count(FoldedLine(), &level) > 0;
}

void Ept_Building::FoldBuildings(bool async) {
  Reshape(true);
  const RowList<PropertySheShi> line = FoldedLine();
  // The first level is there at once; the others follow at 0.2, 0.4 and 0.6 seconds.
  AddLevel(*line.front());
  appearing_ = Tween::Sequence(Life());
  for (const PropertySheShi* level : line | std::views::drop(1)) {
    appearing_.AppendInterval(kSecondsALevel).AppendCallback([this, level] { AddLevel(*level); });
  }
  if (!async) appearing_.Complete();
}

void Ept_Building::UnfoldBuildings() {
  Reshape(false);
  for (const PropertySheShi* level : sheShis_) AddLevel(*level);
}

void Ept_Building::Reshape(bool folded) {
  folded_ = folded;
  // Stopped before the buttons are cleared, or a fold still under way would add its remaining
  // levels to the new layout.
  appearing_.Kill();
  FactoryManager::RecycleAllChild(BuildingType);
  // Lines beyond the first, rounded up: nine levels give (9 - 1) / 4 = 2, so a height of 230 + 2 *
  // 160 = 550, while four levels give none.
  const auto furtherLines = folded ? 0 : (sheShis_.size() - 1) / kLevelsALine;
  Self().SetSize({Self().Size().x, kFoldedHeight + furtherLines * kLineHeight});
  Text_More.Text(folded ? 0 : 1);
  Img_More.SetRotation(folded ? 0 : kUpsideDown);
  // Comes after SetSize, because the list stacks its rows by their current heights.
  resized_();
}

void Ept_Building::AddLevel(const PropertySheShi& level) const {
  FactoryManager::GetTemplateScriptSync<Btn_Building>(BuildingType).Init(level);
}

void Ept_Building::Recycle() {
  FactoryManager::RecycleAllChild(BuildingType);
  FactoryManager::Recycle(Self());
}

}  // namespace wuguan
