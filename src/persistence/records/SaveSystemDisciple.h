// The record of the disciples, their formations, the trainees and the letters that wait.
#pragma once

#include <string>
#include <vector>

#include "persistence/store/SavedField.h"
#include "persistence/values/DiscipleData.h"
#include "persistence/values/LetterType.h"

namespace wuguan {

struct DiscipleSave {
  static constexpr const char* kFile = "Disciple";
  static constexpr std::size_t kMostLetters = 3;

  WUGUAN_FIELD(std::vector<DiscipleData>, DiscipleDatas);  // in roster order
  // Disciple ids by place; the empty text is an empty place.
  WUGUAN_FIELD_WITH_GAPS(std::vector<std::string>, Embattles1);
  WUGUAN_FIELD_WITH_GAPS(std::vector<std::string>, Embattles2);
  WUGUAN_FIELD_WITH_GAPS(std::vector<std::string>, Embattles3);
  WUGUAN_FIELD(int, EmbattleIndex, 1);  // the formation in use
  WUGUAN_FIELD(int, FristDiscipleNum);  // trainees waiting to be promoted
  WUGUAN_FIELD(int, SecondDiscipleNum);
  WUGUAN_FIELD(int, ThirdDiscipleNum);
  WUGUAN_FIELD(std::vector<LetterType>, Letters);

  // Formation 1, 2 or 3; null for any other number.
  std::vector<std::string>* Embattles(int index);
};

class SaveSystemDisciple {
 public:
  DiscipleSave GetDefaulDisciple() const { return {}; }
  DiscipleSave LoadDisciple() const;
  void SaveDiscipleData(const DiscipleSave& save) const;
  // Stores every live disciple. Before the roster has been built it leaves the file alone.
  void SaveDiscipleData() const;
  // Replaces the stored disciple with the same id, if there is one.
  void SaveDiscipleData(const DiscipleData& disciple) const;

  void SaveDiscipleEmbattle(int index, const std::vector<std::string>& embattles) const;
  void SaveDiscipleEmbattleIndex(int index) const;
  // Those behind the disciple move up one place, in every formation.
  void SaveDiscipleRemoveEmbattleDisciple(const std::string& id) const;
  // The formation in use, with empty places added up to the number that the reputation has opened.
  std::vector<std::string> DiscipleGetEmbattle() const;

  // False when the trainees have reached the limit of the reputation level.
  bool AddFirstDiscipleTransNum(int addNum) const;
  // Tiers count from 1.
  bool DiscipleTransEnough(int index, int num) const;
  // Spends `num` of a tier; false when it holds fewer. Spending trainees adds one to the second tier.
  bool DiscipleTrans(int index, int num) const;

  bool SaveDiscipleLetterHasEmptyPosition() const;
  // A letter from a random disciple, if there is one and there is room.
  void SaveDiscipleAddLetter() const;
  void SaveDiscipleRemoveLetter(const LetterType& letter) const;
};

}  // namespace wuguan
