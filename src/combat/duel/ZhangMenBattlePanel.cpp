/*
 * The duel is decided in full on opening; everything after that is playback of its recorded
 * exchanges. PlayRound animates one exchange and on completion calls itself for the next, until
 * none is left and Final shows the verdict and closes the panel. Skipping jumps straight to Final.
 * All of this shares anim_, which is killed before it is replaced, and win_, which OnClose
 * reports.
 */
#include "combat/duel/ZhangMenBattlePanel.h"

#include "combat/battle/MyHall.h"
#include "combat/battle/PKFinalInbetweeningPanel.h"
#include "combat/battle/PKPanelData.h"
#include "frame/kit/AudioManager.h"
#include "frame/ui/PanelDock.h"
#include "tables/enemies/PropertyWuGuanEnemy.h"

namespace wuguan {
namespace {

constexpr ByStat<const char*> kBlows = {"punch", "palm", "kick"};
// Seconds from the start of a round to the hit. It may not be shorter than Ring::kWindUpSeconds,
// which is subtracted from it to time the strike.
constexpr float kLandsAfter = 0.5f;
constexpr float kDrainSeconds = 1;
constexpr float kShakeStrength = 50;
constexpr float kShakeSeconds = 0.5f;
constexpr float kVerdictScale = 1.5f;
constexpr float kVerdictSeconds = 0.2f;

}  // namespace

REGISTER_SCREEN(ZhangMenBattlePanel);

// Builds a side's widgets from node names: "My" finds Ept_MyHall, Sld_MyHP and so on, so the
// layout must name both sides alike.
ZhangMenBattlePanel::Corner ZhangMenBattlePanel::FindCorner(const std::string& side) const {
  return {&Find("Ept_" + side + "Hall").Bind<HallBanner>(),
          Find("Img_" + side),
          Find("Sld_" + side + "HP"),
          Find("Sld_" + side + "HPSlow"),
          Find("Text_" + side + "HP"),
          Find("Text_" + side + "Blow"),
          Find("Img_" + side + "PerfectPlay"),
          Find("Img_" + side + "WinOrLose")};
}

void ZhangMenBattlePanel::ButtonAddListener() {
  OnClick("Btn_Close", [this] { CloseSelf(); });
  OnClick("Btn_GiveUp", [this] { CloseSelf(); });
  OnClick("Btn_Skip", [this] { Skip(); });
}

void ZhangMenBattlePanel::OnOpen() {
  AudioManager::Instance().PlayBGM(false);
  outcome_ = {Data().WinDo, Data().LostDo};
  // Stays false until Final, so closing early reports a loss even when the decided duel is a win.
  win_ = false;
  const PropertyWuGuanEnemy* hall = Data().WuGuanEnemy;
  const BySide teams{MyHall::Team(), hall ? FightersOf(TeamOf(*hall)) : Fighters()};
  duel_ = Duel::Decide(teams);

  corners_.Mine.banner->ShowMine(teams.Mine);
  corners_.Rivals.banner->ShowRivals(teams.Rivals, hall);
  ring_.Enter(Side::Mine, "Speaker_1");
  if (hall) {
    const std::string master = std::to_string(hall->GetCharacterID());
    corners_.Rivals.portrait.SetSprite("BS_" + master);
    ring_.Enter(Side::Rivals, "Speaker_" + master);
  }
  for (const Side side : kSides) {
    corners_[side].hp.SetValue(1);
    ShowHP(side, duel_.TotalHP[side]);
  }
  PlayRound(0);
}

// The playback is stopped first, so that no round goes on behind a closed panel. The outcome is
// reported before the result panel opens.
void ZhangMenBattlePanel::OnClose() {
  anim_.Kill();
  AudioManager::Instance().PlayBGM(true);
  outcome_.Report(win_);
  PanelDock::OpenPanel<PKFinalInbetweeningPanel>({.Win = win_});
}

void ZhangMenBattlePanel::PlayRound(std::size_t index) {
  if (index == duel_.Exchanges.size()) return Final();
  const Duel::Exchange& exchange = duel_.Exchanges[index];
  // The first round drains from full HP, later ones from what the exchange before left.
  const BySide<int> before = index > 0 ? duel_.Exchanges[index - 1].HP : duel_.TotalHP;
  AudioManager::Instance().PlayEffect("Music_XingXia");
  Text_Round.Format(index + 1);

  anim_.Kill();
  anim_ = Tween::Sequence(Life());
  // Captures a copy of the exchange, as the callback runs after this method has returned.
  anim_.Insert(kLandsAfter, Tween::Delay(Life(), 0, [this, exchange] { Land(exchange); }));
  for (const Side side : kSides) {
    const Duel::Blow& blow = exchange.Blows[side];
    corners_[side].perfect.SetActive(blow.Perfect);
    corners_[side].blowText.Text(std::to_string(blow.Damage), blow.With);
    const auto strike = [this, side, stat = blow.With] { ring_.Strike(side, kBlows[stat]); };
    const auto drain = [this, side](int hp) { ShowHP(side, hp); };
    // The strike starts early by its wind-up, so the hit falls at 0.5 seconds, together with Land
    // and the start of the drain. The drain then takes one second.
    anim_.Insert(0, Tween::Delay(Life(), kLandsAfter - Ring::kWindUpSeconds, strike))
        .Insert(kLandsAfter, Tween::Count(Life(), before[side], exchange.HP[side], kDrainSeconds, drain));
  }
  anim_.OnComplete([this, index] { PlayRound(index + 1); });
}

// Drops the front bar at once to the HP after the exchange, while the slow bar and the number
// follow through ShowHP.
void ZhangMenBattlePanel::Land(const Duel::Exchange& exchange) const {
  for (const Side side : kSides) {
    corners_[side].hp.SetShare(exchange.HP[side], duel_.TotalHP[side]);
    corners_[side].portrait.Shake(kShakeStrength, kShakeSeconds);
    ring_.Land(side, exchange.Blows[side].Damage, false);
  }
}

void ZhangMenBattlePanel::ShowHP(Side side, int hp) const {
  corners_[side].hpText.Format(hp);
  corners_[side].slowHP.SetShare(hp, duel_.TotalHP[side]);
}

void ZhangMenBattlePanel::Skip() {
  if (MyHall::MaySkip()) Final();
}

// Reached after the last round or by a skip from the middle of one. The skip button is hidden, so
// the verdict cannot be started again from it.
void ZhangMenBattlePanel::Final() {
  win_ = duel_.Win();
  const Side winner = win_ ? Side::Mine : Side::Rivals;
  Btn_Skip.SetActive(false);
  Btn_GiveUp.SetActive(false);
  Btn_Close.SetActive(true);
  ring_.Finish(winner);

  anim_.Kill();
  anim_ = Tween::Sequence(Life());
  for (const Side side : kSides) {
    const Corner& corner = corners_[side];
    // After a skip the bars may still show an earlier round, so both are set to the last
    // exchange's HP; the front bar copies the slow one's value.
    ShowHP(side, duel_.Exchanges.back().HP[side]);
    corner.hp.SetValue(corner.slowHP.Value());
    corner.portrait.SetGrey(side != winner);
    ShowVerdict(corner.verdict, side == winner);
    anim_.Join(corner.verdict.ScaleTo(kVerdictScale, kVerdictSeconds));
  }
  anim_.OnComplete([this] { CloseSelf(); });
}

}  // namespace wuguan
