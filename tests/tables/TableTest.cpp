#include <array>

#include "engine/system/Seam.h"
#include "support/TestRun.h"
#include "tables/AllTables.h"
#include "tables/ExcelSystem.h"
#include "tables/SmallTable.h"
#include "tables/TableSeams.h"

namespace wuguan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TableTest : public testing::Test {
 protected:
  TestRun run;
};

TEST_F(TableTest, FindsARowByItsStoredOrPlainIdAndLogsAnUnknownOne) {
  const auto tasks = SmallTable<PropertyTaskManager>("ID|Task", {"7|扫地", "1001|挑水"});
  EXPECT_EQ(tasks.Find(Stored(1001)), tasks.At(1));
  EXPECT_EQ(tasks.Find("1001"), tasks.At(1));
  EXPECT_EQ(tasks.Find(7)->Task(), "扫地");
  EXPECT_EQ(tasks.Find(""), nullptr);
  // This must come before the lookup of 404, whose miss is what writes to the log.
  EXPECT_FALSE(run.log.Has("PropertyTaskManager"));
  EXPECT_EQ(tasks.Find("404"), nullptr);
  EXPECT_TRUE(run.log.Has("404"));
  // Positions outside 0 to 1 give null at both ends instead of throwing.
  EXPECT_EQ(tasks.At(-1), nullptr);
  EXPECT_EQ(tasks.At(2), nullptr);
}

TEST_F(TableTest, GroupsKeepSheetOrderAndAMissingOneIsEmpty) {
  const auto loot =
      SmallTable<PropertyCaiKuangBonusManager>("ID|BonusGroup|Percent", {"9|3|50", "2|1|5", "4|3|20"});
  const auto [rows, weights] = loot.GetPro(Stored(3));
  // Ids 9 and 4 come in sheet order, not sorted, and the weights below run parallel to them: 50
  // belongs to 9 and 20 to 4.
  EXPECT_THAT(Ids(rows), ElementsAre(9, 4));
  EXPECT_THAT(weights, ElementsAre(Stored(50), Stored(20)));
  // Keys stand in the order of their first row, so 3 comes before 1.
  EXPECT_THAT(loot.GroupKeys(), ElementsAre(Stored(3), Stored(1)));
  // A group key given as text has to be in stored form. The plain digits match nothing, though
  // Find accepts them for an id.
  EXPECT_THAT(loot.Group("3"), IsEmpty());
  EXPECT_THAT(loot.GetPro(77).Rows, IsEmpty());
  EXPECT_TRUE(run.log.Has("（77）"));
}

TEST_F(TableTest, RefusesAnAssetOfAnotherTableOrKey) {
  const std::string asset = SmallTable<PropertyTaskManager>("ID", {"1"}).WriteAsset();
  EXPECT_ANY_THROW(PropertyGiftManager().ReadAsset(asset));
  // SmallTable has already read this asset whole into the same type, so the throw comes from the
  // cut alone.
  EXPECT_ANY_THROW(PropertyTaskManager().ReadAsset(asset.substr(0, asset.size() / 2)));
  // The asset was written under the earlier key. The new one is set before the restart, and then
  // even the right table must refuse the asset.
  run.settings.Set("codec_key", "otherkey");
  run.Restart();
  EXPECT_ANY_THROW(PropertyTaskManager().ReadAsset(asset));
}

TEST_F(TableTest, EveryAssetLoadsInBothLanguagesWithTheSameIdsAndNumbers) {
  SetDisplayLanguage(Language::SimplifiedChinese);
  const auto simplified = LoadAllTables();
  SetDisplayLanguage(Language::TraditionalChinese);
  const auto traditional = LoadAllTables();
  // Both lists are walked with one index, so LoadAllTables has to return the tables in the same
  // order for each language.
  for (size_t i = 0; i < simplified.size(); ++i) {
    SCOPED_TRACE(simplified[i]->ToString());
    ASSERT_GT(simplified[i]->Count(), 0);
    // Equal counts are asserted first because the loop below uses the simplified table's row
    // numbers on both tables.
    ASSERT_EQ(simplified[i]->Count(), traditional[i]->Count());
    const std::vector<Column> columns = simplified[i]->Columns();
    for (int column = 0; column < std::ssize(columns); ++column) {
      // These two kinds are the ones the import translates, so only they may differ between the
      // languages.
      if (columns[column].Kind == ColumnKind::Text || columns[column].Kind == ColumnKind::StoredText)
        continue;
      for (int row = 0; row < simplified[i]->Count(); ++row) {
        ASSERT_EQ(simplified[i]->ItemAt(row).Cell(column), traditional[i]->ItemAt(row).Cell(column));
      }
    }
  }
}

