#include "disciples/travel/WorldPanel.h"

#include "disciples/roster/DiscipleSystem.h"
#include "disciples/screens/DiscipleInformationPanel.h"
#include "disciples/widgets/Ept_PropertyDisciple.h"
#include "frame/kit/EventCenter.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/PanelDock.h"
#include "tables/ExcelSystem.h"
#include "tables/travel/PropertyWorld.h"
#include "tables/travel/PropertyYouLiWorldRelation.h"

namespace wuguan {
namespace {

// By world id, from 1.
constexpr std::array kAnchors = {"Liang", "Jing", "Yun", "BeiXiFan", "NanXiFan", "TaWoEr", "FanZhou"};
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
    Text_CountDown.Format(std::llround(left / 60));
    SL_CountDown.SetShare(whole - left, whole);
  }

  MyText Text_CountDown = Find("Text_CountDown");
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
      if (disciple->YLState() == Disciple::YouLiState::YouLi && travel && travel->GetWorldID() == world) {
        FactoryManager::GetTemplateScriptSync<Ept_TravelDisciple>(markers).Init(*disciple);
        ++travellers;
      }
    }
  }
  Find("Ept_NoTraveller").SetActive(travellers == 0);
}

void WorldPanel::Awake() {
  for (const ScrollView& view : {Img_WorldMap, across_}) view.OnScroll([this] { ShowArrows(); });
}

void WorldPanel::OnOpen() {
  Refresh();
  across_.SetProgress(0.5f);
  ShowArrows();
  listening_.Renew();
  EventCenter::AddListener(EventType::RefreshMap, listening_.Life(), WhileAlive([this] { Refresh(); }));
}

void WorldPanel::ShowArrows() const {
  const auto show = [this](const ScrollView& view, const char* towardsStart, const char* towardsEnd) {
    Find(towardsStart).SetActive(view.Progress() > kEdge);
    Find(towardsEnd).SetActive(view.Range() > 0 && view.Progress() < 1 - kEdge);
  };
  show(across_, "Img_LeftRedArrow", "Img_RightRedArrow");
  show(Img_WorldMap, "Img_UpRedArrow", "Img_DownRedArrow");
}

}  // namespace wuguan
