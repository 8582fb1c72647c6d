#pragma once

#include "combat/battle/FighterCard.h"
#include "persistence/values/DiscipleData.h"

namespace wuguan {

// A disciple's card in the formation editor's list.
class Ept_SinglePkPeople : public FighterCard {
 public:
  using FighterCard::FighterCard;

  // `isOn` marks a member of the formation shown.
  void Init(const DiscipleData& disciple, bool isOn, std::function<void()> onTap) {
    shownId_ = disciple.ID;
    Show(Fighter(disciple));
    Text_Level.Format(disciple.Level);
    Img_On.SetActive(isOn);
    Button(Self()).OnClick(std::move(onTap));
  }

  // The id of the disciple that the card showed last; empty before the first Init.
  const std::string& ShownId() const { return shownId_; }

 private:
  std::string shownId_;
  MyText Text_Level = Find("Text_Level");
  Node Img_On = Find("Img_On");
};

}  // namespace wuguan
