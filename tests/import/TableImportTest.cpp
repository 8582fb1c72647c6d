/*
 * Runs the table importer on the game's real content after damaging a copy of it in one place.
 * Write changes a cell and returns the start of the message that a fault there must have; Import
 * then converts the copy, keeps the assets and returns the fault lines. An undamaged copy is held
 * beside the working one, so loops can start afresh without reading the files again. Faults must
 * name their place, and no assets may come out with them.
 */
#include "import/tables/TableImport.h"

#include <gmock/gmock.h>

#include "import/TestTranslator.h"
#include "support/SourceFolder.h"
#include "support/TestRun.h"
#include "tables/facilities/PropertyKungfu.h"

namespace wuguan {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Spoils the game's own content, one cell at a time.
class TableImportTest : public testing::Test {
 protected:
  // The leading slash and the ending make the whole file name count: Kungfu finds
  // PropertyKungfu.tsv and no longer name that merely ends alike. The reference points into
  // sources and must not be used after sources is assigned again. A misspelt table throws.
  TsvFile& SheetOf(const std::string& table) {
    for (TsvFile& file : sources.Sheets) {
      if (file.Name.ends_with("/Property" + table + ".tsv")) return file;
    }
    throw std::out_of_range(table);
  }

  // Rows count from 1, or back from -1. Gives the cell's place as a fault would name it.
  std::string Write(const std::string& table, int row, const std::string& column, const std::string& text) {
    TsvFile& file = SheetOf(table);
    const std::vector<std::string>& header = file.Lines[0].Cells;
    // An unknown column gives an index equal to the header's size, and the at() below then throws
    // instead of writing elsewhere.
    const size_t cell = std::ranges::find(header, column) - header.begin();
    TsvLine& line = file.Lines.at(row < 0 ? file.Lines.size() + row : row);
    // A line may have fewer cells than the header; it is filled up so that the column exists.
    line.Cells.resize(header.size());
    line.Cells.at(cell) = text;
    return fmt::format("{}:{}:{}: error: ", file.Name, line.Number, cell + 1);
  }

  // Each run collects its faults in a new list, apart from those met while the fixture was
  // loading. The assets of the run before are replaced.
  std::vector<std::string> Import() {
    Faults found;
    assets = ImportTables(sources, translator, found);
    return found.Lines();
  }

