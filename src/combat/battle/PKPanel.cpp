/*
 * Decides the whole battle when the screen opens and then only plays back the finished report.
 * StartQuence queues one round as a tween, and RoundDone counts down to the next round or ends the
 * match. The countdown clicks the same button that the player can press, and ended_ decides what
 * that click does. Skip goes straight to the end of the same report, so it cannot change the
 * result. The callbacks are held from opening and reported on closing.
 */
#include "combat/battle/PKPanel.h"

#include "combat/battle/Ept_Buff.h"
#include "combat/battle/Ept_PKSkipResult.h"
#include "combat/battle/Ept_SinglePK.h"
#include "combat/battle/MyHall.h"
#include "combat/battle/PKFinalInbetweeningPanel.h"
#include "combat/ladder/DailyLadder.h"
#include "frame/kit/AudioManager.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {
namespace {

constexpr int kCountDownSeconds = 3;
constexpr float kScrollSeconds = 0.3f;
constexpr float kRollSeconds = 0.5f;
constexpr float kScorePopScale = 1.6f;

}  // namespace

REGISTER_SCREEN(PKPanel);

void PKPanel::OnInit() {
  PopPanel = false;
  RecycleList = {Ept_Bouts.Content(), Ept_SkipResults.Content(), strips_.Mine, strips_.Rivals};
}

void PKPanel::ButtonAddListener() {
  OnClick("Btn_GiveUp", [this] { CloseSelf(); });
  OnClick("Btn_Skip", [this] { Skip(); });
  OnClick("Btn_NextRound", [this] { ended_ ? CloseSelf() : StartQuence(); });
  // Whoever reads the results keeps the screen open.
  Ept_SkipResults.OnDrag([this](const Touch&) { StopCountDown(); }, {});
}

void PKPanel::OnOpen() {
  AudioManager::Instance().PlayBGM(false);
  outcome_ = {Data().WinDo, Data().LostDo};
  const Handicap handicap = Data().DailyChallenge ? DailyLadder::GetHandicap() : Handicap();
  report_ = TeamBattle::Decide(MyHall::Team(), FightersOf(Data().EnemyTeam), handicap);
  index_ = 0;
  ended_ = false;
  banners_.Mine->ShowMine(report_.Teams.Mine);
  banners_.Rivals->ShowRivals(report_.Teams.Rivals, Data().WuGuanEnemy, Data().RivalName, Data().RivalHead);
  for (const MyText& number : {Text_Round, Text_LastRound}) number.Format(1);
  // StartQuence reads its round with at(), which would throw on a report without rounds.
  report_.Rounds.empty() ? TheMatchBattleEnd() : StartQuence();
}

void PKPanel::OnClose() {
  // Both tweens call back into this panel, so they are stopped before the outcome is reported.
  sequence_.Kill();
  countDown_.Kill();
  AudioManager::Instance().PlayBGM(true);
  // Left open, the title would reappear from under whatever the callback shows.
  if (auto* title = PanelDock::GetOpenPanel<PKFinalInbetweeningPanel>()) title->CloseSelf();
  // While ended_ is false this reports a loss, even if the report already holds a win that was not
  // yet played out.
  outcome_.Report(ended_ && report_.Win());
}

void PKPanel::StartQuence() {
  countDown_.Kill();
  sequence_.Kill();
  Btn_NextRound.SetActive(false);
  FactoryManager::RecycleAllChild(Ept_Bouts.Content());
  Ept_Bouts.SetOffset(0);

  // The increment comes before CurrentRound(), which reads index_ - 1. In the first round Mine[0]
  // fights, index_ becomes 1 and Rounds[0] is played; from here on index_ is the round's number
  // counted from 1.
  const Fighter& disciple = report_.Teams.Mine.at(index_++);
  const Round& round = CurrentRound();
  ShowScore(round.ScoreAtStart);
  // The first round has no earlier number to roll away from.
  if (index_ > 1) RollRoundNumber();
  sequence_ = Tween::Sequence(Life());
  // Every bout's card is created now, but BeginBout waits for its turn in the sequence. The card
  // and the arena then animate together, and the score changes after both. Bout i is always
  // against Rivals[i], so each round meets the rivals from the first one on.
  for (int i = 0; i < std::ssize(round.Bouts); ++i) {
    const Bout& bout = round.Bouts[i];
    const auto& element = FactoryManager::GetTemplateScriptSync<Ept_SinglePK>(Ept_Bouts.Content());
    sequence_.AppendCallback([this, i] { BeginBout(i); })
        .Append(element.Init(bout, disciple, report_.Teams.Rivals[i]))
        .Join(arena_.Fight(bout, Ept_SinglePK::kAnimTime))
        .AppendCallback([this, score = bout.ScoreAfter] { ShowScore(score); });
  }
  sequence_.OnComplete([this] { RoundDone(); });
}

