/*
 * Holds multiple-choice questions grouped by ranger, so that one can be picked from those of a
 * given ranger.
 */
#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// The questions that rangers ask, with the intimacy that each answer earns.
class PropertyXiakeQuestion : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, XiaKeID);
  WUGUAN_COLUMN(Text, Question);
  WUGUAN_COLUMN(Text, ChoiceA);
  WUGUAN_COLUMN(Text, ChoiceB);
  WUGUAN_COLUMN(Text, ChoiceC);
  WUGUAN_COLUMN(Int, RightChoice);
  // Each choice has its own gain, separate from RightChoice, so an answer other than the right one
  // can earn intimacy too.
  WUGUAN_COLUMN(Int, ChoiceAAdd);
  WUGUAN_COLUMN(Int, ChoiceBAdd);
  WUGUAN_COLUMN(Int, ChoiceCAdd);
  WUGUAN_COLUMNS_END;
};

class PropertyXiakeQuestionManager
    : public GroupedTable<PropertyXiakeQuestion, &PropertyXiakeQuestion::XiaKeID> {
  WUGUAN_TABLE(PropertyXiakeQuestionManager, PropertyXiakeQuestion, "xiake_question");

  RowList<PropertyXiakeQuestion> GetXiakeType(std::string_view id) const { return Group(id); }
};

}  // namespace wuguan
