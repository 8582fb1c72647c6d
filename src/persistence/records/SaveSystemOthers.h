// The operations on the Others record.
#pragma once

#include <string>
#include <vector>

#include "persistence/records/OthersSave.h"

namespace wuguan {

class SaveSystemOthers {
 public:
  OthersSave GetDefaulOthers() const { return {}; }
  OthersSave LoadOthers() const;
  void SaveOthers(const OthersSave& save) const;

  void SaveLanguage(Language language) const;
  // True at the very first start only.
  bool SaveOtherFirstPlay() const;
  // True, and the tutorial is finished, when the step lies past the last one.
  bool SaveOthersGuide(int index, bool seeGuide) const;

  void SaveOthersLunvaleNiang(const std::string& firstTime, const std::string& secondTime) const;
  // Plots and vats count from 1; another number changes nothing.
  void SaveOthersFarmland(int index, const std::string& value) const;
  void SaveOthersFarmlandSeeAd(int value) const;
  // An empty `wineID` keeps the vat's wine.
  void SaveOthersMakeWine(int index, const std::string& value, const std::string& wineID) const;

  // There is no floor: the shop checks a counter before it sells.
  void SaveOthersBuyDeduct(LimitedToken token, BuyWay way) const;
  // The same for one token each, with the way as its number.
  void SaveOthersChivalricBuyTimeDeduct(int index) const;
  void SaveOthersQuestionDeduct(int index) const;
  void SaveOthersZhenyiRefreshDeduct(int index) const;
  void SaveOthersLetterRefreshDeduct(int index) const;
  void SaveOthersDailyChallengeDeduct(int index) const;

  void SaveOthersAttractGuestDeduct() const;
  void SaveOthersNormalEventDeduct() const;
  void SaveOtherNormalGuestAdd() const;
  void SaveOtherResetNormalGuest() const;
  void SaveOthersLinePeople(int num) const;
  void SaveOthersExercisePeople(int num) const;

  void SaveOtherRemoveZhenyiShop(const std::string& id) const;
  void SaveOtherRefreshZhenyiShop() const;
  // A new offer for the insight shop; nothing is written.
  std::vector<std::string> DrawZhenyiShop() const;

  // Records the ending that these letters reach. True when it is a new one.
  bool SaveOtherLetters(const std::vector<int>& letters, const std::string& discipleName) const;
};

}  // namespace wuguan
