// Puts disciples on the roster of the current run, with or without a screen.
#pragma once

#include <array>

#include "disciples/roster/DiscipleSystem.h"
#include "frame/ui/Tools.h"
#include "persistence/SaveSystem.h"

namespace wuguan {

struct TestDisciple {
  std::string name = "林小春";  // Names that read alike in both scripts suit every screen's sample.
  int level = 1;
  int realm = 0;
  int career = 1;
  int element = 1;
  bool isMan = true;
  std::array<int, 3> aptitudes = {3, 3, 2};
  // Takes the next place in the first formation.
  bool embattled = false;
};

// AddTestDisciple({.level = 10, .embattled = true})
inline Disciple& AddTestDisciple(const TestDisciple& wanted = {}) {
  const auto encode = [](int value) { return DataEncryptManager::StringEncoder(value); };
  DiscipleSystem& roster = DiscipleSystem::Instance();
  DiscipleData record =
      DiscipleData::Create(Tools::GetRandomID(true), encode(wanted.aptitudes[0]), encode(wanted.aptitudes[1]),
                           encode(wanted.aptitudes[2]), wanted.isMan, encode(wanted.element));
  record.Name = wanted.name;
  record.Level = wanted.level;
  record.JingjieLevel = encode(wanted.realm);
  record.CareerID = encode(wanted.career);
  Disciple& disciple = roster.AddDisciple(std::move(record));
  if (wanted.embattled) {
    std::vector<std::string> formation = SaveSystem().LoadDisciple().Embattles1;
    formation.push_back(disciple.ID());
    SaveSystem().SaveDiscipleEmbattle(1, formation);
  }
  return disciple;
}

}  // namespace wuguan
