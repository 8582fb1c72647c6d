/*
 * Draws a formation's places and its element bonus, and turns touches into OnTap and OnDrop. A
 * hold or a drag calls Lift, the stage's touches then move the carried figure, and letting go
 * calls Drop, which finds the place under the finger. The formation itself is not changed here:
 * the owner does that in its callbacks and calls Init to redraw.
 */
#include "combat/formation/Ept_BattleArray.h"

#include "combat/battle/ElementBonus.h"
#include "combat/battle/FighterLook.h"
#include "engine/scene/Stage.h"
#include "frame/kit/AudioManager.h"
#include "tables/reputation/PropertyHonorLevel.h"
#include "tables/skills/PropertyWuXing.h"

namespace wuguan {
namespace {

constexpr float kLiftSeconds = 0.3f;

}  // namespace

void Ept_BattleArray::Awake() {
  for (int place = 0; place < Formation::kPlaces; ++place) {
    const Button button = Find("Ept_Place" + std::to_string(place + 1));
    places_.push_back(&button.Bind<Ept_BattleArrayDisciple>());
    button.OnClick([this, place] { OnTap(place); });
    button.OnHold(kLiftSeconds, 0, [this, place] { Lift(place); });
    // The stage's touches carry the disciple, since a hold can lift it without any drag.
    button.OnDrag([this, place](const Touch&) { Lift(place); }, [](const Touch&) {}, {});
  }
}

void Ept_BattleArray::OnEnable() {
  touches_.Renew();
  Stage::Current().OnTouch(touches_.Life(), [this](const Touch& touch) {
    if (!lifted_) return;
    touch.phase == Touch::Phase::Up ? Drop(touch.position) : carried_.Self().SetWorldPosition(touch.position);
  });
}

// A disciple still carried when the places hide is put back, as though let go of outside them.
void Ept_BattleArray::OnDisable() {
  touches_.Renew();
  if (!std::exchange(lifted_, std::nullopt)) return;
  carried_.Self().SetActive(false);
}

void Ept_BattleArray::Init(const Formation& formation) {
  for (int place = 0; place < Formation::kPlaces; ++place) {
    standing_[place].reset();
    if (const DiscipleData* disciple = formation.At(place)) {
      places_[place]->Init(standing_[place].emplace(*disciple));
    } else if (place < formation.OpenPlaces()) {
      places_[place]->Init();
    } else {
      // The table counts places from 1: place 3 asks for the level of the fourth.
      places_[place]->Init(PropertyHonorLevelManager::Load().GetEmbattleNeedLevel(place + 1));
    }
  }
  EmbattleEffectInit(formation.Members());
}

void Ept_BattleArray::EmbattleEffectInit(const Fighters& members) const {
  Text_Power.Format(PowerOf(members));
  const ElementBonus bonus = ElementBonus::Of(members);
  const PropertyWuXing* countered =
      bonus ? PropertyWuXingManager::Load().Find(bonus.Element->KeZhi()) : nullptr;
  Img_Effect.SetActive(countered);
  Text_Effect.SetActive(countered);
  Text_NoEffect.SetActive(!countered);
  if (!countered) return;

  Img_Effect.SetSprite(FighterLook::ElementIcon(bonus.Element->GetID()));
  // The number of members above the least picks the variant, so a bonus with just kLeastMembers
  // gives 0 and one member more gives 1.
  const std::string lineUp =
      UITextManager::Get()
          .Row("Formation.Members")
          .Format(MakeTextArguments(bonus.Element->Name()), bonus.Members - ElementBonus::kLeastMembers);
  Text_Effect.Format(lineUp, countered->Name(), bonus.Percent);
}

void Ept_BattleArray::Lift(int place) {
  // Hold and drag can both fire for one touch, so the second is ignored; an empty or locked place
  // has nothing to lift.
  if (lifted_ || !standing_[place]) return;
  AudioManager::Instance().PlayEffect("Music_BtnClick");
  lifted_ = place;
  // Empties the drawing alone; standing_ keeps the disciple for Drop.
  places_[place]->Init();
  carried_.Self().SetActive(true);
  carried_.TempInit(*standing_[place]);
  carried_.Self().SetWorldPosition(Stage::Current().LatestTouch().position);
}

void Ept_BattleArray::Drop(Vec2 finger) {
  // Needs a lifted disciple, which the touch handler has checked.
  const int from = *std::exchange(lifted_, std::nullopt);
  carried_.Self().SetActive(false);
  // Drawn back before OnDrop, because the owner may refuse the drop, as for the same or a locked
  // place, and would then redraw nothing.
  if (standing_[from]) places_[from]->Init(*standing_[from]);
  for (int to = 0; to < Formation::kPlaces; ++to) {
    if (places_[to]->Self().WorldRect().Contains(finger)) return OnDrop(from, to);
  }
}

}  // namespace wuguan
