/*
 * Runs one piece of litter from its appearance to its return to the pool. Init lets it grow and
 * then reports it as landed, GarbageClick pays for it, and Recycle takes it off DropSystem's list.
 * DropSystem calls GarbageClick too, so a sweep pays just as a tap does.
 */
#include "hall/drops/Btn_Garbage.h"

#include "engine/system/Random.h"
#include "frame/data/DataManager.h"
#include "frame/data/GameQueries.h"
#include "frame/kit/AudioManager.h"
#include "hall/drops/DropSystem.h"
#include "persistence/seams/TaskCounter.h"

namespace wuguan {
namespace {

constexpr int kPictures = 3;
constexpr float kAppearSeconds = 0.3f;
constexpr int kSmokeSize = 60;
constexpr Vec2 kSmokeOffset{0, -60};
constexpr int kPiecesPerPayment = 3;

}  // namespace

void Btn_Garbage::Init(std::function<void()> landed) const {
  Img_Garbage.SetSprite("Garbage" + std::to_string(Random::Range(1, kPictures + 1)));
  // Until it has landed the piece is not on DropSystem's list, so it must not be tapped yet.
  Btn_Litter.SetInteractable(false);
  Btn_Litter.OnClick([this] {
    GarbageClick();
    AudioManager::Instance().PlayEffect("Music_BtnGarbage");
  });
  Btn_Litter.SetScale(0);
  Btn_Litter.ScaleTo(1, kAppearSeconds).SetEase(Ease::OutBack).OnComplete([this, landed = std::move(landed)] {
    Btn_Litter.SetInteractable(true);
    landed();
  });
}

void Btn_Garbage::GarbageClick() const {
  TaskCounter::Refresh(TaskType::PickUpGarBarbage);
  DropSystem::MakeSmog(Self(), kSmokeSize, kSmokeOffset);
  // Whole copper only: a price of 100 pays 33, and a price below 3 pays nothing.
  const int amount = GameQueries::GetMostExpensiveKongfu().Price / kPiecesPerPayment;
  DropSystem::ShowAmount(amount, Btn_Litter.WorldRect().Centre());
  DataManager().AddProperty(PropertyPropertyType::TongQian, amount);
  // Comes last, since the smoke and the amount are placed by this node.
  Recycle();
}

void Btn_Garbage::Recycle() const {
  DropSystem::Instance().RemoveGarbage(*this);
  FactoryManager::Recycle(Self());
}

}  // namespace wuguan
