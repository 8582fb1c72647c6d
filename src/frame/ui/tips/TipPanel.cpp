#include "frame/ui/tips/TipPanel.h"

#include <algorithm>
#include <cerrno>

#include "engine/system/Seam.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"
#include "frame/ui/tips/Ept_Tip.h"
#include "tables/ExcelSystem.h"

namespace wuguan {

REGISTER_SCREEN(TipPanel);

void TipPanel::AddTip(std::string tip, bool isGreen) { tipList_.push({std::move(tip), isGreen}); }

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
  if (stepsSinceSaveTip_ >= 0) return;
  stepsSinceSaveTip_ = 0;
  const auto is = [code = reason.value()](std::initializer_list<int> errors) {
    return std::ranges::find(errors, code) != errors.end();
  };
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
  stepsSinceToast_ = std::min(stepsSinceToast_ + 1, kStepsBetweenToasts);
  if (stepsSinceToast_ < kStepsBetweenToasts || tipList_.empty()) return;
  stepsSinceToast_ = 0;
  const Toast toast = std::move(tipList_.front());
  tipList_.pop();
  FactoryManager::GetTemplateScriptSync<Ept_Tip>(Ept_Show).Init(toast.text, toast.isGreen);
}

}  // namespace wuguan
