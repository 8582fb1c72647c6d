/*
 * Checks random draws by repeating them and comparing how often each result comes up with the
 * share its weights should give. Shares counts the results in a map, About sets the tolerance, and
 * Weights puts plain numbers into the stored form that the draws take. Where exact shares don't
 * matter, tests look only at the map's keys, which show the results that came up. The last two
 * tests draw on a connected shelf of manuals and on the loaded tables instead of fixed lists.
 */
#include "tables/RandomSystem.h"

#include "engine/system/Seam.h"
#include "support/TestRun.h"
#include "tables/SmallTable.h"
#include "tables/TableSeams.h"
#include "tables/facilities/PropertySheShiZuShiCi.h"
#include "tables/temple/PropertyFieldBonus.h"
#include "tables/temple/PropertyLucky.h"
#include "tables/temple/PropertyWine.h"
#include "tables/temple/PropertyWineLcuky.h"

namespace wuguan {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;

class RandomSystemTest : public testing::Test {
 protected:
  // How often each result comes up.
  static auto Shares(auto draw) {
    // For a share of one half the standard error is sqrt(.25 / 20000), about .0035, so the .01
    // allowed by About is nearly three of them. Fewer draws would need a wider tolerance.
    constexpr int kDraws = 20000;
    std::map<decltype(draw()), double> shares;
    // A result that doesn't come up gets no entry, so matching the whole map also proves absence.
    // The map is sorted by key, which fixes the order ElementsAre sees.
    for (int i = 0; i < kDraws; ++i) shares[draw()] += 1.0 / kDraws;
    return shares;
  }
  static auto About(double share) { return DoubleNear(share, 0.01); }
  static RandomSystem::StoredWeights Weights(std::initializer_list<int> weights) {
    RandomSystem::StoredWeights stored;
    for (const int weight : weights) stored.push_back(Stored(weight));
    return stored;
  }

