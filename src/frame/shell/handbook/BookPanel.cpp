#include "frame/shell/handbook/BookPanel.h"

#include "frame/kit/MyText.h"
#include "frame/ui/PanelDock.h"
#include "persistence/SaveSystem.h"
#include "progress/plot/MainPlot.h"

namespace wuguan {
namespace {

using IpanelBooks = IPanelBuildings;

// The tab with three lists of people, of which the guests always come first.
class PeoplePanel : public IpanelBooks {
 public:
  PeoplePanel(Node node, IPanelBuildingsMark* book, Node tab)
      : IpanelBooks(std::move(node), book, std::move(tab)), guests_(BindList("GuestPanel")) {
    BindList("DisciplePanel");
    BindList("RangerPanel");
  }

 private:
  void OnOpen() override { guests_.OpenPanel(); }

  IpanelBooks& BindList(const std::string& name) {
    return Find(name).Bind<IpanelBooks>(&lists_, Find("Btn_" + name));
  }

  IPanelBuildingsMark lists_;
  IpanelBooks& guests_;
};

// Each text of the page that has a second variant shows the one for how things stand.
void ShowHowThingsStand(const Node& node, bool settled) {
  if (node.Name() == "Text_Entry" && UITextManager::Get().Row(node.Row()).Variants().size() > 1) {
    MyText(node).Text(settled ? 1 : 0);
  }
  for (const Node& child : node.Children()) ShowHowThingsStand(child, settled);
}

}  // namespace

REGISTER_SCREEN(BookPanel);

void BookPanel::OnInit() {
  // Its pages of text take long to make.
  DestroyedOnClose = false;
  tabs_ = {&Find("OverviewPanel").Bind<IpanelBooks>(&CurrentBook, Find("Btn_Overview")),
           &Find("PeoplePanel").Bind<PeoplePanel>(&CurrentBook, Find("Btn_People")),
           &Find("ItemPanel").Bind<IpanelBooks>(&CurrentBook, Find("Btn_Item")),
           &Find("StoryPanel").Bind<IpanelBooks>(&CurrentBook, Find("Btn_Story"))};
}

void BookPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void BookPanel::OnOpen() {
  ShowHowThingsStand(Find("OverviewPanel"), SaveSystem().LoadTask().WuGuanTask->empty());
  ShowHowThingsStand(Find("StoryPanel"), !MainPlot::CurrentLevel());
  if (Data().Panel >= 1 && Data().Panel <= std::ssize(tabs_)) tabs_[Data().Panel - 1]->OpenPanel();
}

}  // namespace wuguan
