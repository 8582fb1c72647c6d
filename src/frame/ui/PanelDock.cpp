/*
 * Keeps the list of live panels and the time of their latest openings in Runtime state, and takes
 * a panel through its opening. The header's OpenPanel looks a name up with Find, calls Create and
 * binds the class only when nothing is found, then hands the panel to Present and the duration to
 * Timed. A panel that is closed but kept stays in the list until Forget or CloseAllPanel takes it
 * out.
 */
#include "frame/ui/PanelDock.h"

#include "engine/scene/Stage.h"
#include "engine/system/Runtime.h"

namespace wuguan {
namespace {

struct PanelTable {
  std::vector<Node> panels;
  std::map<std::string, std::chrono::duration<double>, std::less<>> latestOpenings;
};

std::vector<Node>& Panels() { return Runtime::State<PanelTable>().panels; }

void ScrollToStart(const Node& node) {
  if (node.Is(ScrollView::kItemClass)) ScrollView(node).SetOffset(0);
  for (const Node& child : node.Children()) ScrollToStart(child);
}

}  // namespace

void PanelDock::ClosePanel(std::string_view panelName) {
  Stage::Current().NoteActivity();
  if (UIPanel* panel = Find(panelName)) panel->CloseSelf();
}

void PanelDock::CloseAllPanel() {
  // The list is emptied before the loop, because Close(true) calls Forget, which would otherwise
  // erase from the vector being walked.
  for (const Node& node : std::exchange(Panels(), {})) {
    if (UIPanel* panel = node.Get<UIPanel>()) panel->Close(true);
  }
}

PanelDock::Screens& PanelDock::AllScreens() {
  static Screens screens;
  return screens;
}

Node PanelDock::Create(std::string_view name, UILevel level) {
  if (!AllScreens().contains(name)) Log::Fault("界面{}没有登记", name);
  const Node layer = Root().Layer(level);
  const Node node = Stage::Current().Instantiate(name, layer);
  node.Stretch();
  // Active from the start, so that the screen can measure its layout while it opens.
  node.SetActive(true);
  return node;
}

void PanelDock::Present(UIPanel& panel, bool fresh, UILevel level) {
  if (fresh) {
    // Listed before Init, which stores the name that Find compares and then runs OnInit, so OnInit
    // can already find its own panel.
    Panels().push_back(panel.Self());
    panel.Init({level, panel.Self().Name()});
  }
  Stage::Current().NoteActivity();
  // A kept panel opens again as a new one would, with every list at its start.
  if (!fresh && panel.closed_) ScrollToStart(panel.Self());
  panel.Self().SetActive(true);
  panel.Open();
  // OnOpen may have closed the panel again, and Show would make the hidden panel active.
  if (panel.IsOpen()) panel.Show();
}

UIPanel* PanelDock::Find(std::string_view name) {
  for (const Node& node : Panels()) {
    if (UIPanel* panel = node.Get<UIPanel>(); node && panel && panel->Info().GameObjName == name)
      return panel;
  }
  return nullptr;
}

std::optional<std::chrono::duration<double>> PanelDock::LatestOpening(std::string_view name) {
  const auto& openings = Runtime::State<PanelTable>().latestOpenings;
  const auto found = openings.find(name);
  if (found == openings.end()) return std::nullopt;
  return found->second;
}

void PanelDock::Timed(std::string_view name, std::chrono::duration<double> opening) {
  auto& openings = Runtime::State<PanelTable>().latestOpenings;
  const auto found = openings.find(name);
  if (found == openings.end()) {
    openings.emplace(name, opening);
  } else {
    found->second = opening;
  }
}

void PanelDock::Forget(const UIPanel& panel) { std::erase(Panels(), panel.Self()); }

}  // namespace wuguan
