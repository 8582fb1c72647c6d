#pragma once

#include "tables/Table.h"

namespace wuguan {

// The pages of the disciples' letters. A letter is a tree: each answer leads to another page, and a page
// without answers is an ending.
class PropertyLetter : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);           // The row position plus 1.
  WUGUAN_COLUMN(Int, Group);        // The letter.
  WUGUAN_COLUMN(Int, SequenceTag);  // 1 on its first page.
  WUGUAN_COLUMN(Int, ChoiceANextID);
  WUGUAN_COLUMN(Int, ChoiceBNextID);
  WUGUAN_COLUMN(Text, Ending);
  WUGUAN_COLUMN(Text, Content);
  WUGUAN_COLUMN(Text, ChoiceA);
  WUGUAN_COLUMN(Text, ChoiceB);
  WUGUAN_COLUMNS_END;

  // An answer of white space alone is no answer.
  bool HasChoiceA() const;
  bool HasChoiceB() const;
};

class PropertyCareerLetterManager;

// Every way through one letter, as the page ids from its first page to an ending.
struct LetterPaths {
  std::string Group;
  std::vector<std::vector<int>> Paths;
};

class PropertyLetterManager : public Table<PropertyLetter> {
  WUGUAN_TABLE(PropertyLetterManager, PropertyLetter, "letter");

  // The first page of the letter with this stored group.
  const PropertyLetter* GetLetter(std::string_view id) const;
  // The page at a row position, which is its id minus 1.
  const PropertyLetter* GetLetter(int num) const { return At(num); }
  // The book of endings: the open letters, by the id of their career rows.
  std::vector<LetterPaths> GetAllLetter() const;
  std::vector<LetterPaths> GetAllLetter(const PropertyCareerLetterManager& careers) const;

 private:
  void Derive() override;
  void MapFields(AssetFields& fields) override;
  std::vector<int> GetChildLetter(int position) const;
  void CollectPaths(int position, std::vector<int> trail, std::vector<std::vector<int>>& paths) const;

  std::vector<LetterPaths> letters_;
  RowGroups groupSearch_;
};

}  // namespace wuguan
