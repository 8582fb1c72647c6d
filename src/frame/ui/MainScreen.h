// What the features ask of the main screen, which lies above them.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace wuguan {

struct WuGuanEvent;

// Makes the pooled icons of the main screen's two visitor strips. Connect it before the main screen opens.
class IVisitorIcons {
 public:
  virtual ~IVisitorIcons() = default;
  virtual Node MakeSpecialGuestIcon(const Node& strip, const std::string& id) = 0;
  virtual Node MakeWuGuanEventIcon(const Node& strip, const WuGuanEvent& event) = 0;
};

// The matters that wait for the player, as the main screen's to-do list shows them.
class IToDoSource {
 public:
  virtual ~IToDoSource() = default;
  virtual bool HasToDos() = 0;
  // Puts pooled entries of 380 × 76 for the first `most` of them under `list`.
  virtual void MakeToDoEntries(const Node& list, int most) = 0;
};

class IMainScreen {
 public:
  virtual ~IMainScreen() = default;
  // The camera has arrived in that area.
  virtual void PanelMoved(int panelIndex) = 0;
  virtual void ChangePanelButtonInteractable(bool interactable) = 0;
  // The camera arrows: 0 up, 1 down, 2 left, 3 right.
  virtual void ChangePanelButtonShowOrHide(int direction, bool isShow) = 0;
  // A passer-by says why they are coming in.
  virtual void AttractGuestTalk() = 0;
  // A named object of the main screen or of the money bar, such as "Btn_BuildingMenu" or "Image_Money".
  virtual Node Element(std::string_view name) const = 0;
};

// The calls of IMainScreen; they do nothing while it is unconnected.
struct MainScreen {
  static void PanelMoved(int panelIndex);
  static void ChangePanelButtonInteractable(bool interactable);
  static void ChangePanelButtonShowOrHide(int direction, bool isShow);
  static void AttractGuestTalk();
  static Node Element(std::string_view name);
};

}  // namespace wuguan
