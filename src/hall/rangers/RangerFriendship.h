// The ways to grow close to a ranger, and what comes of it: gifts, talks and stories. A refusal is told to
// the player and changes nothing.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "tables/core/PropertyType.h"

namespace wuguan {

class IRanger;
class PropertyGift;
class PropertyXiakeQuestion;

class RangerFriendship {
 public:
  static constexpr int kAnswers = 3;
  static constexpr int kStoryIngots = 100;

  explicit RangerFriendship(IRanger& ranger) : ranger_(ranger) {}

  // What this ranger likes to be given.
  std::vector<const PropertyGift*> Gifts() const;
  bool Give(const PropertyGift& gift) const;

  // The intimacy that each answer earns.
  static std::array<int, kAnswers> Gains(const PropertyXiakeQuestion& question);
  // Answers the pending question for one token. Answers count from 0.
  bool Answer(int answer) const;

  // Stories count from 1.
  int StoriesOpen() const;
  // The next intimacy level that opens one, or 0.
  int NextStoryLevel() const;
  bool Claimed(int story) const;
  // Grants the story's reward, once.
  std::optional<PropertyType> Claim(int story) const;

 private:
  IRanger& ranger_;
};

}  // namespace wuguan
