/*
 * Draws one dig cell and builds the animations of a dig. Init sets the cell's resting look, and
 * the panel then chains BreakSoil and, for a treasure, RaiseTreasure, whose tweens switch the
 * nodes over as they end.
 */
#include "combat/forge/Ept_MineGameGrid.h"

namespace wuguan {
namespace {

// Turns for as long as it is shown.
class Portal : public Component {
 public:
  using Component::Component;

 private:
  void Update() override {
    constexpr float kDegreesPerFrame = 1.5f;
    Self().SetRotation(std::fmod(Self().Rotation() + kDegreesPerFrame, 360.f));
  }
};

}  // namespace

void Ept_MineGameGrid::Init(const MineGameGridType& cell, std::function<void()> dig,
                            std::function<void()> enterPortal) const {
  Find("Img_Portal").Bind<Portal>();
  Btn_Portal.SetActive(cell.Got && cell.IsTreasure);
  Btn_Portal.OnClick(std::move(enterPortal));
  Img_Soil.SetActive(!cell.Got);
  // BreakSoil leaves the scale at 0, which would hide the soil of a reused cell.
  Img_Soil.SetScale(1);
  Img_Treasure.SetActive(false);
  OnClick("Btn_Click", std::move(dig));
}

Tween Ept_MineGameGrid::BreakSoil() const {
  constexpr float kSeconds = 0.7f;
  return Img_Soil.ScaleTo(0, kSeconds).SetEase(Ease::InBack).OnComplete([this] {
    Img_Soil.SetActive(false);
  });
}

Tween Ept_MineGameGrid::RaiseTreasure(float seconds) const {
  Img_Treasure.SetActive(true);
  // This runs at the call, before the tween's turn comes, and scale 0 keeps the chest unseen while
  // the soil still breaks.
  Img_Treasure.SetScale(0);
  return Img_Treasure.ScaleTo(1, seconds).SetEase(Ease::OutElastic).OnComplete([this] {
    Img_Treasure.SetActive(false);
    Btn_Portal.SetActive(true);
  });
}

}  // namespace wuguan
