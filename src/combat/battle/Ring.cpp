/*
 * Plays the clips and movements of two fighting figures, each with its own corner of nodes. Strike
 * and Land are separate halves of one blow: Strike does not call Land, so the caller has to time
 * it, kWindUpSeconds later.
 */
#include "combat/battle/Ring.h"

#include "combat/battle/Ept_Hurt.h"

namespace wuguan {
namespace {

// Clips are drawn at a pace for training; a fight is brisker.
constexpr float kPace = 1.75f;
constexpr float kLunge = 85;

}  // namespace

Ring::Corner Ring::FindCorner(const std::string& side) const {
  // The side is part of the node names: "My" finds Fig_My, Fig_MySpark, Text_MyShout and
  // Ept_MyHurt. The corner's home is then read from where the body stands at this moment.
  return {Find("Fig_" + side), Find("Fig_" + side + "Spark"), Find("Text_" + side + "Shout"),
          Find("Ept_" + side + "Hurt")};
}

void Ring::Enter(Side side, std::string_view figure, std::string_view shout) const {
  const Corner& corner = corners_[side];
  corner.body.SetActive(true);
  corner.body.SetFigure(figure);
  corner.body.SetSpeed(kPace);
  corner.body.Play("idle", true);
  corner.shout.SetText(shout);
}

void Ring::Strike(Side attacker, std::string_view clip) const {
  const Corner& corner = corners_[attacker];
  corner.body.Play(clip, false);
  corner.body.Queue("idle", true);
  // Measured from home and not from the current position, so blows that overlap cannot make a
  // figure drift. Mine lunges towards higher x, the rivals towards lower.
  const float reach = corner.home + (attacker == Side::Mine ? kLunge : -kLunge);
  Tween::Sequence(Life())
      .Append(corner.body.MoveXTo(reach, kWindUpSeconds).SetEase(Ease::InQuad))
      .Append(corner.body.MoveXTo(corner.home, kWindUpSeconds));
}

void Ring::Land(Side attacker, int damage, bool reels) const {
  const Corner& victim = corners_[Other(attacker)];
  victim.spark.Play("start", false);
  if (reels) {
    victim.body.Play("hurt", false);
    victim.body.Queue("idle", true);
  }
  FactoryManager::GetTemplateScriptSync<Ept_Hurt>(corners_[attacker].damageDealt)
      .Init(damage, attacker == Side::Rivals);
}

void Ring::Finish(Side winner) const {
  // The winner drops back to normal speed for its cheer, while the loser falls at the fight's
  // pace.
  corners_[winner].body.SetSpeed(1);
  corners_[winner].body.Play("cheer", true);
  corners_[Other(winner)].body.Play("fall", false);
}

}  // namespace wuguan