TEST_F(TableTest, RowsOutliveAChangeOfLanguage) {
  SetDisplayLanguage(Language::SimplifiedChinese);
  const PropertyProperty& copper = ExcelSystem::GetPropertyProperty(PropertyPropertyType::TongQian);
  const PropertyWine& secondWine = PropertyWineManager::Load().Rows().at(1);
  SetDisplayLanguage(Language::TraditionalChinese);
  // The same id finds the new language's row, while the reference taken earlier still reads its
  // old text.
  EXPECT_EQ(ExcelSystem::GetPropertyProperty(copper.ID())->Name(), "銅錢");
  EXPECT_EQ(copper.Name(), "铜钱");
  // A row fetched under one language still finds its position in the table loaded under the other.
  EXPECT_EQ(PropertyWineManager::Load().IndexOfWineManager(secondWine), 1);
}

TEST_F(TableTest, AStackOfAKindHoldsTheItemIdNotTheKindNumber) {
  // The item id of this kind is 19, and that is what the stack must hold. The count is compared in
  // stored form too.
  EXPECT_EQ(PropertyType(PropertyPropertyType::WuGuanShengWang, 5), PropertyType(Stored(19), Stored(5)));
  // A count of 0 does not make a stack empty as long as it has an id.
  EXPECT_FALSE(PropertyType(Stored(1), 0).IsEmpty());
  EXPECT_TRUE(PropertyType(DataEncryptManager::StringEncoder(""), 3).IsEmpty());
}

TEST_F(TableTest, EveryConstantReadsAsBothKindsOfNumber) {
  for (const std::string_view name : NamesOf(ConstType{})) {
    // A fractional constant would fail here, since its int reading could not equal its float
    // reading.
    const ConstType key = *EnumNamed<ConstType>(name);
    EXPECT_EQ(static_cast<float>(ExcelSystem::GetConstInt(key)), ExcelSystem::GetConstFloat(key)) << name;
  }
  EXPECT_EQ(ExcelSystem::GetConstInt(ConstType::ZhanLingExpiryDate), 14);
}

TEST_F(TableTest, AFacilityIsFoundInTheTableOfItsFirstDigit) {
  struct Owned : IOwnedFacilities {
    RowList<PropertySheShi> TopFacilities() const override { return rows; }
    RowList<PropertySheShi> rows;
  } owned;
  owned.rows = {PropertySheShiWuGuanManager::Load().At(0), PropertySheShiCangJingGeManager::Load().At(0),
                PropertySheShiSuSheManager::Load().At(0), PropertySheShiZuShiCiManager::Load().At(0)};
  // With nothing connected yet, a slot lookup gives null, and a lookup of several slots gives one
  // null for each position asked.
  EXPECT_EQ(ExcelSystem::GetValidSheshi(1, 1), nullptr);
  EXPECT_THAT(ExcelSystem::GetValidSheshis(1, std::array{1, 2}), ElementsAre(nullptr, nullptr));
  const Scope owner;
  Seam<IOwnedFacilities>::Connect(owned, owner.Life());
  for (const PropertySheShi* row : owned.rows) {
    // The id alone must lead to the right one of the four tables, and to the very same row object.
    EXPECT_EQ(ExcelSystem::GetSheShiInformation(row->ID()), row);
    EXPECT_EQ(ExcelSystem::GetValidSheshi(row->GetIndex(), row->GetPosition()), row);
  }
  EXPECT_EQ(ExcelSystem::GetValidSheshi(1, 2), nullptr);
  // Several slots at one look, in the order asked, the empty ones too.
  const PropertySheShi* hall = owned.rows[0];
  // Position 2 is asked twice to show that a repeated position gets its own answer each time.
  const int positions[] = {2, hall->GetPosition(), 2};
  EXPECT_THAT(ExcelSystem::GetValidSheshis(hall->GetIndex(), positions), ElementsAre(nullptr, hall, nullptr));
  EXPECT_EQ(ExcelSystem::GetSheShiInformation(Stored(5001)), nullptr);
  EXPECT_EQ(ExcelSystem::GetSheShiInformation(""), nullptr);
}

}  // namespace
}  // namespace wuguan
