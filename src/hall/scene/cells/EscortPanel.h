#pragma once

#include "hall/scene/IPanel.h"
#include "hall/scene/cells/Ept_DartCar.h"

namespace wuguan {

// The escort office and its two carts. Nothing in the game leads here.
class EscortPanel : public IPanel {
 public:
  explicit EscortPanel(Node node) : IPanel(std::move(node), kEscortCell) {}

  // It has no facility slots.
  void Init() override {}
  // Takes a free cart; null when both are out.
  Ept_DartCar* GetDartCar() {
    Ept_DartCar* cart = Ept_DartCar1.Use();
    return cart ? cart : Ept_DartCar2.Use();
  }

  bool IsOpen = false;

 private:
  Ept_DartCar& Ept_DartCar1 = Find("Ept_DartCar1").Bind<Ept_DartCar>();
  Ept_DartCar& Ept_DartCar2 = Find("Ept_DartCar2").Bind<Ept_DartCar>();
};

}  // namespace wuguan
