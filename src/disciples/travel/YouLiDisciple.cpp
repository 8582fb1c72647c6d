#include "disciples/travel/YouLiDisciple.h"

#include "disciples/roster/Disciple.h"
#include "disciples/travel/YouLiPanel.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "hall/drops/DropSystem.h"
#include "hall/walkers/IMoveableArea.h"
#include "hall/walkers/PathfindingSystem.h"

namespace wuguan {

void YouLiDisciple::ExInit(const Disciple& disciple) {
  disciple_ = &disciple;
  MoveInto(*Self().Parent().Get<IMoveableArea>(),
           PathfindingSystem::Instance().GetScriptureLibraryMovePoint());
  DropSystem::MakeSmog(Self(), kSmokeSize);
  SkeletonGraphic.SetFigure(disciple.GetSpine());
  Label(Find("Text_Name")).SetText(disciple.GetData().Name);
  Find("Img_RedPoint").SetActive(HasYouLiTask());
  OnClick("Btn_Click", [this] {
    if (!HasYouLiTask()) return GameToolsSystem::Tip(ExcelTextType::LackTralvelTime);
    PanelDock::OpenPanel<YouLiPanel>({.DiscipleID = disciple_->ID()});
  });
}

bool YouLiDisciple::HasYouLiTask() const { return disciple_->YLState() != Disciple::YouLiState::WaitNoTime; }

void YouLiDisciple::Update() {
  PlayAnim(MoveAnim());
  Rotate();
}

}  // namespace wuguan
