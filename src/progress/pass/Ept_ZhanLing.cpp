/*
 * Draws one entry of the level list, either the offer to buy the next level or a level with one
 * free and two paid rewards. The entry's flags decide the locks and the button's state, while the
 * actual buying and claiming is left to ZhanLing. A successful purchase or claim redraws the open
 * page, which rebuilds the entries.
 */
#include "progress/pass/Ept_ZhanLing.h"

#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "frame/ui/widgets/TextAdapt.h"
#include "progress/pass/ZhanLingPanel.h"

namespace wuguan {

void Ept_ZhanLingReward::Init(const PropertyType& stack, bool unlocked) const {
  // An empty stack hides its whole cell, so a level can have fewer than three rewards.
  Self().SetActive(!stack.IsEmpty());
  if (stack.IsEmpty()) return;
  Find("Ept_PropertyGot").Bind<Ept_PropertyGot>().Init(stack);
  Find("Img_Lock").SetActive(!unlocked);
}

void Ept_ZhanLing::Init(const Entry& entry) const {
  Find("Trans_Level").SetActive(!entry.Marker);
  Find("Trans_BuyLevel").SetActive(entry.Marker);
  entry.Marker ? ShowOffer(*entry.Row) : ShowLevel(entry);
}

void Ept_ZhanLing::ShowOffer(const PropertyZhanLingLevel& next) const {
  MyText(Find("Text_Offer")).Format(next.GetID());
  Find("Text_Cost").Bind<TextAdapt>().Show(PropertyPropertyType::YuanBao, next.GetYuanBao(), true);
  OnClick("Btn_BuyLevel", [] {
    // BuyLevel looks up the next level again at the tap rather than taking the one drawn here.
    ZhanLing::BuyLevel() ? ZhanLingPanel::Redraw() : GameToolsSystem::Tip(PropertyPropertyType::YuanBao);
  });
}

void Ept_ZhanLing::ShowLevel(const Entry& entry) const {
  const PropertyZhanLingLevel& row = *entry.Row;
  MyText(Find("Text_Number")).Format(row.GetID());
  Find("Free").Bind<Ept_ZhanLingReward>().Init({row.BasePropertyID(), row.GetBaseCount()}, true);
  Find("Paid1").Bind<Ept_ZhanLingReward>().Init({row.AddPropertyID1(), row.GetAddCount1()}, entry.PassBought);
  Find("Paid2").Bind<Ept_ZhanLingReward>().Init({row.AddPropertyID2(), row.GetAddCount2()}, entry.PassBought);

  State state = State::Get;
  // Once the free reward is taken, the paid ones decide: with the pass bought and them unclaimed
  // the state is ContinueGet, otherwise Got. Without the pass, a level therefore reads as Got
  // after its free reward.
  if (entry.FreeClaimed) state = entry.PassBought && !entry.PaidClaimed ? State::ContinueGet : State::Got;
  const bool claimable = state != State::Got && ZhanLing::Progress().Level >= row.GetID();
  Find("Trans_Level").SetLook(claimable ? "selected" : "");
  // The state's number picks the text variant, Get 0, ContinueGet 1 and Got 2, so the order of the
  // enum matters.
  MyText(Find("Text_Get")).Text(static_cast<int>(state));
  Find("Btn_Get").SetLook(claimable ? "red" : "grey");
  // Holds the table's row and not the entry, which belongs to a list built for a single redraw. A
  // level not yet reached still takes the tap, and ClaimLevel refuses it.
  OnClick("Btn_Get", [&row, state] {
    if (state == State::Got) return GameToolsSystem::Tip(ExcelTextType::Rewarded);
    ZhanLingPanel::ShowPayout(ZhanLing::ClaimLevel(row));
  });
}

}  // namespace wuguan
