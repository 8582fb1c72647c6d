// The roster: the one owner of the live disciples. A pointer to a disciple stays valid for the whole run,
// even after a dismissal; whatever must know whether it is still a member looks it up by its id.
#pragma once

#include <memory>

#include "disciples/roster/Disciple.h"
#include "persistence/seams/LiveRoster.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

class DiscipleSystem final : public ILiveRoster {
 public:
  // Only reads the save, so the roster may be asked for before there is a hall.
  DiscipleSystem();
  static DiscipleSystem& Instance();
  // Gives the saved disciples their red dots and resumes their travels, once.
  void EnterHall();

  std::vector<Disciple*> GetDisciples() override { return disciples_; }
  std::vector<DiscipleData> GetAllDiscipleDatas() override;
  // Null when no member has the id.
  static Disciple* GetDisciple(std::string_view id) { return Instance().FindDisciple(id); }
  // The first member who wears a piece with this id, whatever its stars; else null and an empty piece.
  static Disciple* GetDiscipleEquipment(std::string_view equipmentId, PropertyEquipmentType& piece);
  static EquipmentType GetEquipmentType(const PropertyEquipment& row);
  // The seats that the hall's reputation has opened.
  static int Seats();

  Disciple& AddDisciple(DiscipleData record);
  // Its equipment returns to the bag; its places in formations, its letters and its travel task go with it.
  void RemoveDisciple(Disciple& disciple) override;
  // Removes a member and pays for it in fragments. Nothing for anybody else.
  std::optional<PropertyType> Dismiss(Disciple& disciple);
  // What a disciple of the element leaves behind, when dismissed or turned away.
  static PropertyType PartingFragments(const PropertyWuXing& element);

 private:
  Disciple* FindDisciple(std::string_view id) override;
  const DiscipleData* FindDiscipleData(std::string_view id) override;
  void TakeUpDailyReset(const std::vector<DiscipleData>& records) override;
  void KeepTimesBehind(double now) override;
  Disciple& AddDiscipleBase(DiscipleData record);

  std::vector<std::unique_ptr<Disciple>> everyone_;
  std::vector<Disciple*> disciples_;
  std::vector<Disciple*> outsideHall_;
  Scope scope_;
};

}  // namespace wuguan
