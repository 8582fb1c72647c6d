#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// Which letters the disciples of each career send.
class PropertyCareerLetter : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);        // Orders the book of endings.
  WUGUAN_COLUMN(Int, CareerID);  // Or kEveryCareer.
  WUGUAN_COLUMN(Int, LetterGroup);
  WUGUAN_COLUMN(Int, Percent);
  WUGUAN_COLUMN(Int, Open);  // 0 keeps the letter out of the book.
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(Int, BonusCount);
  WUGUAN_COLUMN(Text, Tittle);
  WUGUAN_COLUMNS_END;

  static constexpr int kEveryCareer = 0;
};

class PropertyCareerLetterManager
    : public GroupedTable<PropertyCareerLetter, &PropertyCareerLetter::CareerID> {
  WUGUAN_TABLE(PropertyCareerLetterManager, PropertyCareerLetter, "career_letter");

  // The letters of the career with this stored id, followed by those of every career.
  RowList<PropertyCareerLetter> GetPropertyCareenLetter(std::string_view id) const;
  // The row of the letter with this stored group.
  const PropertyCareerLetter* GetCareenLetterGroup(std::string_view id) const;

 private:
  void Derive() override;
  void MapFields(AssetFields& fields) override;

  RowIndex groupSearch_;
};

}  // namespace wuguan
