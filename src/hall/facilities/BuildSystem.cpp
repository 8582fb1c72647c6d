/*
 * Puts facilities into the hall, both when one is bought and when one already in use is shown
 * again. ChangeBuilding is the centre: it opens an empty slot, shows the level, and for a real
 * change also records it as in use and plays the effects. The record is a plain list of ids, and
 * PutInUse keeps it to one level for each slot. The scene is optional, for without a main panel
 * the steps that draw on a cell find no images and do nothing.
 */
#include "hall/facilities/BuildSystem.h"

#include "frame/data/DataManager.h"
#include "frame/kit/AudioManager.h"
#include "hall/facilities/Effect_Build.h"
#include "hall/guests/GuideTriggers.h"
#include "hall/scene/GestureSystem.h"
#include "hall/scene/MainPanel.h"
#include "hall/scene/cells/MartialClubPanel.h"
#include "hall/scene/cells/PatriarchTemplePanel.h"
#include "hall/scene/cells/ScriptureLibraryPanel.h"
#include "hall/scene/cells/TigerHallPanel.h"
#include "hall/walkers/Trans_MoveableArea.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/ExcelSystem.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {
namespace {

// A run of slots in one area that hold the same kind of thing.
struct Slots {
  int Area;
  int First;
  int Last;

  // Both ends count, so a run with First equal to Last is a single slot.
  bool Hold(const PropertySheShi& row) const {
    return row.GetIndex() == Area && row.GetPosition() >= First && row.GetPosition() <= Last;
  }
};
constexpr Slots kMachines{kAreaMainHall, 1, 6};
constexpr Slots kTreasureBowl{kAreaMainHall, BuildSystem::kBowlSlot, BuildSystem::kBowlSlot};

constexpr Vec2 kMachineBox{156.59999f, 201.59999f};

const IPanel* CellOf(int area) {
  const MainPanel* hall = MainPanel::Current();
  if (!hall) return nullptr;
  switch (area) {
    case kAreaMainHall: return &hall->MartialClub;
    case kAreaLibrary: return &hall->ScriptureLibrary;
    case kAreaTigerHall: return &hall->TigerHall;
    case kAreaTemple: return &hall->PatriarchTemple;
    default: return nullptr;
  }
}

// Null for a facility of another area, and without a scene.
const PatriarchTemplePanel* TempleOf(const PropertySheShi& row) {
  const MainPanel* hall = MainPanel::Current();
  return hall && row.GetIndex() == kAreaTemple ? &hall->PatriarchTemple : nullptr;
}

}  // namespace

void BuildSystem::BuyBuilding(const PropertySheShi& row) {
  // Ownership is recorded before the new level is put in use.
  DataManager().PutInBuilding(row);
  ChangeBuilding(row, false);
  TaskCounter::Refresh(TaskType::BuySheShi, 1, MenuPageOf(row.GetIndex()));
  GuideTriggers::JudgeSatisfyEnd(GuideTriggers::kBuyFacility);
}

void BuildSystem::ChangeBuilding(const PropertySheShi& row, bool init) {
  // Opening a slot is needed once, for its first level. The check has to come before PutInUse,
  // after which the slot would no longer look empty. With init set the slot is opened in any case,
  // as the record may name the level while the scene has yet to show it.
  if (init || !LevelInUse(row.GetIndex(), row.GetPosition())) BuildingInit(row);
  ShowLevel(row);
  // Showing a facility again must not move the camera, play the sound or write the record anew.
  if (init) return;
  PutInUse(row);
  BuildingFinal(row);
}

const PropertySheShi* BuildSystem::LevelInUse(int area, int position) {
  for (const std::string& id : DataManager().GetUseBuildingStr()) {
    // Ids without a row in the table are passed over.
    const PropertySheShi* row = ExcelSystem::GetSheShiInformation(id);
    if (row && row->GetIndex() == area && row->GetPosition() == position) return row;
  }
  return nullptr;
}

void BuildSystem::PutInUse(const PropertySheShi& row) {
  const DataManager data;
  // The old level goes out first. If two ids stayed for one slot, LevelInUse would return
  // whichever comes first in the list. A first purchase finds nothing to take out.
  if (const PropertySheShi* old = LevelInUse(row.GetIndex(), row.GetPosition())) {
    data.TakeOutUseBuilding(old->GetSaveID());
  }
  data.TakeInUseBuilding(row.GetSaveID());
}

std::vector<Image> BuildSystem::GetImage(const PropertySheShi& row) {
  const IPanel* cell = CellOf(row.GetIndex());
  // An area without a cell, or a slot without pictures, gives an empty list, so the callers' loops
  // simply do not run.
  if (!cell || !cell->Images.contains(row.GetPosition())) return {};
  return cell->Images.at(row.GetPosition());
}

int BuildSystem::MenuPageOf(int area) {
  switch (area) {
    case kAreaTigerHall: return 2;
    case kAreaTemple: return 3;
    case kAreaLibrary: return 4;
    // The main hall has page 1, and so does an area that is not named above.
    default: return 1;
  }
}

void BuildSystem::BuildingInit(const PropertySheShi& row) {
  for (const Image& image : GetImage(row)) {
    Button(image.Parent()).SetInteractable(true);
    for (const Node& fitting : image.Children()) fitting.SetActive(true);
  }
  // The temple's land and wine are put in here, before ShowLevel changes their information.
  if (const PatriarchTemplePanel* temple = TempleOf(row)) {
    temple->PutInFarmLand(row.GetPosition(), row);
    temple->PutInMakeWine(row.GetPosition(), row);
  }
  FunctionOpen(row);
}

void BuildSystem::ShowLevel(const PropertySheShi& row) {
  for (const Image& image : GetImage(row)) {
    image.SetSprite(row.GetSprite());
    Adapt(row, image);
  }
  if (const PatriarchTemplePanel* temple = TempleOf(row)) {
    temple->ChangeFarmLandInformation(row.GetPosition(), row);
    temple->ChangeMakeWineInformation(row.GetPosition(), row);
  }
}

void BuildSystem::Adapt(const PropertySheShi& row, const Image& image) {
  // Back to the sprite's own size first, since the scale below is worked out from it.
  image.SetNativeSize();
  if (!kMachines.Hold(row)) return;
  const Vec2 size = image.Size();
  // The smaller ratio fits the whole machine into the box without distortion. A sprite twice as
  // wide as the box and just as high gets min(0.5, 1) = 0.5, and one smaller than the box is
  // enlarged.
  image.SetScale(std::min(kMachineBox.x / size.x, kMachineBox.y / size.y));
}

void BuildSystem::BuildingFinal(const PropertySheShi& row) {
  GestureSystem::Instance().PanelMove(row.GetIndex(), 0);
  for (const Image& image : GetImage(row)) Effect_Build::Over(image);
  AudioManager::Instance().PlayEffect("Music_B1_1");
}

void BuildSystem::FunctionOpen(const PropertySheShi& row) {
  // Slots count from 1 and exercises from 0, so slots 1 to 6 become 0 to 5. This needs the scene,
  // while the bowl below is a matter of the save and is noted without one.
  if (kMachines.Hold(row) && MainPanel::Current())
    Trans_MoveableArea::Instance().AddExercise(row.GetPosition() - 1);
  if (kTreasureBowl.Hold(row)) SaveSystem().SaveCurrencyOpenJuBaoPeng();
}

}  // namespace wuguan
