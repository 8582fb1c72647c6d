/*
 * Shows a challenge with its enemies, total power, boss and rewards, and turns it into a battle or
 * drops it. Opening fills in the opponents and keeps the result in event_, which both ways out
 * then use. The event is removed as soon as the player decides, and victory is paid later by a
 * callback that carries its own copy.
 */
#include "hall/visitors/EventWuGuanEventPanel.h"

#include "combat/battle/Ept_Enemy.h"
#include "combat/battle/PKPanel.h"
#include "disciples/widgets/Ept_PropertyDisciple.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "hall/visitors/VisitorIcons.h"
#include "hall/visitors/WuGuanEventSystem.h"
#include "tables/visitors/PropertyWuGuanEvent.h"

namespace wuguan {

REGISTER_SCREEN(EventWuGuanEventPanel);

void EventWuGuanEventPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
  OnClick("Btn_Do", [this] { Fight(); });
  OnClick("Btn_GiveUp", [this] {
    WuGuanEventSystem::RemoveWuGuanEvent(event_);
    CloseSelf();
  });
}

void EventWuGuanEventPanel::OnOpen() {
  const auto event = WuGuanEventSystem::WithOpponents(Data().Event);
  const auto* row = event ? PropertyWuGuanEventManager::Load().Find(event->WuGuanEventType) : nullptr;
  // Closes when no opponents could be prepared or the event type has no row.
  if (!row) return CloseSelf();
  event_ = *event;
  // Clears the cards of an earlier opening; without this the new ones would be added to them.
  FactoryManager::RecycleAllChild(RecycleList);

  long long power = 0;
  for (const PropertyEnemy& enemy : event_.Enemies) {
    auto& card = FactoryManager::GetTemplateScriptSync<Ept_Enemy>(Trans_Enemy);
    card.Init(enemy);
    power += enemy.GetPower();
  }
  MyText(Find("Text_EnemyPower")).Format(power);
  MyText(Find("Text_Title")).Format(row->Name());
  MyText(Find("Text_Team")).Format(row->TeamName());
  const auto& boss = Find("Ept_ZhangMenDetail").Bind<Ept_PropertyDisciple>();
  boss.Init(row->BossName());
  boss.Img_People.SetSprite(BossHeadOf(*row));
  for (const PropertyType& stack : event_.Rewards) {
    FactoryManager::GetTemplateScriptSync<Ept_PropertyGot>(Trans_Reward).Init(stack);
  }
}

void EventWuGuanEventPanel::Fight() {
  // Removed before the battle starts, so losing or leaving it uses the challenge up too. The copy
  // in event_ remains for the lines below.
  WuGuanEventSystem::RemoveWuGuanEvent(event_);
  const auto* row = PropertyWuGuanEventManager::Load().Find(event_.WuGuanEventType);
  const std::string team = row ? row->TeamName() : std::string();
  // Captures copies, not the panel, because the panel closes below while the battle is still to be
  // won.
  const auto win = [event = event_, team] {
    WuGuanEventSystem::PayVictory(event);
    RewardDetailPanel::Present(event.Rewards, FixedText("RewardDetailPanel.FromChallenge", team));
  };
  PanelDock::OpenPanel<PKPanel>({.EnemyTeam = event_.Enemies,
                                 .WinDo = win,
                                 .RivalName = row ? row->TeamName() : std::string(),
                                 .RivalHead = row ? BossHeadOf(*row) : std::string()});
  CloseSelf();
}

}  // namespace wuguan
