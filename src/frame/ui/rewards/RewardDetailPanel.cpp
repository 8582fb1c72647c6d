/*
 * Shows item stacks in one of three forms: a sheet that waits for a click, a strip that rises and
 * closes itself, or one toast for each item. Present packs its arguments into the panel's data and
 * opens it through PanelDock; OnOpen then clears what the last opening left and branches on the
 * type. The sheet and the strip both fill their container through AddCells, and RecycleList names
 * the containers whose cells go back to the pool.
 */
#include "frame/ui/rewards/RewardDetailPanel.h"

#include "engine/scene/Stage.h"
#include "frame/kit/AudioManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "tables/ExcelSystem.h"

namespace wuguan {
namespace {

constexpr std::size_t kScrollsFrom = 9;
constexpr int kCellsPerLine = 4;
constexpr float kStripRise = 150;
constexpr float kRiseSeconds = 1;
constexpr float kStaySeconds = 1;

}  // namespace

REGISTER_SCREEN(RewardDetailPanel);

RewardDetailPanel* RewardDetailPanel::Present(std::vector<PropertyType> stacks, RewardDetailType type,
                                              std::string why) {
  // Callers get null when there is no stage, so the result needs a check before use.
  if (!Stage::Exists()) return nullptr;
  return PanelDock::OpenPanel<RewardDetailPanel>({{}, std::move(stacks), type, std::move(why)});
}

RewardDetailPanel* RewardDetailPanel::Present(std::vector<PropertyType> stacks, std::string source) {
  return Present(std::move(stacks), RewardDetailType::ClickToClose, std::move(source));
}

void RewardDetailPanel::OnInit() { RecycleList = {ClickReward.Content(), ClickRewardLess, FastRewardLess}; }

void RewardDetailPanel::ButtonAddListener() {
  for (const char* button : {"Btn_Back", "Btn_Close", "Btn_Take"}) OnClick(button, [this] { CloseSelf(); });
}

void RewardDetailPanel::PlayOpenMusic() { AudioManager::Instance().PlayEffect("Music_RewardPanel"); }

void RewardDetailPanel::OnOpen() {
  // The panel can be opened again while it is still open, without a close in between. An earlier
  // strip's sequence would then close the new display, and the old cells would stand beside the
  // new ones.
  rise_.Kill();
  FactoryManager::RecycleAllChild(RecycleList);
  const RewardDetailType type = Data().RewardDetailType;
  Btn_Back.SetActive(type != RewardDetailType::Tip);
  Ept_ClickToClose.SetActive(type == RewardDetailType::ClickToClose);
  Ept_FastToClose.SetActive(type == RewardDetailType::ShowDetail);
  switch (type) {
    case RewardDetailType::ClickToClose: return ShowSheet();
    case RewardDetailType::ShowDetail: return ShowStrip();
    case RewardDetailType::Tip: return ShowToasts();
  }
}

void RewardDetailPanel::ShowSheet() const {
  const MyText why(Find("Text_Why"));
  why.SetActive(!Data().Why.empty());
  why.Text(Data().Why, 0);
  const bool scrolls = Data().PropertyTypes.size() >= kScrollsFrom;
  ClickReward.SetActive(scrolls);
  ClickRewardLess.SetActive(!scrolls);
  AddCells(scrolls ? ClickReward.Content() : ClickRewardLess, false);
  if (!scrolls) return;
  // Comes after AddCells, because the grid is sized by the children it has: 9 cells at 4 per line
  // make 3 lines.
  Tools::ScrollRectAdapt(ClickReward.Content(), kCellsPerLine);
  ClickReward.SetOffset(0);
}

void RewardDetailPanel::ShowStrip() {
  AddCells(FastRewardLess, true);
  // An earlier run leaves the strip at kStripRise, so it is put back before rising again.
  Ept_FastToClose.SetPosition({});
  // Kept in rise_ so that the next OnOpen can stop it. Left alone, it closes the panel after 1
  // second of rising and 1 of rest.
  rise_ = Tween::Sequence(Life())
              .Append(Ept_FastToClose.MoveYTo(kStripRise, kRiseSeconds))
              .AppendInterval(kStaySeconds)
              .OnComplete([this] { CloseSelf(); });
}

void RewardDetailPanel::ShowToasts() const {
  for (const PropertyType& stack : Data().PropertyTypes) {
    // A stack whose id is not in the item table gets no toast.
    if (const PropertyProperty* item = ExcelSystem::GetPropertyProperty(stack.PropertyID)) {
      GameToolsSystem::Tip(FixedText("RewardDetailPanel.Toast", item->Name(), stack.Num), true);
    }
  }
}

void RewardDetailPanel::AddCells(const Node& container, bool white) const {
  for (const PropertyType& stack : Data().PropertyTypes) {
    FactoryManager::GetTemplateScriptSync<Ept_PropertyGot>(container).Init(stack, white);
  }
}

}  // namespace wuguan
