#pragma once

namespace wuguan {

// The terms on which facilities and manuals are sold: enough reputation, and copper or an advert.
struct CopperPrice {
  template <class Row>
  static CopperPrice Of(const Row& row) {
    return {row.GetCost(), row.GetUnlockHonor()};
  }

  bool Unlocked() const;
  bool Affordable() const;
  // The same, for a player who holds this much: for a look through many prices at once.
  bool UnlockedAt(int reputation) const { return reputation >= UnlockHonor; }
  bool AffordableWith(int copper) const { return copper >= Cost; }
  // Copper is short, but by so little that an advert may make up the rest.
  bool NeedAd() const;

  // Both tell the player what is lacking when they give false.
  bool CheckReputation() const;
  bool Pay() const;
  // The price of an advert purchase.
  static void TakeAllCopper();

  int Cost = 0;
  int UnlockHonor = 0;
};

}  // namespace wuguan
