#include "hall/facilities/IBuildingPanel.h"

#include <algorithm>

#include "hall/facilities/Ept_Building.h"

namespace wuguan {
namespace {

// The share of the list that is made ahead of the scroll position.
constexpr float kLookAhead = 0.3f;
constexpr int kLeastRows = 4;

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
}

}  // namespace wuguan
