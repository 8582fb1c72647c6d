#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "frame/kit/DataEncryptManager.h"

namespace wuguan {

class Btn_Garbage;
class Btn_Money;
class IPeople;

// What a pile was paid for: one of the six machines, or one of the three paid facilities.
enum class MoneyType { MCE1, MCE2, MCE3, MCE4, MCE5, MCE6, X1, X2, X3 };

// The money and the garbage that lie on the hall's floor. Neither is saved, and neither counts as lying there
// until it has finished appearing.
class DropSystem {
 public:
  struct Piles {
    MoneyType Type;
    std::vector<Btn_Money*> List;
  };

  static DropSystem& Instance();

  Btn_Money& MakeBtnMoney(Vec2 position, const Node& parent, const Encoded& value, MoneyType type);
  // Pays out every pile of the kind. The sum floats up from the given pile, or from the oldest.
  void TakeAllBtnMoney(const Btn_Money& from, MoneyType type);
  void TakeAllBtnMoney(MoneyType type);
  // Collects up to `kinds` kinds, and returns how many there were.
  int RecycleAllBtnMoney(int kinds);
  // Spends one of the thief's uses on every pile of the first kind. False when nothing was taken.
  bool StealMoney();
  void RemoveMoney(const Btn_Money& pile);
  // In the order in which the kinds first appeared.
  const std::vector<Piles>& MoneyPool() const { return moneyPool_; }

  Btn_Garbage& MakeBtnGarbage(const IPeople& walker);
  // Picks up at most `pieces`, the oldest first, and returns how many there were.
  int RecycleAllBtnGarbage(int pieces);
  void RemoveGarbage(const Btn_Garbage& piece) { std::erase(garbages_, &piece); }
  int GetGarbagePointNum() const { return static_cast<int>(garbages_.size()); }

  // A puff of smoke over the middle of the node. Size 0 covers it.
  static void MakeSmog(const Node& node, int size = 0, Vec2 offset = {});
  // An amount that floats up from a world position.
  static void ShowAmount(int amount, Vec2 world);

 private:
  std::vector<Btn_Money*>& PilesOf(MoneyType type);

  std::vector<Piles> moneyPool_;
  std::vector<Btn_Garbage*> garbages_;
};

}  // namespace wuguan
