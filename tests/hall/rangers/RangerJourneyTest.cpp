#include <gmock/gmock.h>

#include "frame/data/DataManager.h"
#include "hall/rangers/RangerBuySuccessPanel.h"
#include "hall/rangers/RangerDetailPanel.h"
#include "playtest/Script.h"
#include "support/ScreenSample.h"
#include "support/TestRanger.h"
#include "tables/rangers/PropertyXiaKe.h"

namespace wuguan {
namespace {

SCREEN_SAMPLE(RangerBuySuccessPanel) {
  PanelDock::OpenPanel<RangerBuySuccessPanel>({PropertyXiaKeManager::Load().At(0)});
}

SCREEN_SAMPLE(RangerDetailPanel) {
  HireForFree(RangerId::WuHeng);
  IRanger& shown = HireForFree(RangerId::RuanHongLing);
  HireForFree(RangerId::HuZhenHai);
  DataManager().AddProperty(PropertyPropertyType::TaoHuaShan, 3);
  PanelDock::OpenPanel<RangerDetailPanel>({&shown});
}

}  // namespace
}  // namespace wuguan
