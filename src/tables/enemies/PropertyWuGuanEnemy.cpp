/*
 * Gathers the five member columns in order; dropping blanks moves later members forward.
 */
#include "tables/enemies/PropertyWuGuanEnemy.h"

namespace wuguan {

std::vector<std::string> PropertyWuGuanEnemy::GetDizi() const {
  std::vector<std::string> members = {DiZiID1(), DiZiID2(), DiZiID3(), DiZiID4(), DiZiID5()};
  std::erase_if(members, IsBlank);
  return members;
}

}  // namespace wuguan
