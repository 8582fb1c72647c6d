#pragma once

#include <optional>
#include <string>

#include "persistence/values/ZhenyiLearn.h"
#include "tables/insight/PropertyZhenYi.h"

namespace wuguan {

class Disciple;

// A disciple's reading of insight cards, one after another. An entry is named by a copy of it; one that has
// left the queue, or is no longer in the state that an operation needs, makes the operation do nothing.
class ZhenyiQueue {
 public:
  static constexpr int kSlots = 10;

  // What a card raises, and by how much before the reader's growth.
  struct Effect {
    static Effect Of(const PropertyZhenYi& card);
    int Gain(float growth) const { return static_cast<int>(static_cast<float>(Value) * growth); }
    // The variant of a text that has one for each stat.
    int Variant() const { return static_cast<int>(Kind); }

    PropertyZhenYi::ZhenYiEffect Kind = PropertyZhenYi::ZhenYiEffect::Null;
    int Value = 0;
  };

  explicit ZhenyiQueue(Disciple& disciple) : disciple_(disciple) {}

  // The open slots are the same for all disciples.
  static int OpenSlots();
  // In YuanBao; nothing once all are open.
  static std::optional<int> UnlockCost();
  // False, after a toast, when the ingots are short.
  static bool Unlock();

  // The entry in the slot, or whether one could go there.
  ZhenyiLearnType StateOf(int slot) const;
  // The disciple's present stat and growth of that kind.
  int Stat(PropertyZhenYi::ZhenYiEffect kind) const;
  float Growth(PropertyZhenYi::ZhenYiEffect kind) const;

  // Spends one owned card on a free slot.
  bool Add(const std::string& cardId) const;
  // Gives a waiting card back.
  void Cancel(const ZhenyiLearn& entry) const;
  // Ends the current reading now.
  void Hurry(const ZhenyiLearn& entry) const;
  // Turns a finished card into stat points.
  void Collect(const ZhenyiLearn& entry) const;

 private:
  std::optional<int> PositionOf(const ZhenyiLearn& entry, ZhenyiLearnType state) const;
  // Moves the entries from `first` on forward in time.
  void Advance(int first, double seconds) const;

  Disciple& disciple_;
};

}  // namespace wuguan
