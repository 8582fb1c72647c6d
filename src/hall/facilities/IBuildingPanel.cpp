#include "hall/facilities/IBuildingPanel.h"

#include <algorithm>

#include "frame/ui/widgets/Ept_GuideHand.h"
#include "hall/facilities/Btn_Building.h"
#include "hall/facilities/CopperPrice.h"
#include "hall/facilities/Ept_Building.h"
#include "hall/facilities/FacilityShop.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {
namespace {

// The share of the list that is made ahead of the scroll position.
constexpr float kLookAhead = 0.3f;
constexpr int kLeastRows = 4;
// Room above a row that is scrolled into view, so that it does not stick to the edge.
constexpr float kRoomAbove = 16;

// A chain is bought in order, so its next level is its first one not owned.
const PropertySheShi* NextLevel(const IBuildingPanel::Chain& chain) {
  for (const PropertySheShi* level : chain) {
    if (FacilityShop::GetBuildingState(*level) == FacilityShop::State::NotOwned) return level;
  }
  return nullptr;
}

}  // namespace

IBuildingPanel::IBuildingPanel(Node node, IPanelBuildingsMark* group, Node tab, std::vector<Chain> slots)
    : IPanelBuildings(std::move(node), group, std::move(tab)), AllSheshi(std::move(slots)) {
  view_.OnScroll([this] { OnScroll(); });
}

void IBuildingPanel::OnOpen() {
  if (Content().ChildCount() > 0) {
    for (Ept_Building* row : Content().GetInChildren<Ept_Building>()) row->FoldBuildings(false);
    return;
  }
  view_.SetOffset(0);
  makeIndex_ = std::min(slotCount_, std::max(kLeastRows, static_cast<int>(kLookAhead * slotCount_)));
  while (Content().ChildCount() < makeIndex_) CreateANewEptBuilding();
}

void IBuildingPanel::OnScroll() {
  if (makeIndex_ < slotCount_ && (view_.Progress() + kLookAhead) * slotCount_ > makeIndex_) ++makeIndex_;
}

void IBuildingPanel::FixedUpdate() {
  if (Content().ChildCount() < makeIndex_) CreateANewEptBuilding();
}

void IBuildingPanel::CreateANewEptBuilding() {
  const Chain& chain = AllSheshi.at(Content().ChildCount());
  FactoryManager::GetTemplateScriptSync<Ept_Building>(Content()).Init(
      chain, [this] { AdjustEptBuildingPosition(); });
}

void IBuildingPanel::AdjustEptBuildingPosition() const {
  float height = 0;
  for (const Node& row : Content().Children()) {
    row.SetPosition({0, -height});
    height += row.Size().y;
  }
  Content().SetSize({Content().Size().x, height});
}

void IBuildingPanel::Recycle() {
  for (Ept_Building* row : Content().GetInChildren<Ept_Building>()) row->Recycle();
  makeIndex_ = 0;
  marked_ = nullptr;
}

std::optional<int> IBuildingPanel::SlotToBuy(bool orNearest) const {
  std::optional<int> nearest;
  int nearestCost = 0;
  for (int slot = 0; slot < slotCount_; ++slot) {
    const PropertySheShi* next = NextLevel(AllSheshi[slot]);
    if (!next) continue;
    const CopperPrice price = CopperPrice::Of(*next);
    if (!price.Unlocked()) continue;
    if (price.Affordable()) return slot;
    if (!nearest || price.Cost < nearestCost) {
      nearest = slot;
      nearestCost = price.Cost;
    }
  }
  return orNearest ? nearest : std::nullopt;
}

void IBuildingPanel::ShowSlot(int slot) {
  if (slot < 0 || slot >= slotCount_) return;
  // The rows after it too, so that it can come to the top of the list.
  makeIndex_ = std::max(makeIndex_, std::min(slotCount_, slot + kLeastRows));
  while (Content().ChildCount() < makeIndex_) CreateANewEptBuilding();
  AdjustEptBuildingPosition();
  view_.SetOffset(std::max(0.0f, -Content().Child(slot).Position().y - kRoomAbove));
  marked_ = NextLevel(AllSheshi[slot]);
  // A folded row begins with the level in use, which may lie after the one to buy.
  if (auto* row = Content().Child(slot).Get<Ept_Building>();
      row && marked_ && !row->FoldedLineHolds(*marked_)) {
    row->UnfoldBuildings();
  }
  if (std::exchange(markMade_, true)) return;
  Ept_GuideHand::Make(Self(), [this] { return Marked(); }).ShowHand(false);
}

Btn_Building* IBuildingPanel::MarkedButton() const {
  if (!marked_) return nullptr;
  for (const Node& row : Content().Children()) {
    for (Btn_Building* level : row.TryFind("BuildingType").GetInChildren<Btn_Building>()) {
      if (level->Row() == marked_) return level;
    }
  }
  return nullptr;
}

Node IBuildingPanel::Marked() const {
  if (!marked_ || FacilityShop::GetBuildingState(*marked_) != FacilityShop::State::NotOwned) return {};
  const Btn_Building* level = MarkedButton();
  return level && Ept_GuideHand::Reachable(level->Self()) ? level->Self() : Node();
}

}  // namespace wuguan
