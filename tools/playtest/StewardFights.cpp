#include "playtest/Steward.h"

#include "combat/formation/Formation.h"
#include "combat/ladder/DailyLadder.h"
#include "disciples/roster/Disciple.h"
#include "frame/data/GameQueries.h"
#include "hall/scene/GestureSystem.h"
#include "hall/scene/PanelPos.h"
#include "online/shops/LimitShop.h"
#include "playtest/StewardKit.h"

namespace wuguan {

using namespace steward;

namespace {

constexpr int kLongestFightSeconds = 120;
constexpr int kMostBouts = 30;

}  // namespace

void Steward::FollowPlot() {
  if (std::ssize(DataManager().GetDisciple()) < Formation::InUse().OpenPlaces()) return;
  if (!hands_.TapInTurn({"UIMainPanel/Btn_Right", "Btn_WuGuanEnemy", "DialogueMessengerPanel/Btn_Open"}))
    return;
  play_.Wait(1);
  hands_.Tap("TalkingPanel/Btn_Skip");
  Fight();
}

void Steward::FillFormation() {
  const Formation formation = Formation::InUse();
  const std::vector<DiscipleData> candidates = formation.Candidates(0);
  const int wanted = std::min<int>(formation.OpenPlaces(), candidates.size());
  const int fielded = GameQueries::GetEmbattleDisciple().size();
  if (fielded < wanted && hands_.Tap("Btn_Embattle")) {
    for (int next = fielded + 1; next <= wanted; ++next)
      hands_.Tap(fmt::format("Ept_SinglePkPeople:{}", next));
    hands_.Tap("EmbattlePanel/Btn_Return");
  }
}

void Steward::Fight() {
  FillFormation();
  if (hands_.Tap("PKTeamPanel/Btn_Start") || hands_.Tap("ZhangMenBattleChoicePanel/Btn_Battle")) WatchFight();
}

void Steward::WatchFight() {
  for (int second = 0; second < kLongestFightSeconds && !play_.Find("PKFinalInbetweeningPanel"); ++second) {
    if (!hands_.Tap("PKPanel/Btn_NextRound")) play_.Wait(1);
  }
  play_.Wait(1);
}

void Steward::MeetChallenger() {
  if (!StageAsks(TaskType::WuGuanEventSuccess)) return;
  if (hands_.TapInTurn({"Ept_EventWuGuanEvent", "EventWuGuanEventPanel/Btn_Do"})) WatchFight();
}

void Steward::ClimbLadder() {
  // Only a lost bout costs a token, so the climb goes on until the tokens or the levels run out.
  // The ladder opens only for a full formation, which the disciples' roster fills.
  if (!GameQueries::EmbattleFullDisciple() && DailyLadder::Tokens() > 0 && !DailyLadder::Cleared() &&
      hands_.TapInTurn({"Btn_StoriesAndThings", "StoriesAndThingsPanel/Btn_Disciples"})) {
    FillFormation();
    ReturnToMainHall();
  }
  for (int bout = 0; bout < kMostBouts; ++bout) {
    const auto refusal = DailyLadder::ChallengeRefusal();
    if (refusal && !(refusal == ExcelTextType::LackChallengeTime && RestockLadderTokens())) break;
    ReturnToMainHall();
    if (!hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_DailyChallenge"})) return;
    // The ladder wants every place of the formation taken.
    FillFormation();
    if (!hands_.Tap("DailyChallengePanel/Btn_Challenge")) return;
    if (play_.Find("DailyChallengeBuffPanel")) {
      hands_.TapInTurn({fmt::format("Ept_DailyChallengeBuff{}/Btn_Click", LargerBuffOnOffer()),
                        "DailyChallengeBuffPanel/Btn_Choice"});
      continue;
    }
    const int level = DailyLadder::Level(), tokens = DailyLadder::Tokens();
    WatchFight();
    ReturnToMainHall();
    // Leaving the result settles the bout. A lost bout takes a token and leaves the level where it was.
    if (DailyLadder::Level() != level) ladderLosses_ = 0;
    if (DailyLadder::Tokens() < tokens) ++ladderLosses_;
    mostLadderLosses_ = std::max(mostLadderLosses_, ladderLosses_);
  }
  if (DailyLadder::Cleared() && !DailyLadder::FinalRewardClaimed()) {
    ReturnToMainHall();
    hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_DailyChallenge", "DailyChallengePanel/Btn_Reward",
                      "DailyChallengeRewardPanel/Btn_Reward"});
  }
}

int Steward::LargerBuffOnOffer() {
  // The cards read as their numbers: a point of starting score weighs as much as a tenth more of a stat.
  constexpr int kStatPercentsAPoint = 10;
  const auto weight = [](const PropertyQiecuoBuff* row) {
    const auto [kind, value] = row->GetBuff();
    return kind == DailyLadder::kScoreBuff ? value * kStatPercentsAPoint : value;
  };
  // The panel is open, so the offer is drawn already and reading it changes nothing.
  const RowList<PropertyQiecuoBuff> offer = DailyLadder::Offer();
  // Of equals, the first card.
  return offer.empty() ? 1
                       : static_cast<int>(std::ranges::max_element(offer, {}, weight) - offer.begin()) + 1;
}

bool Steward::RestockLadderTokens() {
  const auto shop = LimitShop::Of(PropertyPropertyType::QieCuoLing);
  if (!shop) return false;
  // The day's free tokens first, then those that the copper or the ingots left over can buy.
  const auto spare = [&shop](BuyWay way) {
    if (shop->Left(way) <= 0) return false;
    const int price = shop->Offer(way).GetCostCount();
    if (way == BuyWay::Money) return Copper() - Reserve() >= price;
    if (way == BuyWay::Ingot) return Ingots() >= price + kIngotsKept;
    return way == BuyWay::Free;
  };
  constexpr std::pair<BuyWay, std::string_view> kWays[] = {{BuyWay::Free, "LimitBuyPanel/Btn_FreeBuy"},
                                                           {BuyWay::Money, "LimitBuyPanel/Btn_MoneyBuy"},
                                                           {BuyWay::Ingot, "LimitBuyPanel/Btn_IngotBuy"}};
  const auto way = std::ranges::find_if(kWays, [&spare](const auto& way) { return spare(way.first); });
  if (way == std::end(kWays)) return false;
  const int before = DailyLadder::Tokens();
  ReturnToMainHall();
  hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_DailyChallenge", "DailyChallengePanel/Btn_AddChallenge",
                    way->second});
  return DailyLadder::Tokens() > before;
}

void Steward::WelcomeTravellers() {
  if (DataManager().GetDisciple().empty() || !hands_.Tap("UIMainPanel/Btn_Right")) return;
  for (int place = DataManager().GetDisciple().size(); place > 0; --place) {
    if (!hands_.Tap(fmt::format("YouLiDisciple:{}/Btn_Click", place))) continue;
    if (hands_.Tap("YouLiPanel/Btn_Battle")) {
      Fight();
    } else if (!hands_.Tap("YouLiPanel/Btn_QiYu")) {
      hands_.Tap("YouLiPanel/Btn_Task");
    }
    hands_.BackToHall();
    // An errand still open takes the view to where it is done; the others wait in the library.
    if (GestureSystem::Instance().CurrentPanel() != kAreaLibrary) {
      ReturnToMainHall();
      if (!hands_.Tap("UIMainPanel/Btn_Right")) return;
    }
  }
}

}  // namespace wuguan
