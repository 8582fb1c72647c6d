/*
 * Queues toasts and releases them one at a time from FixedUpdate, in the order they were added.
 * The text, table and lacking-item overloads all end in the same queue, while amounts may merge
 * into an entry that still waits there. Before a toast appears, its size is measured and
 * ClearPlace looks for a spot free of the words on the topmost screen. Power changes bypass the
 * queue, and refused saves enter it through the ISaveTrouble seam, at a limited rate.
 */
#include "frame/ui/tips/TipPanel.h"

#include <algorithm>
#include <cerrno>

#include "engine/scene/Stage.h"
#include "engine/system/Seam.h"
#include "engine/ui/Label.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"
#include "frame/ui/UIRoot.h"
#include "frame/ui/tips/Ept_Tip.h"
#include "tables/ExcelSystem.h"

namespace wuguan {

REGISTER_SCREEN(TipPanel);

void TipPanel::AddTip(std::string tip, bool isGreen) { tipList_.push_back({std::move(tip), isGreen}); }

void TipPanel::AddAmountTip(ExcelTextType type, bool isGreen, int amount) {
  // Toasts added without a type hold nullopt and so never match. One already on show has left the
  // queue, so a later amount starts a new entry.
  const auto waiting = std::ranges::find_if(
      tipList_, [&](const Toast& toast) { return toast.type == type && toast.isGreen == isGreen; });
  if (waiting == tipList_.end()) {
    tipList_.push_back({Tools::GetExcelText(type, MakeTextArguments(amount)), isGreen, type, amount});
    return;
  }
  // The text is built again from the sum: 30 waiting and 20 more read as one toast of 50, in the
  // first one's place in the queue.
  waiting->amount += amount;
  waiting->text = Tools::GetExcelText(type, MakeTextArguments(waiting->amount));
}

void TipPanel::AddTip(ExcelTextType type, bool isGreen, const TextArguments& args) {
  AddTip(Tools::GetExcelText(type, args), isGreen);
}

void TipPanel::AddTip(PropertyPropertyType lacking, bool isGreen) {
  AddTip(ExcelTextType::Lack, isGreen, MakeTextArguments(ExcelSystem::GetPropertyProperty(lacking).Name()));
}

void TipPanel::AddDiscipleTip() { AddTip(ExcelTextType::Disciple1Add, true, {}); }

void TipPanel::AddPowerTip(int nowPower, int changePower) {
  if (changePower != 0) powerTip_.Init(nowPower, changePower);
}

void TipPanel::OnInit() { Seam<ISaveTrouble>::Connect(*this, Life()); }

// Names what stands in the way: room, a permission, or the storage itself.
void TipPanel::SaveRefused(std::error_code reason) {
  // A count of -1 means that a tip may be queued; from 0 up, further refusals are dropped until
  // FixedUpdate sets it back to -1.
  if (stepsSinceSaveTip_ >= 0) return;
  stepsSinceSaveTip_ = 0;
  const auto is = [code = reason.value()](std::initializer_list<int> errors) {
    return std::ranges::find(errors, code) != errors.end();
  };
  // ENOSPC gives SaveRefused and EACCES gives SaveReadOnly; a code in neither list, such as EIO,
  // falls through to SaveDiskFault.
  const ExcelTextType text = is({ENOSPC, EDQUOT, EFBIG})  ? ExcelTextType::SaveRefused
                             : is({EROFS, EACCES, EPERM}) ? ExcelTextType::SaveReadOnly
                                                          : ExcelTextType::SaveDiskFault;
  AddTip(text, false, {});
}

void TipPanel::FixedUpdate() {
  // The first step that is more than half a second on.
  constexpr int kStepsBetweenToasts = 26;
  // Ten seconds.
  constexpr int kStepsBetweenSaveTips = 500;
  if (stepsSinceSaveTip_ >= 0 && ++stepsSinceSaveTip_ >= kStepsBetweenSaveTips) stepsSinceSaveTip_ = -1;
  // The count stops at its limit, so after a quiet spell the next toast appears on the first step
  // that finds it queued.
  stepsSinceToast_ = std::min(stepsSinceToast_ + 1, kStepsBetweenToasts);
  if (stepsSinceToast_ < kStepsBetweenToasts || tipList_.empty()) return;
  stepsSinceToast_ = 0;
  const Toast toast = std::move(tipList_.front());
  tipList_.pop_front();
  auto& element = FactoryManager::GetTemplateScriptSync<Ept_Tip>(Ept_Show);
  const Place place = ClearPlace(element.Measure(toast.text));
  // The position must be set between Measure and Init: the place depends on the size, and Init
  // starts the rise from wherever the node then is.
  element.Self().SetPosition({0, place.offset});
  element.Init(toast.text, toast.isGreen, place.rise);
}

namespace {

// The screen that lies on top, whose words a toast should leave readable.
Node TopScreen() {
  const UIRoot& root = UIRoot::Instance();
  // Layers are tried from the front to the back, and the children of each from last to first, as
  // later siblings are drawn on top.
  for (const Node& layer : {root.ToastTrans, root.ConstTrans, root.PopUITrans, root.AnimationOnTrans,
                            root.CommonTrans, root.AnimationUnderTrans, root.BgTrans}) {
    const std::vector<Node> screens = layer.Children();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
      if (screen->Shown() && screen->Get<UIPanel>()) return *screen;
    }
  }
  return {};
}

void GatherInk(const Node& node, std::vector<Rect>& ink) {
  // A hidden node ends the walk for its whole branch, so words under a hidden parent do not count.
  if (!node.Shown()) return;
  if (node.Is(Label::kItemClass)) {
    if (const auto seen = Label(node).SeenInk()) ink.push_back(seen->seen);
  }
  for (const Node& child : node.Children()) GatherInk(child, ink);
}

}  // namespace

