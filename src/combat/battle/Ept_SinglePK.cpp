/*
 * Plays one decided bout on its card. Init clears the traces of an earlier bout and returns a
 * tween: Begin shows the buffs and perfect plays, the numbers grow, the loser is greyed and both
 * verdicts are stamped. The tween outlives the call to Init, so its callbacks carry their own copy
 * of the bout.
 */
#include "combat/battle/Ept_SinglePK.h"

#include <cmath>

#include "combat/battle/Ept_Buff.h"
#include "engine/system/Log.h"
#include "frame/kit/AudioManager.h"

namespace wuguan {

// Builds node names from the side, such as Img_MyWai and Img_MyWaiPerfectPlay, so the scene's
// names must follow this pattern. The rows must stand in the order of Stat, which indexes them.
Ept_SinglePK::Corner Ept_SinglePK::FindCorner(const std::string& side) const {
  const auto row = [&](const std::string& stat) {
    return StatRow{Find("Img_" + side + stat), Find("Text_" + side + stat),
                   Find("Img_" + side + stat + "PerfectPlay")};
  };
  return {&Find("Ept_" + side).Bind<FighterHead>(),
          Find("Img_" + side + "WinOrLose"),
          Find("Text_" + side + "Counter"),
          {row("Wai"), row("Nei"), row("Qing")}};
}

Tween Ept_SinglePK::Init(const Bout& bout, const Fighter& disciple, const Fighter& enemy) const {
  Img_Card.SetLook({});
  corners_.Mine.head->Init(disciple);
  corners_.Rivals.head->Init(enemy);
  for (const Side side : kSides) {
    const Corner& corner = corners_[side];
    // Both strips must be empty before Begin adds seals, since a side's buffs may land on either
    // strip.
    FactoryManager::RecycleAllChild(strips_[side]);
    corner.verdict.SetActive(false);
    corner.counter.SetActive(bout.Corners[side].Factor > 1);
    // A factor of 1.21 is shown as 21.
    corner.counter.Format(std::lround((bout.Corners[side].Factor - 1) * 100));
    for (const StatRow& row : corner.rows) row.perfect.SetActive(false);
  }
  ShowStats(bout, 0);

  const Side winner = bout.Winner();
  const auto grow = [this, bout](float share) { ShowStats(bout, share); };
  return Tween::Sequence(Life())
      .Append(Tween::To(Life(), kAnimTime, grow, [this, bout] { Begin(bout); }).SetEase(Ease::Linear))
      .AppendCallback([this, winner] { corners_[Other(winner)].head->SetGrey(true); })
      .Append(StampVerdict(corners_[winner].verdict, true))
      .Join(StampVerdict(corners_[Other(winner)].verdict, false))
      .AppendCallback([this] { Img_Card.SetLook({}); });
}

void Ept_SinglePK::Begin(const Bout& bout) const {
  AudioManager::Instance().PlayEffect("Music_XingXia");
  Img_Card.SetLook("selected");
  for (const Side side : kSides) {
    const Bout::Corner& corner = bout.Corners[side];
    for (const Stat stat : kStats) corners_[side].rows[stat].perfect.SetActive(corner.Perfect[stat]);
    Ept_Buff::AddAll(strips_, side, corner.Used);
    for (const PropertySkillType& buff : corner.Used) {
      Log::Info("{}第{}局：{}持续{}局", side == Side::Mine ? "" : "敌人：", Self().SiblingIndex() + 1,
                buff.Name, buff.Times);
    }
  }
}

void Ept_SinglePK::ShowStats(const Bout& bout, float share) const {
  for (const Stat stat : kStats) {
    const float total = bout.Corners.Mine.Stats[stat] + bout.Corners.Rivals.Stats[stat];
    for (const Side side : kSides) {
      const StatRow& row = corners_[side].rows[stat];
      const float value = bout.Corners[side].Stats[stat] * share;
      row.number.Format(std::lround(value));
      // Each bar takes its side's part of the total: 120 against 80 ends at 0.6 and 0.4 of the
      // parent's width, and stands at half of that when `share` is 0.5. When both values are 0 the
      // width is 0, which avoids a division by zero.
      row.bar.SetSize({total > 0 ? value / total * row.bar.Parent().Size().x : 0, row.bar.Size().y});
    }
  }
}

}  // namespace wuguan
