#pragma once

// The small popups of a disciple's screen.
#include "disciples/widgets/Popup.h"

namespace wuguan {

class Disciple;

struct PinZhiDetailPanelData {
  wuguan::Disciple* Disciple = nullptr;
};

// The three aptitudes.
class PinZhiDetailPanel : public Popup<PinZhiDetailPanelData> {
 public:
  using Popup::Popup;

 private:
  void OnOpen() override;
};

struct DsicpleDeletePanelData {
  wuguan::Disciple* Disciple = nullptr;
  std::function<void()> DoAfterDelete;
};

// Asks before a disciple is sent away.
class DsicpleDeletePanel : public Popup<DsicpleDeletePanelData> {
 public:
  using Popup::Popup;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
};

}  // namespace wuguan