TipPanel::Place TipPanel::ClearPlace(Vec2 size) const {
  // Places a toast may take, this far apart, and the room that it keeps from the edges and from words.
  constexpr float kStep = 20, kMargin = 16, kSliver = 4;
  std::vector<Rect> words;
  if (const Node screen = TopScreen()) GatherInk(screen, words);
  const Place usual{0, Ept_Tip::Rise()};
  // With no words to avoid, the usual place is taken without checking the edges.
  if (words.empty()) return usual;

  const Vec2 home = Ept_Show.WorldPosition();
  const Rect edge = Stage::Current().Root().WorldRect();
  // The words under its way up, or -1 where it would not fit on the screen.
  const auto covered = [&](const Place& place, float margin) {
    // The path spans the whole rise: a toast 40 high that rises 100 sweeps a strip 140 high, from
    // 20 below its start to 120 above it.
    const Rect path{{home.x - size.x / 2, home.y + place.offset - size.y / 2},
                    {home.x + size.x / 2, home.y + place.offset + place.rise + size.y / 2}};
    if (path.min.y < edge.min.y + margin || path.max.y > edge.max.y - margin) return -1.0f;
    float area = 0;
    for (const Rect& word : words) {
      if (const auto shared = Overlap(path, word, kSliver)) area += shared->Size().x * shared->Size().y;
    }
    return area;
  };
  Place best = usual;
  float least = covered(usual, kMargin);
  if (least == 0) return usual;
  // Where a screen is full of words, a toast that stays where it appears may still find a gap.
  for (const auto& [rise, margin] : {std::pair{usual.rise, kMargin}, std::pair{0.0f, 0.0f}}) {
    // Tries 20 below, 20 above, 40 below and so on, so the first clear place found is the nearest
    // to home within its pass.
    for (float step = kStep; step < edge.Size().y; step += kStep) {
      for (const float offset : {-step, step}) {
        const Place place{offset, rise};
        const float area = covered(place, margin);
        if (area < 0) continue;
        if (area == 0) return place;
        // Only the rising pass may settle for covering some words; a toast that stays still is
        // taken just when nothing lies under it. A negative least means that the usual place does
        // not fit, so the first one that fits replaces it.
        if (rise > 0 && (least < 0 || area < least)) best = place, least = area;
      }
    }
  }
  return best;
}

}  // namespace wuguan
