#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "tables/RowList.h"

namespace wuguan {

class PropertyDiZiKongfuPinZhi;
class PropertyFieldBonus;
class PropertySheShi;
class PropertyWine;

// The result of a draw that may find nothing: a pointer stays a pointer, any other entry is optional.
template <class T>
using Picked = std::conditional_t<std::is_pointer_v<T>, T, std::optional<T>>;

// Every weighted draw of the game. It has no state.
//
// A pick rolls a whole number from 0 to the total, both included, and takes the first entry whose running sum
// reaches it. So the first entry has one share more than its weight, even at weight 0. The content is
// balanced with that share in mind.
class RandomSystem {
 public:
  using Weights = std::vector<int>;
  using StoredWeights = std::vector<std::string>;

  // One entry. Nothing comes of an empty list, or of a roll beyond the weights when `total` exceeds their
  // sum.
  template <class T>
  static Picked<T> GetItem(const std::vector<T>& list, int total, const Weights& weights) {
    const std::vector<T> picked = EntriesAt(list, Draw(weights, total, 1));
    return picked.empty() ? Picked<T>{} : Picked<T>(picked.front());
  }
  template <class T>
  static Picked<T> GetItem(const std::vector<T>& list, int total, const StoredWeights& weights) {
    return GetItem(list, total, Decode(weights));
  }
  template <class T>
  static Picked<T> GetItem(const std::vector<T>& list, const StoredWeights& weights) {
    return GetItem(list, Total(weights), weights);
  }
  template <class Row>
  static const Row* GetItem(const Candidates<Row>& candidates) {
    return GetItem(candidates.Rows, candidates.Pros);
  }

  // Up to `time` different entries, in the order drawn.
  template <class T>
  static std::vector<T> GetItemList(const std::vector<T>& list, int total, const StoredWeights& weights,
                                    int time) {
    return EntriesAt(list, DrawDistinct(Decode(weights), total, time));
  }
  template <class T>
  static std::vector<T> GetItemList(const std::vector<T>& list, const StoredWeights& weights, int time) {
    return GetItemList(list, Total(weights), weights, time);
  }
  template <class Row>
  static RowList<Row> GetItemList(const Candidates<Row>& candidates, int time) {
    return GetItemList(candidates.Rows, candidates.Pros, time);
  }
  template <class T>
  static std::vector<T> GetItemListEqualPro(const std::vector<T>& list, int time) {
    return EntriesAt(list, DrawDistinct(Weights(list.size(), 1), static_cast<int>(list.size()), time));
  }

  // `time` independent picks, which may repeat.
  template <class T>
  static std::vector<T> GetItemListRepe(const std::vector<T>& list, int total, const StoredWeights& weights,
                                        int time) {
    return EntriesAt(list, Draw(Decode(weights), total, time));
  }
  template <class T>
  static std::vector<T> GetItemListRepe(const std::vector<T>& list, const StoredWeights& weights, int time) {
    return GetItemListRepe(list, Total(weights), weights, time);
  }
  template <class Row>
  static RowList<Row> GetItemListRepe(const Candidates<Row>& candidates, int time) {
    return GetItemListRepe(candidates.Rows, candidates.Pros, time);
  }
  template <class T>
  static std::vector<T> GetItemListEqualProRepe(const std::vector<T>& list, int time) {
    return EntriesAt(list, Draw(Weights(list.size(), 1), static_cast<int>(list.size()), time));
  }
  template <class T>
  static Picked<T> GetItemListEqualProRepe(const std::vector<T>& list) {
    return GetItem(list, static_cast<int>(list.size()), Weights(list.size(), 1));
  }

  // One entry, after TurnWeights from the position of `turn`. A `turn` that is not listed shifts nothing.
  template <class T>
  static Picked<T> GetItemTurn(const std::vector<T>& list, const StoredWeights& weights,
                               const std::type_identity_t<T>& turn, int level) {
    std::size_t position = 0;
    while (position < list.size() && !(list[position] == turn)) ++position;
    return GetItem(list, Total(weights), TurnWeights(Decode(weights), position, level));
  }
  // Multiplies the weights from `turn` on by `level`, and takes the excess from the earliest entries.
  static Weights TurnWeights(Weights weights, std::size_t turn, int level);

  // Every entry whose percent is at least its own roll of a whole number from 0 to 100.
  template <class T>
  static std::vector<T> GetItemEvery(const std::vector<T>& list, const StoredWeights& percents) {
    return EntriesAt(list, DrawEach(Decode(percents)));
  }
  // Whether a real number rolled from 0 to 100 is at most `percent`.
  static bool RandomRange(float percent);
  // `time` different positions below `count`, or all of them, each equally likely.
  static std::vector<int> DistinctPositions(int count, int time);

  // The stored id of one of the three manuals bought last; nothing when none is owned.
  static std::optional<std::string> GetPropertyKongfu();
  // An aptitude; a higher level favours the better ones.
  static const PropertyDiZiKongfuPinZhi* GetPropertyDiZiKongfuPinZhi(int level);
  // The stored id of the sure card of a ten-card draw.
  static std::string GetPropertyZhenYiGood();
  // The position that it takes in a table of `rows`: never the last, unless that is the only one.
  static int TenDrawPosition(int rows);
  // Stored luck values: the day's, and that of a prayer with the wine. Empty, which reads as 0, without rows.
  static std::string GetDailyLucky();
  static std::string GetPrayLucky(const PropertyWine& wine);
  // The harvest of a plot.
  static RowList<PropertyFieldBonus> GetProduct(const PropertySheShi& facility);

 private:
  static Weights Decode(const StoredWeights& weights);
  static int Total(const StoredWeights& weights);
  static std::vector<int> Draw(const Weights& weights, int total, int time);
  static std::vector<int> DrawDistinct(Weights weights, int total, int time);
  static std::vector<int> DrawEach(const Weights& percents);

  template <class T>
  static std::vector<T> EntriesAt(const std::vector<T>& list, const std::vector<int>& positions) {
    std::vector<T> entries;
    for (const int position : positions) entries.push_back(list.at(position));
    return entries;
  }
};

}  // namespace wuguan
