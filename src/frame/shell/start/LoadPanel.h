#pragma once

#include <optional>

#include "engine/scene/SceneLoad.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

// The title screen. Once the player is logged in, its button loads the hall, and a counter that climbs by
// one a frame runs the hub's set-up steps on its way to 100.
class LoadPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void Update() override;
  void Enter();
  void LoadScene();

  Figure Img_Logo = Find("Img_Logo");
  Button Btn_MainScene = Find("Btn_MainScene");
  Node Ept_Slider = Find("Ept_Slider");
  Slider Sld_Load = Find("Sld_Load");
  std::optional<SceneLoad> asyncOperation_;
  int nowProcess_ = 0;
};

}  // namespace wuguan
