#pragma once

// What the game's code takes for granted about its tables. Each function is in the file of its feature.

#include "import/tables/rules/Checker.h"

namespace wuguan {

void CheckRules(const Workbook& workbook, const TsvFile& sprites, const TsvFile& letteredImages,
                Faults& faults);

void CheckCore(Checker& check);
void CheckShops(Checker& check);
void CheckTasks(Checker& check);
void CheckHall(Checker& check);
void CheckVisitors(Checker& check);
void CheckStory(Checker& check);
void CheckDisciples(Checker& check);
void CheckSkills(Checker& check);
void CheckBattles(Checker& check);
void CheckForge(Checker& check);

constexpr bool IsEquipment(int itemId) { return itemId >= 1101 && itemId <= 1199; }
// Of facilities, skills and talents alike.
constexpr int kTopLevel = 5;

// The ids of PropertyFunctionUnlock.
namespace unlock {
enum Function {
  kDisciples = 1,
  kTalents,
  kInsight,
  kLetters,
  kLibrary,
  kTigerHall,
  kTemple,
  kForge,
  kLadder,
  kPass,
  kHallEvents,
  kSpecialGuests,
  kCount = kSpecialGuests,
};
}  // namespace unlock

}  // namespace wuguan
