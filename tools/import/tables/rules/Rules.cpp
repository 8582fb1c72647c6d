/*
 * Runs the features' rules over one workbook through a single Checker, then that Checker's own two
 * passes, and last the sprite names of `letteredImages`, with broken rules gathered in `faults`.
 */
#include "import/tables/rules/Rules.h"

#include <fmt/core.h>

namespace wuguan {
namespace {

void CheckLetteredImages(const Checker& check, const TsvFile& images, Faults& faults) {
  for (const TsvLine& line : images.Lines) {
    // Cell 0 is passed over: a line's sprite names start at its second cell.
    for (size_t cell = 1; cell < line.Cells.size(); ++cell) {
      if (!check.HasSprite(line.Cells[cell]))
        faults.Add(images.PlaceOf(line, cell), fmt::format("there is no sprite '{}'", line.Cells[cell]));
    }
  }
}

}  // namespace

void CheckRules(const Workbook& workbook, const TsvFile& sprites, const TsvFile& letteredImages,
                Faults& faults) {
  Checker check(workbook, sprites, faults);
  for (const auto rules : {CheckCore, CheckShops, CheckTasks, CheckHall, CheckVisitors, CheckStory,
                           CheckDisciples, CheckSkills, CheckBattles, CheckForge}) {
    rules(check);
  }
  check.CheckEveryCell();
  check.CheckSources();
  CheckLetteredImages(check, letteredImages, faults);
}

}  // namespace wuguan
