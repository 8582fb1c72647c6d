#include "combat/battle/Ept_PKSkipResult.h"

namespace wuguan {

void Ept_PKSkipResult::Init(const Round& round, const Fighter& disciple, const Fighter& firstEnemy) const {
  const int mine = round.BoutsWon(Side::Mine);
  const int theirs = round.BoutsWon(Side::Rivals);
  // Unlike the match, a tied round is shown as the opponents'.
  const bool won = mine > theirs;
  Text_Round.Format(disciple.Place);
  Text_Points.Format(mine, theirs);
  Ept_My.Init(disciple);
  Ept_Enemy.Init(firstEnemy);
  (won ? Ept_Enemy : Ept_My).SetGrey(true);
  ShowVerdict(Img_MyWinOrLose, won);
  ShowVerdict(Img_EnemyWinOrLose, !won);
}

}  // namespace wuguan
