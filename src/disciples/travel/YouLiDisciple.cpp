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
  const Label name = Find("Text_Name");
  if (!namePlace_) namePlace_ = name.Position();
  name.SetPosition(*namePlace_);
  name.SetText(disciple.GetData().Name);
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
  SpaceName();
}

void YouLiDisciple::SpaceName() const {
  // The room kept between two names, one above the other.
  constexpr float kGap = 2;
  const Label name = Find("Text_Name");
  if (!disciple_ || !namePlace_) return;
  Vec2 place = *namePlace_;
  name.SetPosition(place);
  for (const Node& other : Self().Parent().Children()) {
    const auto* walker = other.Get<YouLiDisciple>();
    if (!walker || walker == this || !walker->disciple_ || !other.Shown()) continue;
    if (walker->disciple_->ID() >= disciple_->ID()) continue;
    const auto mine = name.SeenInk();
    const auto theirs = Label(other.Find("Text_Name")).SeenInk();
    if (!mine || !theirs || !Overlap(mine->seen, theirs->seen)) continue;
    place.y += theirs->seen.max.y - mine->seen.min.y + kGap;
    name.SetPosition(place);
  }
}

}  // namespace wuguan
