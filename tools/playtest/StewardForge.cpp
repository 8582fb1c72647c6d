#include "playtest/Steward.h"

#include "combat/equipment/EquipmentForge.h"
#include "combat/equipment/Wardrobe.h"
#include "combat/forge/Casting.h"
#include "combat/forge/DigGame.h"
#include "combat/formation/Formation.h"
#include "disciples/roster/Disciple.h"
#include "playtest/StewardKit.h"
#include "tables/equipment/PropertyEquipment.h"
#include "tables/equipment/PropertyEquipmentFrom.h"

namespace wuguan {

using namespace steward;

namespace {

constexpr std::size_t kSparesKept = 12;
constexpr int kMostCompounds = 6;
constexpr std::size_t kMostCasting = 2;

}  // namespace

void Steward::WorkForge() {
  if (!hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_CastSwordMountain"})) return;
  if (hands_.Tap("Btn_cWarehouse")) hands_.Tap("MineHangUpPanel/Btn_Get");
  hands_.BackToHall();
  // A piece or two at a time, and only one that someone in the formation would wear.
  if (Casting::Queue().size() >= kMostCasting) return;
  const PropertyEquipment* piece = PieceToCast();
  if (piece && hands_.Tap("Btn_Cast") && hands_.TapCard("Trans_CastGoodList", "Ept_CastGood", piece->Name()))
    hands_.Tap("CastPanel/Btn_Cast");
}

const PropertyEquipment* Steward::PieceToCast() {
  const Formation formation = Formation::InUse();
  const std::vector<Disciple*> disciples = DataManager().GetDisciple();
  // What the weakest of the formation wears in the slot, or -1 for an empty slot.
  const auto weakest = [&](EquipmentType slot) {
    int least = std::numeric_limits<int>::max();
    for (const Disciple* disciple : disciples) {
      if (!formation.Holds(disciple->ID())) continue;
      const PropertyEquipmentType worn = disciple->GetEquipment(slot);
      least = std::min(least, worn.Empty() ? -1 : Wardrobe::Power(worn));
    }
    for (const PropertyEquipmentType& spare : DataManager().GetEquipment(slot))
      least = std::max(least, Wardrobe::Power(spare));
    return least;
  };
  const std::vector<std::string>& pieces = PropertyEquipmentFromManager::Load().GetEquipmentList();
  const auto affordable = [](const std::string& id) {
    return DataManager().PropertyEnough(Casting::Recipe(id));
  };
  // Three equal pieces make a better one, and the first in the list is the quickest to make.
  if (StageAsks(TaskType::CompoundEquipment)) {
    const auto first = std::ranges::find_if(pieces, affordable);
    return first == pieces.end() ? nullptr : PropertyEquipmentManager::Load().Find(*first);
  }
  const PropertyEquipment* best = nullptr;
  // For the stage's sake any piece will do.
  int bestGain = StageAsks(TaskType::CastEquipment) ? std::numeric_limits<int>::min() : 0;
  for (int place = 0; place < std::ssize(pieces); ++place) {
    const PropertyEquipment* row = PropertyEquipmentManager::Load().Find(pieces[place]);
    if (!row || !affordable(pieces[place])) continue;
    const auto slot = static_cast<EquipmentType>(row->GetType());
    const int gain = row->GetWai() + row->GetNei() + row->GetQing() - weakest(slot);
    if (gain > bestGain) {
      best = row;
      bestGain = gain;
    }
  }
  return best;
}

void Steward::Compound() {
  const auto spares = [] {
    std::size_t count = 0;
    for (const EquipmentType slot : {EquipmentType::WuQi, EquipmentType::YiFu, EquipmentType::XieZi})
      count += DataManager().GetEquipment(slot).size();
    return count;
  };
  // The furnace takes nothing more once the bag and the queue fill the bag's room.
  const auto bagFull = [] {
    return std::ssize(DataManager().GetEquipment()) + std::ssize(Casting::Queue()) >=
           SaveSystem().LoadMine().CompoundCapacity;
  };
  // The bag is small, and three old pieces make a better one.
  if (!StageAsks(TaskType::CompoundEquipment) && spares() < kSparesKept && !bagFull()) return;
  if (!hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_CastSwordMountain", "Btn_Compound"})) return;
  for (int piece = 0; piece < kMostCompounds; ++piece) {
    // The first tap fills the slots.
    if (!hands_.TapInTurn({"EquipmentCompoundPanel/Btn_Compound", "EquipmentCompoundPanel/Btn_Compound"}))
      break;
    hands_.Tap("RewardDetailPanel/Btn_Take");
  }
  // No three pieces are alike: more room, for ingots earned in play.
  if (bagFull() &&
      DataManager().PropertyEnough(PropertyPropertyType::YuanBao, EquipmentForge::kCapacityPrice))
    hands_.Tap("EquipmentCompoundPanel/Btn_AddCapacity");
}

void Steward::Dig() {
  if (DigGame::DigsLeft() == 0 || !hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_CastSwordMountain"}))
    return;
  if (!hands_.Tap("Btn_MineGame") && !hands_.Tap("Btn_GoldenMiner")) return;
  for (int dig = 0; dig < kMostTaps && DigGame::DigsLeft() > 0; ++dig) {
    if (hands_.TapInTurn({"MineGamePanel/Btn_Portal", "Btn_NextLevel"})) continue;
    const std::vector<MineGameGridType> field = DigGame::Field();
    const auto soil = std::ranges::find_if(field, [](const MineGameGridType& cell) { return !cell.Got; });
    if (soil == field.end() ||
        !hands_.Tap(fmt::format("Ept_Game/Ept_MineGameGrid:{}/Btn_Click", soil - field.begin() + 1)))
      break;
    hands_.Tap("RewardDetailPanel/Btn_Take");
  }
}

void Steward::TendTemple() {
  if (!StageAsks(TaskType::MakeWine) && !StageAsks(TaskType::LunvaleNiangPray)) return;
  if (!hands_.Tap("UIMainPanel/Btn_Left")) return;
  for (const char* plot : {"Position5", "Position6", "Position7", "Position8"}) {
    hands_.BackToHall();
    hands_.Tap(fmt::format("PatriarchTemplePanel/{}/Img_Gather", plot));
  }
  hands_.BackToHall();
  hands_.TapInTurn({"PatriarchTemplePanel/Position1", "MakeWinePanel/Img_Material", "Btn_MakeWine"});
  hands_.BackToHall();
  hands_.TapInTurn({"PatriarchTemplePanel/Position9", "Btn_AutoChoice", "Btn_Pray"});
}

}  // namespace wuguan
