#pragma once

#include "combat/formation/Ept_BattleArrayDisciple.h"
#include "combat/formation/Formation.h"

namespace wuguan {

// A formation's five places and its element bonus. A disciple is tapped, or lifted and carried to another
// place; what comes of either is for the screen to say.
class Ept_BattleArray : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const Formation& formation);

  std::function<void(int place)> OnTap;
  std::function<void(int from, int to)> OnDrop;

 private:
  void Awake() override;
  // The stage's touches are heard while the places show: a screen that is kept hides them between opens.
  void OnEnable() override;
  void OnDisable() override;
  void Lift(int place);
  void Drop(Vec2 finger);
  void EmbattleEffectInit(const Fighters& members) const;

  std::vector<Ept_BattleArrayDisciple*> places_;
  std::array<std::optional<Fighter>, Formation::kPlaces> standing_;
  std::optional<int> lifted_;
  Scope touches_;

  Ept_BattleArrayDisciple& carried_ = Find("Ept_Carried").Bind<Ept_BattleArrayDisciple>();
  Image Img_Effect = Find("Img_Effect");
  MyText Text_Effect = Find("Text_Effect");
  Node Text_NoEffect = Find("Text_NoEffect");
  MyText Text_Power = Find("Text_Power");
};

}  // namespace wuguan
