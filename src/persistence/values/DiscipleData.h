// The saved state of one disciple, and the stats that follow from it and the tables alone. The daily ladder
// reads those stats at start-up, before there is a roster.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/kit/DataEncryptManager.h"
#include "persistence/store/SavedField.h"
#include "persistence/values/PropertyEquipmentType.h"
#include "persistence/values/Skill.h"
#include "persistence/values/ZhenyiLearn.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

class PropertyEquipmentPackage;

struct DiscipleData {
  static constexpr std::size_t kSlots = 3;
  template <class T>
  using Slots = std::array<T, kSlots>;

  WUGUAN_FIELD(std::string, ID);  // plain
  WUGUAN_FIELD(std::string, PropertyGuestId);
  WUGUAN_FIELD(int, Level, 1);
  WUGUAN_FIELD(Encoded, JingjieLevel);  // the realm; 0 for none
  WUGUAN_FIELD(Encoded, WaiPinZhiID);   // the aptitude's row
  WUGUAN_FIELD(Encoded, WaiZhenyi);     // gained by reading insight cards
  WUGUAN_FIELD(Encoded, NeiPinZhiID);
  WUGUAN_FIELD(Encoded, NeiZhenyi);
  WUGUAN_FIELD(Encoded, QingPinZhiID);
  WUGUAN_FIELD(Encoded, QingZhenyi);
  WUGUAN_FIELD(bool, IsMan);
  WUGUAN_FIELD(std::string, Name);
  WUGUAN_FIELD_OR_NULL(Encoded, Lucky);  // empty until the first daily refresh
  WUGUAN_FIELD_OR_NULL(std::string, LuckyTime);
  WUGUAN_FIELD(Encoded, XingID);  // the element's row
  WUGUAN_FIELD(Encoded, CareerID);
  WUGUAN_FIELD_OR_NULL(Encoded, YouLiID);          // the travel event under way or last drawn
  WUGUAN_FIELD(int, YouLiRemindTime);              // travels left today
  WUGUAN_FIELD(double, YouLiBackTime);             // 0 at home
  WUGUAN_FIELD_OR_NULL(std::string, YouLiTaskID);  // the travel task's TaskSearchID, in digits
  WUGUAN_FIELD(Slots<Skill>, Skills);
  WUGUAN_FIELD(std::vector<PropertyType>, Rewards);  // waiting at the end of the travel
  WUGUAN_FIELD(std::vector<ZhenyiLearn>, ZhenyiLearns);
  WUGUAN_FIELD(Slots<PropertyEquipmentType>, Equipments);  // by EquipmentType
  WUGUAN_FIELD(Slots<SkillRandom>, SkillRandoms);

  // A recruit who has yet to be given a name and a career.
  static DiscipleData Create(std::string id, Encoded waiPinZhiID, Encoded neiPinZhiID, Encoded qingPinZhiID,
                             bool isMan, Encoded xingID);

  // Gives back the day's travels and draws a new luck. Saves nothing.
  void DailyRefresh();

  // A level, realm or piece that names no row adds nothing; such an aptitude or career multiplies by one.
  int GetWai() const;
  int GetNei() const;
  int GetQing() const;
  int GetPower() const;

  // The best of the three aptitudes, and its text, such as 双甲.
  int GetPinZhi() const;
  std::string GetPinZhiString() const;
  // The suit that the three worn pieces form; null for none.
  const PropertyEquipmentPackage* GetSuit() const;
};

}  // namespace wuguan