  TestRun run;
  // Members are initialised in the order written: faults must come before the translator and the
  // sources that report to it, and intact before the copy made of it.
  Faults faults;
  const Translator translator = TestTranslator("", faults);
  const TableSources intact = TableSources::Read(
      SourceFolder() / "content", Device::ProgramFolder() / "content/art/sprites/index.tsv", faults);
  TableSources sources = intact;
  AssetFiles assets;
};

TEST_F(TableImportTest, AChangedPriceReachesBothLanguages) {
  // Row 2 is the second row of data, which the manager read back below holds at index 1.
  Write("Kungfu", 2, "Cost", "4321");
  ASSERT_THAT(Import(), testing::IsEmpty());
  for (const Language language : {Language::SimplifiedChinese, Language::TraditionalChinese}) {
    PropertyKungfuManager manuals;
    manuals.ReadAsset(assets.at(manuals.AssetPath(language)));
    EXPECT_EQ(manuals.At(1)->GetCost(), 4321);
  }
}

TEST_F(TableImportTest, ABadCellIsNamedByFileLineAndColumnAndGivesNoAssets) {
  // Rows count as in Write, so the -1 near the end spoils the last row of its table. The reason is
  // just a part of the expected message. Some cells are wrong by themselves, like 012 with its
  // leading zero; others clash with another row or table, like a second ID 1.
  const struct {
    const char* table;
    int row;
    const char* column;
    const char* text;
    const char* reason;
  } cases[] = {
      {"Kungfu", 2, "Cost", "012", "write '012' as 12"},
      {"Kungfu", 2, "Cost", "99999999999", "not a whole number"},
      {"Kungfu", 2, "Cost", "", "must not be empty"},
      {"Kungfu", 2, "ID", "1", "an earlier row has this key"},
      {"Kungfu", 2, "ID", "999", "no sprite 'Kungfu_999'"},
      {"Kungfu", 2, "Name", "\U0001F414", "no glyph"},
      {"Kungfu", 1, "Cost", "1", "must be free"},
      {"QiecuoLevel", 1, "DiZiID1", "nan", "not a number"},
      {"TaskBonus", 1, "PropertyID", "Tongqian", "not an item id"},
      {"TaskBonus", 1, "PropertyID", "21", "has no ID 21"},
      {"Const", 1, "ConstValue", "1.5", "whole number"},
      {"Property", 2, "ID", "77", "this row is YuanBao"},
      {"Property", 92, "ID", "1099", "another family"},
      {"HonorLevel", 1, "Honor", "1", "starts at 0"},
      {"HonorLevel", 3, "Honor", "1", "above the row before"},
      {"FunctionUnlock", 4, "HonorLevel", "1", "needs disciples"},
      {"LimitBuy", 1, "CostCount", "15000", "multiple of 10000"},
      {"ZhanLingLevel", 1, "AddCount2", "2", "one piece at a time"},
      {"ZhenYiShop", 1, "CostPropertyID", "YuanBao", "must be 1"},
      {"DailyTask", 1, "TaskID", "29", "never counts"},
      {"DailyTask", 1, "BonusGroup", "999", "must include RiChangJiFen"},
      {"GuideTask", 1, "TaskID", "28", "cannot be unlocked"},
      {"GuideTask", 5, "Target", "60", "used all of this up"},
      {"YouLiTask", 1, "TaskID", "24", "wait for travels"},
      {"YouLiTask", 1, "TaskID", "8", "repeatable"},
      {"SheShiWuGuan", 2, "ID", "1999", "consecutive"},
      {"SheShiWuGuan", 2, "GuaJiGet", "0", "vats and plots"},
      {"SheShiZuShiCi", 1, "UnlockHonor", "0", "at least"},
      {"Wine", 1, "Duaration", "1", "at least"},
      {"SpecialGuest", 4, "BonusGroup", "", "at least 8 rows"},
      {"XiaKe", 1, "NextCD", "9999", "some rest"},
      {"XiakeGift", 1, "GiftID", "HuoWu1", "nothing in the game gives"},
      {"MainPlot", 1, "DialogueNoFight", "99999", "at least 6 lines"},
      {"DialogueCharacter", 1, "Pic", "BS_999", "no sprite 'HP_999'"},
      {"DiZiKongfuLevel", -1, "ID", "999", "found by position"},
      {"WuXing", 1, "StarUpPropertyID", "MuXiDiZiSuiPian", "own fragment"},
      {"Talent", 1, "Triger", "11", "from 101 to 111"},
      {"Enemy", 1, "TalentLevels", "1,2,3,4,5,6", "each talent needs a level"},
      {"EquipmentPackage", 1, "WuID", "QingSiXie", "Type 1"},
      {"CaiKuangBonus", 1, "PropertyID", "QingSiJian", "never mining loot"},
      {"XunBaoBonus", 1, "Percent", "0", "rare"},
  };
  for (const auto& [table, row, column, text, reason] : cases) {
    // Restored before each case, so that earlier damage cannot cause the fault looked for.
    sources = intact;
    const std::string place = Write(table, row, column, text);
    // One spoiled cell may lead to further faults elsewhere. It is enough that one line has both
    // the right place and the right reason.
    EXPECT_THAT(Import(), Contains(testing::AllOf(testing::StartsWith(place), HasSubstr(reason))));
    EXPECT_TRUE(assets.empty());
  }
}

TEST_F(TableImportTest, AVariantPictureNeedsItsSprite) {
  // Stops here if there is no line to change, since the next statement takes the first one.
  ASSERT_FALSE(sources.LetteredImages.Lines.empty());
  TsvLine& line = sources.LetteredImages.Lines[0];
  line.Cells.push_back("img_draw");  // no picture of that name
  // The new cell is the last of its line, so the cell count after adding it is also its column: a
  // line of three cells would report column 4. Exactly one fault is allowed.
  EXPECT_THAT(Import(), testing::ElementsAre(testing::AllOf(
                            HasSubstr(fmt::format("images.tsv:{}:{}", line.Number, line.Cells.size())),
                            HasSubstr("no sprite 'img_draw'"))));
  EXPECT_TRUE(assets.empty());
}

TEST_F(TableImportTest, MisnamedColumnsAndSheetsAreFaults) {
  // A renamed column is reported twice, as an unknown name and as a missing one. The same holds
  // for the renamed sheet below.
  SheetOf("Kungfu").Lines[0].Cells[0] = "Id";
  // Fills the first row of data up to nine cells, more than its header has.
  SheetOf("Gift").Lines[1].Cells.resize(9, "1");
  SheetOf("Wine").Name = "PropertyVine.tsv";
  // The five faults may come in any order, but a sixth would fail the test. A fault in one sheet
  // must therefore not hide those in the others.
  EXPECT_THAT(Import(),
              testing::UnorderedElementsAre(HasSubstr("no column 'Id'"), HasSubstr("column ID is missing"),
                                            HasSubstr("more cells"),
                                            HasSubstr("PropertyWine.tsv: error: the sheet is missing"),
                                            HasSubstr("PropertyVine.tsv: error: no table")));
}

TEST_F(TableImportTest, AnySheetWithoutRowsIsAFaultAndNoCrash) {
  for (size_t sheet = 0; sheet < intact.Sheets.size(); ++sheet) {
    sources = intact;
    // Keeps just the header. Each sheet gets its turn, so code that takes a first row for granted
    // is reached for every table.
    sources.Sheets[sheet].Lines.resize(1);
    EXPECT_FALSE(Import().empty()) << sources.Sheets[sheet].Name;
  }
}

}  // namespace
}  // namespace wuguan