void PKPanel::BeginBout(int index) {
  const Round& round = CurrentRound();
  arena_.LineUp(report_.Teams, {index_, index + 1}, round.Bouts[index]);
  FactoryManager::RecycleAllChild({strips_.Mine, strips_.Rivals});
  // The first bout shows the round's steals and has no earlier card to scroll to; index - 1 would
  // be -1 below.
  if (index == 0) {
    for (const Side side : kSides) Ept_Buff::AddAll(strips_, side, round.Steals[side]);
    return;
  }
  // The bout before stays in view above the one being fought.
  const Node list = Ept_Bouts.Content();
  const float from = Ept_Bouts.Offset();
  // The distance from the first card down to the previous one, capped at the end of the list. With
  // cards 100 apart, index 3 gives 0 - (-200) = 200, or the range if that is smaller.
  const float to =
      std::min(list.Child(0).Position().y - list.Child(index - 1).Position().y, Ept_Bouts.Range());
  Tween::To(Life(), kScrollSeconds,
            [this, from, to](float share) { Ept_Bouts.SetOffset(Lerp(from, to, share)); });
}

void PKPanel::RoundDone() {
  // index_ already counts the round just played, so after the third of three rounds it equals the
  // size.
  index_ == std::ssize(report_.Rounds) ? TheMatchBattleEnd() : CountDown(kNextRoundIn);
}

void PKPanel::RollRoundNumber() {
  Text_LastRound.Format(index_ - 1);
  Text_Round.Format(index_);
  // The pair of numbers starts one label's height off and slides back to 0, which moves the old
  // number out and the new one in.
  Trans_Rounds.SetY(Text_Round.Size().y);
  Trans_Rounds.MoveYTo(0, kRollSeconds);
}

void PKPanel::ShowScore(BySide<int> score) const {
  for (const Side side : kSides) {
    const MyText& label = scores_[side];
    // An unchanged score is left alone, so only a side whose number changes pops.
    if (label.GetText() == std::to_string(score[side])) continue;
    label.Format(score[side]);
    label.SetScale(kScorePopScale);
    label.ScaleTo(1, kScrollSeconds);
  }
}

void PKPanel::TheMatchBattleEnd() {
  // From here on the button closes the screen, Skip does nothing and OnClose reports the real
  // result.
  ended_ = true;
  const Side winner = report_.Win() ? Side::Mine : Side::Rivals;
  ShowScore(report_.Score);
  Btn_Skip.SetActive(false);
  Btn_GiveUp.SetActive(false);
  for (const Side side : kSides) StampVerdict(verdicts_[side], side == winner);
  banners_[Other(winner)]->SetGrey(true);
  PanelDock::OpenPanel<PKFinalInbetweeningPanel>({.Win = report_.Win()});
  CountDown(kLeaveIn);
}

void PKPanel::Skip() {
  // ended_ is tested first, so that a late press does not bring up the reputation tip.
  if (ended_ || !MyHall::MaySkip()) return;
  // Otherwise the round's remaining callbacks would go on working with cards that are recycled
  // below. A countdown between rounds is replaced by the one that TheMatchBattleEnd starts.
  sequence_.Kill();
  index_ = static_cast<int>(report_.Rounds.size());
  FactoryManager::RecycleAllChild(RecycleList);
  Ept_RoundMask.SetActive(false);
  Ept_Bouts.SetActive(false);
  Ept_SkipResults.SetActive(true);
  for (int i = 0; i < index_; ++i) {
    FactoryManager::GetTemplateScriptSync<Ept_PKSkipResult>(Ept_SkipResults.Content())
        .Init(report_.Rounds[i], report_.Teams.Mine[i], report_.Teams.Rivals.front());
  }
  // These numbers count from 1, as in BeginBout: the disciple of the last round and the last
  // rival.
  arena_.LineUp(report_.Teams, {index_, static_cast<int>(report_.Teams.Rivals.size())}, {});
  arena_.Finish(report_.Win() ? Side::Mine : Side::Rivals);
  TheMatchBattleEnd();
}

void PKPanel::CountDown(Caption caption) {
  const auto show = [this, caption](int left) { Text_NextRound.Text(std::to_string(left), caption); };
  countDown_.Kill();
  Btn_NextRound.SetActive(true);
  show(kCountDownSeconds);
  countDown_ = Tween::Sequence(Life());
  // Shows 3, 2 and 1 for a second each, and then the click follows.
  for (int left = kCountDownSeconds; left > 0; --left)
    countDown_.AppendCallback([show, left] { show(left); }).AppendInterval(1);
  countDown_.OnComplete([this] { Btn_NextRound.Click(); });
}

void PKPanel::StopCountDown() {
  countDown_.Kill();
  // The button stays active and now waits for a press. Its caption is about leaving because the
  // results are filled in only by Skip, which ends the match.
  Text_NextRound.Text(kLeave);
}

}  // namespace wuguan
