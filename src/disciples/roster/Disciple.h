// One live disciple: its record and every operation on it. Each change is saved at once. The operations take
// no price and check no cap, which is their callers' business; a slot that does not exist is left alone.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/values/DiscipleData.h"
#include "tables/insight/PropertyZhenYi.h"

namespace wuguan {

class PropertyYouLiWorldRelation;
class PropertyDiZiKongfuJingJie;
class PropertyDiziCareer;
class PropertySkillType;
class PropertyWine;
class PropertyWuXing;

class Disciple {
 public:
  using DiscipleData = wuguan::DiscipleData;
  // Home with an outcome to collect, home with no travel left today, or away.
  enum class YouLiState { Waiting, WaitNoTime, YouLi };
  static constexpr int kTopRealm = 10;

  // Levels that are out of range are brought into it. A disciple that is not `inScene` never travels.
  Disciple(DiscipleData record, bool inScene);
  void DoAfterInGame(bool inScene);
  // Takes the day's travels and luck from a record that the daily reset has stored.
  void TakeUpDailyReset(const DiscipleData& stored);
  // Brings back the travel, the readings and the luck that a wrong clock left ahead, and saves if any was.
  void KeepTimesBehind(double now);

  const DiscipleData& GetData() const { return discipleData_; }
  const std::string& ID() const { return discipleData_.ID; }
  const std::string& Name() const { return discipleData_.Name; }
  int Level() const { return discipleData_.Level; }
  // 0 before the first realm.
  int Realm() const;
  YouLiState YLState() const { return yLState_; }

  int GetWai() const { return discipleData_.GetWai(); }
  int GetNei() const { return discipleData_.GetNei(); }
  int GetQing() const { return discipleData_.GetQing(); }
  int GetPower() const { return discipleData_.GetPower(); }
  // The aptitude's growth, without the career's.
  float GetWaiGrowth() const;
  float GetNeiGrowth() const;
  float GetQingGrowth() const;
  // The strongest stat: 0 Wai, 1 Nei, 2 Qing. A tie goes to the earlier one.
  int GetMostPinZhi() const;

  struct Stats {
    int Wai = 0, Nei = 0, Qing = 0;
    int FormationPower = 0;  // 0 for a disciple outside the formation in use
  };
  Stats GetProperty() const;
  // Toasts what has changed since `before`.
  void DetectProperty(const Stats& before) const;

  float GetLucky() const;
  // The chance of a perfect play, where 1 is certain. The two forms follow different curves.
  float GetPerfectPlay() const;
  float GetPerfectPlay(int luckyAddition) const;
  // Draws the luck of a prayer with the wine, and returns it.
  float LuckRefresh(const PropertyWine& wine);
  float GetLuckyEffect() const;

  // Null when the record names no such row.
  const PropertyDiziCareer* GetCareer() const;
  const PropertyWuXing* GetWuXing() const;
  const PropertyDiZiKongfuJingJie* GetJingJie() const;
  std::string GetWuxingStr() const;
  int GetPinZhi() const { return discipleData_.GetPinZhi(); }
  std::string GetPinZhiString() const { return discipleData_.GetPinZhiString(); }

  // The names of its portrait, figure, head, aptitude tag, realm frame and element seal.
  std::string GetLiHui() const { return "DiZiLiHui_" + LookOf(discipleData_); }
  std::string GetSpine() const { return "Career_" + LookOf(discipleData_); }
  std::string GetHeadPortrait() const { return "HP_" + LookOf(discipleData_); }
  std::string GetPinZhiSprite() const;
  std::string GetJingJieSprite() const;
  std::string GetXingSprite() const;
  // The career and sex as the names of pictures end in them, such as "2_1".
  static std::string LookOf(const DiscipleData& record);

  // The slots that hold a piece.
  std::map<EquipmentType, PropertyEquipmentType> GetEquipment() const;
  // Empty for an empty slot, and for ShenQi.
  PropertyEquipmentType GetEquipment(EquipmentType kind) const;
  // Takes the piece from the bag, and puts the one that was worn there.
  void AddEquipment(EquipmentType kind, PropertyEquipmentType piece);
  void RemoveEquipment(EquipmentType kind, bool tip);
  void RemoveAllEquipment();
  // Null, and empty, without a suit.
  const PropertyEquipmentPackage* GetSuit() const { return discipleData_.GetSuit(); }
  std::string SuitID() const;

  // Three rows in slot order, null for an empty slot.
  std::vector<const PropertySkill*> GetSkills() const;
  void AddSkill(int index, std::string skillId);
  void ForgetSkill(int index);
  void UpdateSkill(int index);
  void AddSkillRandom(int index, std::vector<std::string> candidates, std::string position);

  // Of the battle in progress; never saved.
  std::vector<std::shared_ptr<PropertySkillType>> Buffs;
  void AddBuff(const std::vector<std::shared_ptr<PropertySkillType>>& buffs);

  bool AllZhenyiFinal() const;
  std::optional<ZhenyiLearn> GetZhenyiLearning() const;
  // The reading starts when the last one in the queue ends.
  void AddZhenyiLearn(const std::string& zhenyiId);
  // False when the queue holds no such entry.
  bool RemoveZhenyiLearn(ZhenyiLearn entry);
  // Replaces the whole queue, for when readings are sped up.
  void SetZhenyiLearns(std::vector<ZhenyiLearn> queue);
  void AddPower(PropertyZhenYi::ZhenYiEffect effect, int value);

  void UpdateLevel();
  // True when the top realm has been reached.
  bool UpdateJingJie();

  // Travelling. False from StartYouLi when no travel is left today, and from HasYouLiFinal while still away.
  // ResumeYouLi picks the travel up when the disciple comes into the hall; one who was already home when the
  // game closed is shown home again, and that homecoming is not counted twice.
  void ResumeYouLi();
  bool StartYouLi();
  bool HasYouLiFinal();
  // Calls a disciple home who is away; does nothing to any other.
  void YouLiFinalImmediately();
  void SetYouLiTask(std::string taskId);
  // The travel that is under way or waits to be collected, if any.
  const PropertyYouLiWorldRelation* GetYouLiProperty() const;

 private:
  // A change to one of the two states at home is a homecoming, and is counted unless it is only shown again.
  void SetYLState(YouLiState state, bool counted = true);
  void Save() const;
  void RemoveBase(EquipmentType kind);

  DiscipleData discipleData_;
  YouLiState yLState_ = YouLiState::Waiting;
};

}  // namespace wuguan
