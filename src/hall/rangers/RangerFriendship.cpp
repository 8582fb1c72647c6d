/*
 * Spends what the player owns to bring a ranger closer, and pays out the rewards of stories.
 * Giving and answering first take their price and add experience only once that has succeeded. The
 * ranger's level in turn decides how many stories are open, and so which rewards can be claimed.
 * The class holds nothing but a reference to the ranger, so callers can make one for a single
 * call.
 */
#include "hall/rangers/RangerFriendship.h"

#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "hall/rangers/IRanger.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/rangers/PropertyGift.h"
#include "tables/rangers/PropertyIntamacy.h"
#include "tables/rangers/PropertyXiakeGift.h"
#include "tables/rangers/PropertyXiakeQuestion.h"

namespace wuguan {

std::vector<const PropertyGift*> RangerFriendship::Gifts() const {
  std::vector<const PropertyGift*> gifts;
  for (const PropertyXiakeGift* liked : PropertyXiakeGiftManager::Load().GetXiakeType(ranger_.Data().ID)) {
    // A liked entry whose gift is not in the gift table is left out, so the list can be shorter
    // than the ranger's entries.
    if (const PropertyGift* gift = PropertyGiftManager::Load().Find(liked->GiftID())) gifts.push_back(gift);
  }
  return gifts;
}

bool RangerFriendship::Give(const PropertyGift& gift) const {
  if (!DataManager().DeductProperty(gift.ID(), 1)) {
    GameToolsSystem::Tip(ExcelTextType::LackGift);
    return false;
  }
  TaskCounter::Refresh(TaskType::RangerGift);
  ranger_.AddExp(gift.GetGetExp());
  return true;
}

std::array<int, RangerFriendship::kAnswers> RangerFriendship::Gains(const PropertyXiakeQuestion& question) {
  return {question.GetChoiceAAdd(), question.GetChoiceBAdd(), question.GetChoiceCAdd()};
}

bool RangerFriendship::Answer(int answer) const {
  const PropertyXiakeQuestion* question = ranger_.GetXiakeQuestion();
  if (!question) return false;
  // Read before the token is taken: at() throws for an answer outside 0 to 2, and nothing has been
  // spent by then.
  const int gain = Gains(*question).at(answer);
  if (!DataManager().DeductProperty(PropertyPropertyType::TanXinTie, 1)) {
    GameToolsSystem::Tip(PropertyPropertyType::TanXinTie);
    return false;
  }
  ranger_.AddExp(gain);
  ranger_.SetQuestionNull();
  return true;
}

int RangerFriendship::StoriesOpen() const {
  return PropertyIntamacyManager::Load().GetStoryLevel(ranger_.GetLevel()).StoryLevel;
}

int RangerFriendship::NextStoryLevel() const {
  return PropertyIntamacyManager::Load().GetStoryLevel(ranger_.GetLevel()).NextLevel;
}

bool RangerFriendship::Claimed(int story) const {
  return std::ranges::count(ranger_.Data().StoryIngotGet, story) > 0;
}

std::optional<PropertyType> RangerFriendship::Claim(int story) const {
  // With two stories open, 1 and 2 pass, while 0 and 3 get the notice. A story claimed before
  // returns empty without one.
  if (story < 1 || story > StoriesOpen()) {
    GameToolsSystem::Tip(ExcelTextType::NoStoryLock);
    return std::nullopt;
  }
  if (Claimed(story)) return std::nullopt;
  const PropertyType reward(PropertyPropertyType::YuanBao, kStoryIngots);
  DataManager().AddProperty(reward);
  ranger_.GetIngot(story);
  return reward;
}

}  // namespace wuguan
