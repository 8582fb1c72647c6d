#include "hall/rangers/NamedRangers.h"

#include "engine/system/Seam.h"
#include "hall/rangers/RangerSystem.h"
#include "persistence/seams/RedPoints.h"

namespace wuguan {
namespace {

class HuZhenHai : public IRanger {
  void Work(bool effect) override {
    IRanger::Work(effect);
    ShowDigGame();
  }
  void Rest(bool effect) override {
    IRanger::Rest(effect);
    ShowDigGame();
  }
  void ShowDigGame() const {
    if (auto* entrance = Seam<IDigGameEntrance>::Get()) entrance->ShowDigGame(OnWorking());
    RedPoints::Refresh(RedPointTreeType::CastSwordMountain, RedPointTreeDetailType::MineGame);
  }
};

}  // namespace

std::unique_ptr<IRanger> MakeRanger(int id) {
  if (id == static_cast<int>(RangerId::HuZhenHai)) return std::make_unique<HuZhenHai>();
  return id >= 1 && id < static_cast<int>(RangerId::HuZhenHai) ? std::make_unique<IRanger>() : nullptr;
}

}  // namespace wuguan
