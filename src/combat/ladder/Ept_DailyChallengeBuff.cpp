/*
 * Fills a buff card with its picture and its text, and makes it pressable only if a handler is
 * given.
 */
#include "combat/ladder/Ept_DailyChallengeBuff.h"

#include "combat/ladder/DailyLadder.h"
#include "frame/kit/MyImage.h"

namespace wuguan {

void Ept_DailyChallengeBuff::Init(const PropertyQiecuoBuff& row, int level,
                                  std::function<void()> onTap) const {
  const auto [kind, value] = row.GetBuff();
  MyImage(Img_Buff).ChangeSprite(kind);
  // With a value of 5 and two held, this shows "10%"; a score buff shows the bare number.
  Text_Buff.Format(row.Description(),
                   std::to_string(level * value) + (kind == DailyLadder::kScoreBuff ? "" : "%"));
  // Must come before the move, which may leave onTap empty.
  Btn_Click.SetInteractable(onTap != nullptr);
  Btn_Click.OnClick(std::move(onTap));
  SetChosen(false);
}

}  // namespace wuguan
