#pragma once

#include "persistence/values/DiscipleData.h"

namespace wuguan {

// The rules by which trainees become a disciple.
struct Recruiting {
  static int Trainees();
  static int TraineeCap();
  static int TraineesNeeded();
  static bool HasFreeSeat();
  // False, after a toast, when there are too few.
  static bool SpendTrainees();
  // A recruit without name or career. Rolls count from 1, and later ones favour the better grades.
  static DiscipleData RollRecruit(bool isMan, const Encoded& element, int roll);
  static std::string RandomName(bool isMan);
};

}  // namespace wuguan
