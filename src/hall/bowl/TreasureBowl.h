#pragma once

#include "frame/ui/UIElement.h"
#include "persistence/seams/TreasureBowlDisplay.h"

namespace wuguan {

// The bowl in the main hall, which gathers the facilities' idle income. It is off until its slot is bought.
class TreasureBowl : public Component, ITreasureBowlDisplay {
 public:
  using Component::Component;

  // Pays what has gathered, `times` over, and starts gathering again. It needs no screen.
  static void GetMoney(int times);

 private:
  void Awake() override;
  void Start() override;
  void Refresh() override;
  void OnTap();

  Label Text_JuBaoPeng = Find("Text_JuBaoPeng");
  Label Text_JuBaoPengTime = Find("Text_JuBaoPengTime");
};

}  // namespace wuguan