  TestRun run;
  const std::vector<char> abc = {'a', 'b', 'c'};
};

TEST_F(RandomSystemTest, OnlyTheFirstEntryHasAnExtraShare) {
  // The first entry counts one more than its weight: 0, 5, 5 draws as 1, 5, 5 out of 11. Further
  // back, a weight of 0 means no chance.
  EXPECT_THAT(Shares([&] {
                return *RandomSystem::GetItem(abc, Weights({0, 5, 5}));
              }),
              ElementsAre(Pair('a', About(1. / 11)), Pair('b', About(5. / 11)), Pair('c', About(5. / 11))));
  EXPECT_THAT(Shares([&] {
                return *RandomSystem::GetItem(abc, Weights({5, 0, 5}));
              }),
              ElementsAre(Key('a'), Key('c')));
  // Equal chances count 1 each and the first entry 2, which gives 2/4, 1/4 and 1/4.
  EXPECT_THAT(Shares([&] { return *RandomSystem::GetItemListEqualProRepe(abc); }),
              ElementsAre(Pair('a', About(.5)), Pair('b', About(.25)), Pair('c', About(.25))));
}

TEST_F(RandomSystemTest, NothingComesOfAnEmptyList) {
  EXPECT_EQ(RandomSystem::GetItem(Candidates<PropertyFieldBonus>{}), nullptr);
  EXPECT_EQ(RandomSystem::GetItemListEqualProRepe(std::vector<int>{}), std::nullopt);
  EXPECT_THAT(RandomSystem::GetItemListRepe(Candidates<PropertyFieldBonus>{}, 3), testing::IsEmpty());
}

TEST_F(RandomSystemTest, ADrawWithoutReplacementTakesOutTheEntryWithItsOwnWeight) {
  const auto pairs = Shares([&] { return RandomSystem::GetItemList(abc, Weights({5, 3, 5}), 2); });
  // With the extra share the weights are 6, 3, 5. 'c' comes first with 5 of 14; it leaves with its
  // own 5, so 'b' follows with 3 of 9. Taking out another entry's weight would change the second
  // factor.
  EXPECT_THAT(pairs.at({'c', 'b'}), About(5. / 14 * 3 / 9));
  // Results keep the order of the draw, so two out of three entries make 3 * 2 pairs.
  EXPECT_EQ(pairs.size(), 6u);
  EXPECT_FALSE(run.log.Has("超出生成数量显示"));
  EXPECT_THAT(RandomSystem::GetItemListEqualPro(abc, 8), testing::UnorderedElementsAreArray(abc));
  EXPECT_TRUE(run.log.Has("超出生成数量显示"));
}

TEST_F(RandomSystemTest, LevelsMoveWeightPastTheTurn) {
  EXPECT_THAT(RandomSystem::TurnWeights({50, 30, 15, 5}, 2, 1), ElementsAre(50, 30, 15, 5));
  // Weights from index 2 on are multiplied by the level, 15 and 5 becoming 45 and 15. The 40
  // gained is taken from the front, 50 falling to 10, so the sum stays 100.
  EXPECT_THAT(RandomSystem::TurnWeights({50, 30, 15, 5}, 2, 3), ElementsAre(10, 30, 45, 15));
  // Here 80 is gained, which uses up both the 50 and the 30.
  EXPECT_THAT(RandomSystem::TurnWeights({50, 30, 15, 5}, 2, 5), ElementsAre(0, 0, 75, 25));
  // 'c' grows from 9 to 45 and the first weight falls from 60 to 24. With the first entry's extra
  // 1 the total is 100, hence .45.
  EXPECT_THAT(Shares([&] {
                return *RandomSystem::GetItemTurn(abc, Weights({60, 30, 9}), 'c', 5);
              }).at('c'),
              About(.45));
}

TEST_F(RandomSystemTest, PercentTests) {
  EXPECT_THAT(Shares([] { return RandomSystem::RandomRange(12.5f); }).at(true), About(.125));
  // Each entry is tested on its own percentage. 100 passes each time, 0 still passes once in 101,
  // and -1 is what keeps an entry out.
  const auto taken = Shares([&] { return RandomSystem::GetItemEvery(abc, Weights({100, 0, -1})); });
  EXPECT_THAT(taken, ElementsAre(Key(ElementsAre('a')), Pair(ElementsAre('a', 'b'), About(1. / 101))));
}

TEST_F(RandomSystemTest, TheTenDrawSkipsTheLastRowUnlessItIsTheOnlyOne) {
  EXPECT_THAT(Shares([] { return RandomSystem::TenDrawPosition(3); }), ElementsAre(Key(0), Key(1)));
  EXPECT_THAT(Shares([] { return RandomSystem::TenDrawPosition(1); }), ElementsAre(Key(0)));
}

TEST_F(RandomSystemTest, GuestsUseTheThreeManualsBoughtLast) {
  struct Shelf : IOwnedManuals {
    std::vector<std::string> OwnedManuals() const override { return ids; }
    std::vector<std::string> ids;
  } shelf;
  const Scope owner;
  // The connection gets the life of owner, which is declared after shelf and so is destroyed
  // before it.
  Seam<IOwnedManuals>::Connect(shelf, owner.Life());
  EXPECT_EQ(RandomSystem::GetPropertyKongfu(), std::nullopt);
  shelf.ids = {"a", "b"};
  EXPECT_THAT(Shares(RandomSystem::GetPropertyKongfu), ElementsAre(Key("a"), Key("b")));
  shelf.ids = {"a", "b", "c", "d", "e"};
  EXPECT_THAT(Shares(RandomSystem::GetPropertyKongfu), ElementsAre(Key("c"), Key("d"), Key("e")));
}

TEST_F(RandomSystemTest, PrayersAndHarvestsDrawFromTheirOwnGroups) {
  const PropertyWine& wine = PropertyWineManager::Load().Rows().back();
  std::set<std::string> possible;
  for (const auto* outcome : PropertyWineLuckyManager::Load().GetWineLcuky(wine.ID())) {
    possible.insert(PropertyLuckyManager::Load().Find(outcome->LuckyID())->Lucky());
  }
  std::set<std::string> drawn;
  for (const auto& [luck, share] : Shares([&] { return RandomSystem::GetPrayLucky(wine); }))
    drawn.insert(luck);
  // Equality checks both directions: no luck from outside the wine's group is drawn, and the draws
  // are numerous enough for each possible one to turn up.
  EXPECT_EQ(drawn, possible);

  const PropertySheShi& plot = *PropertySheShiZuShiCiManager::Load().Group(5).back();
  const auto harvest = RandomSystem::GetProduct(plot);
  EXPECT_EQ(std::ssize(harvest), plot.GetBonusCount());
  for (const PropertyFieldBonus* crop : harvest) EXPECT_EQ(crop->BonusGroup(), plot.BonusGroup());
}

}  // namespace
}  // namespace wuguan
