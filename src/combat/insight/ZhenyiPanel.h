#pragma once

#include <optional>

#include "frame/ui/IPanelBuildings.h"
#include "persistence/values/ZhenyiLearn.h"

namespace wuguan {

class Disciple;

// The insight page of a disciple's detail screen: the reading under way and the ten slots of the queue.
class ZhenyiPanel : public IPanelBuildings {
 public:
  using IPanelBuildings::IPanelBuildings;

  // Takes effect at the next refresh.
  void SetDisciple(Disciple* disciple);
  void RefreshZhenyiLearn();

 private:
  void Awake() override;
  void OnOpen() override { RefreshZhenyiLearn(); }
  void Update() override;

  // Null once the disciple has left the hall.
  Disciple* Reader() const;
  void RefreshZhenyiLearning(Disciple& reader);
  void ShowProgress() const;
  void HurryByAdvert() const;

  Node Slots = Find("Slots");
  Node Learning = Find("Learning");
  Slider SL_Learning = Find("SL_Learning");
  Label Text_Time = Find("Text_Time");
  std::string discipleId_;
  std::optional<ZhenyiLearn> shown_;
};

}  // namespace wuguan
