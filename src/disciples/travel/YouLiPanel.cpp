/*
 * Shows what a disciple's travel has brought, with its rewards and one of three sections chosen by
 * the kind of travel, and settles it when a button is pressed. The panel holds only the disciple's
 * id and looks the disciple up again at each step, so one that is no longer found is handled
 * there. An encounter, a fulfilled task and a won battle all end in CollectRewards; giving up a
 * battle collects with false and presents nothing.
 */
#include "disciples/travel/YouLiPanel.h"

#include "combat/battle/PKTeamPanel.h"
#include "disciples/roster/DiscipleSystem.h"
#include "disciples/travel/TravelSystem.h"
#include "disciples/widgets/Ept_PropertyDisciple.h"
#include "frame/data/GameQueries.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "progress/tasks/GoActions.h"
#include "tables/tasks/PropertyTask.h"
#include "tables/travel/PropertyWorld.h"
#include "tables/travel/PropertyYouLiBattle.h"
#include "tables/travel/PropertyYouLiQiYu.h"
#include "tables/travel/PropertyYouLiTask.h"
#include "tables/travel/PropertyYouLiWorldRelation.h"

namespace wuguan {
namespace {

// The name is copied before Collect runs, so the title doesn't depend on what collecting does to
// the disciple. An unknown id gives an empty name, and an empty payment opens no reward screen.
void CollectRewards(const std::string& discipleId) {
  const Disciple* disciple = DiscipleSystem::GetDisciple(discipleId);
  const std::string name = disciple ? disciple->Name() : std::string();
  const std::vector<PropertyType> paid = TravelSystem::Collect(discipleId, true);
  if (!paid.empty()) RewardDetailPanel::Present(paid, FixedText("RewardDetailPanel.FromTravel", name));
}

// `Events` is a table whose rows have a Description. An id without a row leaves the section hidden
// and its label untouched.
template <class Events>
void ShowStory(const Node& section, const MyText& label, const std::string& eventId) {
  const auto* event = Events::Load().Find(eventId);
  section.SetActive(event);
  if (event) label.Format(event->Description());
}

}  // namespace

REGISTER_SCREEN(YouLiPanel);

void YouLiPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
  OnClick("Btn_Task", [this] { DoTask(); });
  OnClick("Btn_Battle", [this] { Fight(); });
  OnClick("Btn_QiYu", [this] {
    CloseSelf();
    CollectRewards(Data().DiscipleID);
  });
  OnClick("Btn_BattleGiveUp", [this] {
    CloseSelf();
    TravelSystem::Collect(Data().DiscipleID, false);
  });
}

void YouLiPanel::OnOpen() {
  Disciple* disciple = DiscipleSystem::GetDisciple(Data().DiscipleID);
  const PropertyYouLiWorldRelation* travel = disciple ? disciple->GetYouLiProperty() : nullptr;
  // Without a disciple or a travel there is nothing to show, so the panel closes before it touches
  // any widget.
  if (!travel) return CloseSelf();
  Image(Find("Img_DiziPicture")).SetSprite(disciple->GetLiHui());
  MyText(Find("Text_Name")).Format(disciple->GetData().Name);
  if (const auto* world = PropertyWorldManager::Load().Find(travel->WorldID())) {
    MyText(Find("Text_World")).Format(world->GetName());
    MyText(Find("Text_WorldDescription")).Format(world->GetDescription());
  }
  // The list is emptied first, or the rewards of an earlier opening would stay in front of these.
  FactoryManager::RecycleAllChild(rewards_);
  for (const PropertyType& stack : disciple->GetData().Rewards) {
    FactoryManager::GetTemplateScriptSync<Ept_PropertyGot>(rewards_).Init(stack);
  }

  // All three are hidden before one is chosen, so that the section of an earlier opening can't
  // stand beside the new one.
  for (const char* section : {"Ept_QiYu", "Ept_Task", "Ept_Battle"}) Find(section).SetActive(false);
  switch (travel->GetType()) {
    case PropertyYouLiWorldRelation::kQiYu:
      return ShowStory<PropertyYouLiQiYuManager>(Find("Ept_QiYu"), Find("Text_QiYu"), travel->YouLiID());
    case PropertyYouLiWorldRelation::kTask: return ShowTask(*disciple, travel->YouLiID());
    case PropertyYouLiWorldRelation::kBattle: {
      const auto& rival = Find("Ept_PropertyDisciple").Bind<Ept_PropertyDisciple>();
      // This Init sets the name alone, so the head is set on the next line.
      rival.Init(FixedText("YouLiPanel.Rival"));
      rival.Img_People.SetSprite("HP_Enemy_1_1");
      return ShowStory<PropertyYouLiBattleManager>(Find("Ept_Battle"), Find("Text_Battle"),
                                                   travel->YouLiID());
    }
  }
}

void YouLiPanel::ShowTask(Disciple& disciple, const std::string& eventId) const {
  const auto* event = PropertyYouLiTaskManager::Load().Find(eventId);
  const auto* kind = event ? PropertyTaskManager::Load().Find(event->TaskID()) : nullptr;
  const auto task = TravelSystem::TaskOf(disciple);
  // OnOpen has hidden the section already, so returning here leaves it hidden when the event, its
  // kind of task or the disciple's own task is not found.
  if (!kind || !task) return;
  Find("Ept_Task").SetActive(true);
  // The target and its unit go in as one piece: a target of 10 with the unit "次" becomes "10次",
  // after the number done so far.
  MyText(Find("Text_Task"))
      .Format(event->Description(), task->Data.NowNum, fmt::format("{}{}", event->GetTarget(), kind->Unit()));
  // Text 1 stands for a task still to be done and text 0 for the other states, in step with what
  // DoTask does on a press.
  MyText(Find("Text_BtnTask")).Text(task->Data.TaskState == TaskState::NoFulfil ? 1 : 0);
}

void YouLiPanel::DoTask() {
  Disciple* disciple = DiscipleSystem::GetDisciple(Data().DiscipleID);
  const auto task = disciple ? TravelSystem::TaskOf(*disciple) : std::nullopt;
  // A task whose reward has been taken does nothing and leaves the panel open.
  if (!task || task->Data.TaskState == TaskState::Got) return;
  CloseSelf();
  if (task->Data.TaskState == TaskState::Fulfil) return CollectRewards(Data().DiscipleID);
  // A kind of task without an action of its own only closes the panel.
  if (const auto go = GoActions::GetGoAction(task->Data.TaskType)) go();
}

void YouLiPanel::Fight() {
  constexpr float kWeakestRival = 0.8f;
  CloseSelf();
  // The handler carries its own copy of the id, because the battle is won after this panel has
  // closed.
  PanelDock::OpenPanel<PKTeamPanel>({.PropertyEnemies = GameQueries::CopyEnemies(kWeakestRival, 1, true),
                                     .WinDo = [id = Data().DiscipleID] { CollectRewards(id); }});
}

}  // namespace wuguan
