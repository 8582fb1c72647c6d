#pragma once

// The two screens on which a disciple is raised.
#include "disciples/widgets/Popup.h"

namespace wuguan {

class Disciple;

struct DiscipleLevelUpdatePanelData {
  wuguan::Disciple* Disciple = nullptr;
};
using JingJieUpdatePanelData = DiscipleLevelUpdatePanelData;

// Trades experience for levels.
class DiscipleLevelUpdatePanel : public Popup<DiscipleLevelUpdatePanelData> {
 public:
  using Popup::Popup;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;
  void PlayRise();

  Node Ept_Update = Find("Ept_Update");
  const Vec2 restingPlace_ = Ept_Update.Position();
  Tween rise_;
};

// Trades fragments for realms.
class JingJieUpdatePanel : public Popup<JingJieUpdatePanelData> {
 public:
  using Popup::Popup;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace wuguan
