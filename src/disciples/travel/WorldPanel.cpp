/*
 * Shows the travelling disciples as markers in the regions of a map, and nudges the regions that
 * the window's sides would cut. Refresh rebuilds the markers on opening and on the RefreshMap
 * event, then has KeepRegionsWhole place the regions; scrolling places them again through
 * ShowArrows. A marker holds only an id and looks its disciple up at each update, so it can leave
 * the map by itself.
 */
#include "disciples/travel/WorldPanel.h"

#include "disciples/roster/DiscipleSystem.h"
#include "disciples/screens/DiscipleInformationPanel.h"
#include "disciples/widgets/Ept_PropertyDisciple.h"
#include "frame/kit/EventCenter.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/Tools.h"
#include "tables/ExcelSystem.h"
#include "tables/travel/PropertyWorld.h"
#include "tables/travel/PropertyYouLiWorldRelation.h"

namespace wuguan {
namespace {

// By world id, from 1.
constexpr std::array kAnchors = {"Liang", "Jing", "Yun", "BeiXiFan", "NanXiFan", "TaWoEr", "FanZhou"};
// How near to an end a view counts as being there: the arrow towards the start shows above 0.05,
// the one towards the end below 0.95.
constexpr float kEdge = 0.05f;

// A traveller on the map. It goes when the disciple comes home or is dismissed.
class Ept_TravelDisciple : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const Disciple& disciple) {
    id_ = disciple.ID();
    Find("Ept_Disciple").Bind<Ept_PropertyDisciple>().Init(disciple);
    OnClick("Button", [this] {
      if (Disciple* disciple = DiscipleSystem::GetDisciple(id_))
        PanelDock::OpenPanel<DiscipleInformationPanel>({disciple});
    });
    // Filled at once, so that a marker from the pool does not show the last traveller's time until
    // its next update.
    Update();
  }

 private:
  void Update() override {
    const Disciple* disciple = DiscipleSystem::GetDisciple(id_);
    if (!disciple || disciple->YLState() != Disciple::YouLiState::YouLi) {
      FactoryManager::Recycle(Self());
      return;
    }
    const double whole = ExcelSystem::GetConstFloat(ConstType::YouLiCostTime);
    const double left = disciple->GetData().YouLiBackTime - TimerSystem::GetTime();
    Text_CountDown.SetText(Tools::TimeStr(left, true));
    SL_CountDown.SetShare(whole - left, whole);
  }

  Label Text_CountDown = Find("Text_CountDown");
  Slider SL_CountDown = Find("SL_CountDown");
  std::string id_;
};

}  // namespace

void WorldPanel::Refresh() const {
  int travellers = 0;
  for (int world = 1; world <= std::ssize(kAnchors); ++world) {
    const Node region = Find(kAnchors[world - 1]);
    const Node markers = region.Find("Markers");
    if (const auto* row = PropertyWorldManager::Load().Find(world))
      Label(region.Find("Text_Region")).SetText(row->GetName());
    FactoryManager::RecycleAllChild(markers);
    for (const Disciple* disciple : DiscipleSystem::Instance().GetDisciples()) {
      const PropertyYouLiWorldRelation* travel = disciple->GetYouLiProperty();
      // A finished journey keeps its travel until the outcome is collected, so the state must be
      // asked as well. The travel is tested for null before its world is read.
      if (disciple->YLState() == Disciple::YouLiState::YouLi && travel && travel->GetWorldID() == world) {
        FactoryManager::GetTemplateScriptSync<Ept_TravelDisciple>(markers).Init(*disciple);
        ++travellers;
      }
    }
  }
  Find("Ept_NoTraveller").SetActive(travellers == 0);
  KeepRegionsWhole();
}

void WorldPanel::KeepRegionsWhole() const {
  const Rect window = Img_WorldMap.WorldRect();
  for (std::size_t world = 0; world < kAnchors.size(); ++world) {
    const Node region = Find(kAnchors[world]);
    // The home position is noted on the first pass, before any shift, and restored on each later
    // one. Otherwise the shifts would add up as the player scrolls.
    if (!origins_[world]) origins_[world] = region.Position().x;
    region.SetX(*origins_[world]);
    Rect whole = region.Find("Text_Region").Parent().WorldRect();
    for (const Node& marker : region.Find("Markers").Children()) {
      // A hidden marker must not widen the region.
      if (!marker.Active()) continue;
      const Rect seen = marker.WorldRect();
      whole.min.x = std::min(whole.min.x, seen.min.x);
      whole.max.x = std::max(whole.max.x, seen.max.x);
    }
    // A place whose landmark lies in the window comes in whole; one outside it goes out whole, to be found by
    // scrolling.
    const float foot = region.WorldPosition().x;
    const bool in = foot >= window.min.x && foot <= window.max.x;
    float shift = 0;
    // With a window from 0 to 100, a region from -10 to 30 whose foot is at 5 moves right by 10
    // and starts at 0. With its foot at -5 it moves left by 30 and ends at 0, just out of sight. A
    // region inside that overhangs both sides takes the second shift, so its right edge is the one
    // that fits.
    if (in && whole.min.x < window.min.x) shift = window.min.x - whole.min.x;
    if (in && whole.max.x > window.max.x) shift = window.max.x - whole.max.x;
    if (!in && foot < window.min.x && whole.max.x > window.min.x) shift = window.min.x - whole.max.x;
    if (!in && foot > window.max.x && whole.min.x < window.max.x) shift = window.max.x - whole.min.x;
    if (shift != 0) region.SetWorldPosition(region.WorldPosition() + Vec2{shift, 0});
  }
}

void WorldPanel::Awake() {
  for (const ScrollView& view : {Img_WorldMap, across_}) view.OnScroll([this] { ShowArrows(); });
}

void WorldPanel::OnOpen() {
  Refresh();
  across_.SetProgress(0.5f);
  // Called directly, so that the arrows and regions agree with the new position whether or not
  // setting it counts as a scroll.
  ShowArrows();
  // The hub is kept and this page opens many times, so the former subscription is ended before a
  // new one is made; otherwise one event would refresh the map several times.
  listening_.Renew();
  EventCenter::AddListener(EventType::RefreshMap, listening_.Life(), WhileAlive([this] { Refresh(); }));
}

// The hub calls this on closing, as it is kept itself. The next Refresh makes the markers anew
// from the roster.
void WorldPanel::DropMarkers() const {
  for (const char* anchor : kAnchors) {
    for (const Node& marker : Find(anchor).Find("Markers").Children()) marker.Destroy();
  }
}

void WorldPanel::ShowArrows() const {
  const auto show = [this](const ScrollView& view, const char* towardsStart, const char* towardsEnd) {
    Find(towardsStart).SetActive(view.Progress() > kEdge);
    // The range is asked too, since a view with nothing to scroll may stand at progress 0 and
    // would otherwise point to an end that is not there.
    Find(towardsEnd).SetActive(view.Range() > 0 && view.Progress() < 1 - kEdge);
  };
  show(across_, "Img_LeftRedArrow", "Img_RightRedArrow");
  show(Img_WorldMap, "Img_UpRedArrow", "Img_DownRedArrow");
  // Scrolling changes which regions the window cuts, so they are placed again on each scroll.
  KeepRegionsWhole();
}

}  // namespace wuguan
