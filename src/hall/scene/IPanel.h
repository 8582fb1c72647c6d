#pragma once

#include <map>
#include <vector>

#include "frame/ui/UIElement.h"
#include "hall/scene/PanelPos.h"

namespace wuguan {

enum class GameFunction;

// The base of the hall's screen-sized cells. A cell's origin is its centre.
class IPanel : public Component {
 public:
  IPanel(Node node, PanelPos position) : Component(std::move(node)), Pos(position) {}

  // Collects the pictures of the children and grandchildren named "PositionN".
  virtual void Init();
  void PutInImage(int position, Image image) { Images[position].push_back(std::move(image)); }

  // A closed cell is neither drawn nor touched, but life in it goes on.
  void OpenCanvas() const { Self().SetDrawn(true); }
  void CloseCanvas() const { Self().SetDrawn(false); }

  const PanelPos Pos;
  // The pictures of each facility slot. A picture's parent is the slot's button.
  std::map<int, std::vector<Image>> Images;
  const Node BackGround = Find("BackGround");
  // Mist over the library, the tiger hall and the temple, until their functions unlock.
  const Node Ept_Lock = Find("Ept_Lock");

 protected:
  // Writes on the lock the reputation level at which it lifts.
  void ShowLockLevel(GameFunction function) const;
  // Gives a landmark and the board with its name the same handler.
  void OnLandmark(const std::string& button, const std::function<void()>& handler) const;

 private:
  void CollectSlot(const Node& node);
};

}  // namespace wuguan
