// Shorthands for tests that set up or look into the saves.
#pragma once

#include <string>
#include <vector>

#include "frame/kit/DataEncryptManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/LiveRoster.h"

namespace wuguan {

inline constexpr double kDay = 24 * 60 * 60;

inline Encoded Stored(int number) { return DataEncryptManager::StringEncoder(number); }

// A named disciple of the first career and element, with the same aptitude in all three stats.
inline DiscipleData SampleDisciple(const std::string& id, int level = 1, int aptitude = 1) {
  auto disciple =
      DiscipleData::Create(id, Stored(aptitude), Stored(aptitude), Stored(aptitude), true, Stored(1));
  disciple.Name = "阿" + id;
  disciple.CareerID = Stored(1);
  disciple.Level = level;
  return disciple;
}

inline void StoreDisciples(std::vector<DiscipleData> disciples) {
  DiscipleSave save = SaveSystem().LoadDisciple();
  save.DiscipleDatas = std::move(disciples);
  SaveSystem().SaveDiscipleData(save);
}

// A roster that holds records and no live objects.
class RecordRoster : public ILiveRoster {
 public:
  explicit RecordRoster(std::vector<DiscipleData> disciples) : records(std::move(disciples)) {
    LiveRoster::Connect(*this, scope_.Life());
  }

  std::vector<DiscipleData> records;

 private:
  std::vector<Disciple*> GetDisciples() override { return {}; }
  Disciple* FindDisciple(std::string_view) override { return nullptr; }
  void RemoveDisciple(Disciple&) override {}
  const DiscipleData* FindDiscipleData(std::string_view id) override {
    const auto record = std::ranges::find(records, id, &DiscipleData::ID);
    return record == records.end() ? nullptr : &*record;
  }
  std::vector<DiscipleData> GetAllDiscipleDatas() override { return records; }
  void TakeUpDailyReset(const std::vector<DiscipleData>& stored) override { records = stored; }
  void KeepTimesBehind(double) override {}

  Scope scope_;
};

}  // namespace wuguan
