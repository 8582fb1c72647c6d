/*
 * Fills a cell's slot map from the names of its nodes and wires up its landmarks and lock text.
 * Init empties the map before it walks two levels of the tree, so a second call does not double
 * the pictures.
 */
#include "hall/scene/IPanel.h"

#include <charconv>

#include "frame/ui/PanelKit.h"
#include "frame/ui/Tools.h"

namespace wuguan {

void IPanel::Init() {
  Images.clear();
  for (const Node& child : Self().Children()) {
    CollectSlot(child);
    for (const Node& grandchild : child.Children()) CollectSlot(grandchild);
  }
}

void IPanel::CollectSlot(const Node& node) {
  constexpr std::string_view kMark = "Position";
  std::string name = node.Name();
  const std::size_t mark = name.find(kMark);
  if (mark == std::string::npos) return;
  name.erase(mark, kMark.size());

  int position = 0;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data(), end, position);
  // The whole rest of the name must be a number: "Position9" gives slot 9, while "PositionX" and a
  // bare "Position" are skipped.
  if (error == std::errc() && stop == end) PutInImage(position, node.Find("Img_Facility"));
}

void IPanel::ShowLockLevel(GameFunction function) const {
  MyText(Find("Text_Lock"))
      .Format(Tools::GetExcelText(ExcelTextType::LackReputationWithLevel,
                                  MakeTextArguments(PanelKit::LevelOf(function))));
}

void IPanel::OnLandmark(const std::string& button, const std::function<void()>& handler) const {
  OnClick(button, handler);
  OnClick(button + "Name", handler);
}

}  // namespace wuguan
