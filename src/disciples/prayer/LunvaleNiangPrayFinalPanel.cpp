#include "disciples/prayer/LunvaleNiangPrayFinalPanel.h"

#include <fmt/format.h>

#include "disciples/widgets/Ept_PropertyDisciple.h"
#include "frame/kit/DataEncryptManager.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(LunvaleNiangPrayFinalPanel);

void LunvaleNiangPrayFinalPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void LunvaleNiangPrayFinalPanel::OnOpen() {
  FactoryManager::RecycleAllChild(rows_);
  for (const Prayer::Blessing& blessing : Data().Disciples) AddRow(blessing);
}

void LunvaleNiangPrayFinalPanel::AddRow(const Prayer::Blessing& blessing) const {
  const Node row = FactoryManager::GetTemplateSync("Ept_DisciplePrayFinal", {}, rows_);
  row.Find("Ept_PropertyDisciple").Bind<Ept_PropertyDisciple>().Init(*blessing.Who);

  const bool rose = blessing.After > blessing.Before;
  const bool fell = blessing.After < blessing.Before;
  const char* colour = rose ? "green" : fell ? "red" : "black";
  const std::string after =
      fmt::format("<font color=\"{}\">{}</font>", colour, DataEncryptManager::FloatText(blessing.After));
  MyText(row.Find("Text_Lucky")).Format(DataEncryptManager::FloatText(blessing.Before), after);
  const Image arrow = row.Find("Img_Arrow");
  arrow.SetActive(rose || fell);
  arrow.SetSprite(rose ? "arrow_up" : "arrow_down");
}

}  // namespace wuguan
