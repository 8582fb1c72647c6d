/*
 * Carries one pooled guest through a visit. Init clears the last visit and registers the guest
 * with PeopleSystem; the graph's tasks then walk it about and open the bubble at a machine. A tap
 * or a ranger leads to DoBeforeExecrise, FixedUpdate counts the training time, and DoAfterExecrise
 * pays, draws the paid facilities and frees the machine. GoHome lets the guest leave or resets it
 * in place for another turn.
 */
#include "hall/guests/NormalGuest.h"

#include "frame/kit/AudioManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "hall/drops/DropSystem.h"
#include "hall/guests/Ept_NormalGuestBuff.h"
#include "hall/guests/GuestTasks.h"
#include "hall/guests/GuideTriggers.h"
#include "hall/guests/PeopleSystem.h"
#include "hall/guests/Trans_OutDoorArea.h"
#include "hall/rangers/RangerSystem.h"
#include "hall/walkers/MainHall.h"
#include "hall/walkers/Trans_MoveableArea.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/ExcelSystem.h"
#include "tables/RandomSystem.h"
#include "tables/facilities/PropertyKungfu.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {
namespace {

constexpr int kSkins = 8;
constexpr float kFigureScale = 0.7f;
constexpr int kMostWanderMoves = 3;
constexpr float kMovingSpeed = 0.1f;
constexpr float kPurseHeight = 25;
constexpr float kBubbleSeconds = 0.25f;
constexpr int kPaidFacilities[] = {7, 8, 9};

constexpr int kExtraTraineePercent = 10;
constexpr int kExtraMoneyFactor = 5;
constexpr float kEarlyEndSeconds = 1.5f;
enum BuffIcon { kAgainIcon = 1, kTraineeIcon, kEarlyEndIcon };

// Draws from 0 to 100, so a percent of 100 always passes.
bool Passes(int percent) { return percent >= Random::Range(0, 101); }

bool Helps(RangerId ranger) { return RangerSystem::Instance().Spend(ranger); }

void SaveWaitingGuests() {
  SaveSystem().SaveOthersExercisePeople(
      static_cast<int>(PeopleSystem::Instance().GetReadyExericseGuest().size()));
}

// Machine 2 gives the MoneyType of value 1 and machine 3 that of value 2; machine 1 and any number
// out of range give MCE1.
MoneyType MoneyTypeOf(const Node& machine) {
  const int number = Trans_MoveableArea::NumberOf(machine);
  return number >= 2 && number <= Trans_MoveableArea::kMachines ? static_cast<MoneyType>(number - 1)
                                                                : MoneyType::MCE1;
}

}  // namespace

// The door is measured through PathAgent.PlaceOf because ThroughDoor compares its y with the
// agent's own position.
NormalGuest::NormalGuest(Node node)
    : IPeople(std::move(node), "NormalGuest"),
      Queue(Trans_OutDoorArea::Instance()),
      Floor(Trans_MoveableArea::Instance()),
      doorLine_(PathAgent.PlaceOf(MainHall().Trans_DoorPos).y) {}

TaskPointer NormalGuest::MakeTask(const TaskSettings& settings) {
  TaskPointer task = MakeGuestTask(*this, settings);
  return task ? std::move(task) : IPeople::MakeTask(settings);
}

void NormalGuest::Start() {
  Btn_LearnKongfu.OnClick([this] { DoBeforeExecrise(); });
}

void NormalGuest::OnEnable() {
  IPeople::OnEnable();
  Dress();
}

// The same object serves later visits, so a variable left raised would make the next one start as
// if already at the head or already trained.
void NormalGuest::OnDisable() {
  IPeople::OnDisable();
  for (const auto variable : {kInLineHead, kCopyedBook, kGoHome, kGoHomeReally, kComsumed})
    Behaviour.SetVariable(variable, false);
  ExecriseAgain = false;
}

void NormalGuest::Dress() {
  const bool man = Random::Range(0, 2) == 0;
  SkeletonGraphic.SetFigure(man ? "manskeletondata" : "womanskeletondata");
  SkeletonGraphic.SetSkin("guest" + std::to_string(Random::Range(1, kSkins + 1)));
  // Forgetting the clip makes the next FixedUpdate play one on the new figure.
  clip_ = {};
  // Ends the life of the previous event handler, so that a guest dressed again does not sound each
  // blow twice.
  dressed_.Renew();
  SkeletonGraphic.OnEvent(dressed_.Life(), [this, man](const std::string& event) {
    if (event == "AttackSound" && Self().Parent() == Floor.Self())
      AudioManager::Instance().PlayEffect(man ? "Music_ManExecrise" : "Music_WomanExecrise");
  });
}

void NormalGuest::Init() {
  IPeople::Init();
  Btn_LearnKongfu.SetActive(false);
  // ExecriseAgain still speaks of the last round here and is cleared only further down. On a
  // second turn the better trainee chance is therefore kept.
  if (!ExecriseAgain) {
    HasExtraDisciplePro = false;
    extraDisciplePro_ = 0;
  }
  extraMoney_.reset();
  kungfu_ = nullptr;
  ExecriseAgain = HasSXC = Exerising = Exerised = HasExtraMoney = false;
  Execrise = {};
  PeopleSystem::Instance().PutInGuest(*this);
}

void NormalGuest::ExInit() {
  SkeletonGraphic.SetScale(kFigureScale);
  WanderTime = Random::Range(0, kMostWanderMoves + 1);
}

void NormalGuest::DoBeforeRecycle() {
  FactoryManager::RecycleAllChild(Trans_NormalGuestBuff);
  PeopleSystem::Instance().RemoveGuest(*this);
}

void NormalGuest::ChangeBehavior(NormalGuestBehaviorState state) {
  if (state != NormalGuestBehaviorState::Execrise) throw std::out_of_range("state");
  // Lets Be_InLineHead succeed though the guest never stood in the queue.
  Behaviour.SetVariable(kInLineHead, true);
  Routine::Start(Life(), JumpToMachine());
}

Routine NormalGuest::JumpToMachine() {
  // The target is set by the graph's tasks, which run later than this call, so the jump has to
  // wait for it.
  co_await Until([this] { return static_cast<bool>(Destination.Target()); });
  Self().SetWorldPosition(Destination.Target().WorldPosition());
  Floor.PutInTrans(Self());
}

bool NormalGuest::InDoor() const { return ThroughDoor() && Self().Parent() == Floor.Self(); }

void NormalGuest::FixedUpdate() {
  // Only a moving guest changes its parent, and the side of the door decides which area it gets.
  // InDoor relies on that parent.
  if (PathAgent.Speed() > kMovingSpeed) ThroughDoor() ? Floor.PutInTrans(Self()) : Queue.PutInTrans(Self());
  if (Exerising) {
    time_ += Loop::kFixedStep;
    if (time_ >= timer_) DoAfterExecrise(true);
  }
  // The clips are the walker's own constants, told apart by where they lie: a clip that is playing already
  // would only be kept playing.
  const std::string_view clip = Exerising ? Anim_Attack : MoveAnim();
  if (std::exchange(clip_, clip).data() != clip.data()) PlayAnim(clip);
  if (!Behaviour.Running()) Behaviour.Restart();
  Rotate();
}

void NormalGuest::OpenOrCloseCopyBook(bool open) {
  Btn_LearnKongfu.SetActive(false);
  // When no manual can be drawn yet, a routine bound to the guest's life goes on asking, once per
  // frame.
  if (open && !AskForManual()) Routine::Start(Life(), WaitForManual());
  Face(false);
}

bool NormalGuest::AskForManual() {
  const auto manual = RandomSystem::GetPropertyKongfu();
  if (!manual) return false;
  // The bubble must be active before OpenCopyBook, which may start the training at once and hide
  // it again. The other order would leave it showing over a guest in training.
  Btn_LearnKongfu.SetActive(true);
  Btn_LearnKongfu.SetScale(0.3f);
  Btn_LearnKongfu.ScaleTo(1, kBubbleSeconds).SetEase(Ease::OutBack);
  OpenCopyBook(*manual);
  return true;
}

Routine NormalGuest::WaitForManual() {
  do {
    co_await NextFrame();
  } while (!AskForManual());
}

void NormalGuest::OpenCopyBook(const std::string& manualId) {
  kungfu_ = PropertyKungfuManager::Load().Find(manualId);
  if (!kungfu_) return Log::Error("找不到秘籍{}", manualId);
  Img_WantKongfu.SetSprite(kungfu_->KongfuSpriteName());
  if (Helps(RangerId::LiuQingYin)) DoBeforeExecrise();
  // Counted after the ranger's help, so a guest that has just begun training is no longer saved as
  // waiting.
  SaveWaitingGuests();
  GuideTriggers::JudgeSatisfyTrigger(GuideTriggers::kTeachGuest);
}

void NormalGuest::DoBeforeExecrise() {
  // A manual that the table no longer has cannot be taught, so the guest asks for another.
  if (!kungfu_) return OpenOrCloseCopyBook(true);
  OpenOrCloseCopyBook(false);
  time_ = 0;
  timer_ = static_cast<float>(kungfu_->GetDuaration());
  Exerising = true;
  TaskCounter::Refresh(TaskType::NormalGuestExercise);
  GuideTriggers::JudgeSatisfyEnd(GuideTriggers::kTeachGuest);
  // The rangers come after the clock is set, because LBYSkill moves time_ in relation to timer_.
  if (Helps(RangerId::DuGuYi)) DGYSkill();
  if (!HasExtraMoney && Helps(RangerId::LiuQingXu)) LQXSkill();
  if (!HasExtraDisciplePro && Helps(RangerId::LingBaiYu)) LBYSkill();
}

void NormalGuest::DoAfterExecrise(bool dropMoney) {
  Exerising = false;
  Exerised = true;
  // Init has cleared the flag by the time a second turn ends, so that turn can win yet another.
  if (!ExecriseAgain && Helps(RangerId::ShiTou)) STSkill();
  if (dropMoney && kungfu_) {
    // The larger payment of LQXSkill replaces the manual's own and is not added to it.
    DropSystem::Instance().MakeBtnMoney(PursePosition(), Floor.Self(), extraMoney_.value_or(kungfu_->Get()),
                                        MoneyTypeOf(Execrise));
  }
  Behaviour.SetVariable(kComsumed, true);
  ConsumptionSheshi();
  // Only after the payment, whose money type is read from the machine still held.
  PutInExecrise();
  SaveWaitingGuests();
  if (!HasSXC) RollForTrainee();
}

void NormalGuest::RollForTrainee() const {
  // A base of 5 percent becomes 15 after DGYSkill.
  const int percent = ExcelSystem::GetConstInt(ConstType::FristDisciplePro) + extraDisciplePro_;
  if (!RandomSystem::RandomRange(static_cast<float>(percent))) return;
  SaveSystem().AddFirstDiscipleTransNum(1) ? GameToolsSystem::DiscipleTip()
                                           : GameToolsSystem::Tip(ExcelTextType::LackDisciple1Pos);
}

void NormalGuest::ConsumptionSheshi() {
  ConsumptionSheshis.clear();
  for (const PropertySheShi* facility :
       ExcelSystem::GetValidSheshis(PropertySheShi::kWuGuan, kPaidFacilities)) {
    // Each facility is drawn separately, so a guest may visit none, some or all of them.
    if (facility && Passes(facility->GetXiaoPercent())) ConsumptionSheshis.push_back(facility);
  }
}

void NormalGuest::PutInExecrise() {
  // The exchange empties Execrise first, so a second call cannot hand the same machine back twice.
  if (Execrise) Floor.PutInAExecrise(std::exchange(Execrise, {}));
}

Vec2 NormalGuest::PursePosition() const { return Self().Position() + Vec2{0, kPurseHeight}; }

bool NormalGuest::DoBeforeWanderMove() {
  if (WanderTime == 0) return false;
  --WanderTime;
  return true;
}

void NormalGuest::DoAtfterLastWanderMove() {
  if (Passes(ExcelSystem::GetConstInt(ConstType::DrogGarbagePro)))
    DropSystem::Instance().MakeBtnGarbage(*this);
}

bool NormalGuest::GoHome() {
  if (!ExecriseAgain || HasSXC) return true;
  // GoHome is called from a task of this very tree, so the reset waits until the tick is over.
  Behaviour.AfterTick([this] {
    OnDisable();
    // OnDisable has just lowered the flag; it is raised again so that Init keeps the trainee
    // chance, and Init then clears it.
    ExecriseAgain = true;
    Init();
    ExInit();
  });
  return false;
}

void NormalGuest::STSkill() {
  ExecriseAgain = true;
  ShowBuff(kAgainIcon);
}

void NormalGuest::DGYSkill() {
  extraDisciplePro_ = kExtraTraineePercent;
  HasExtraDisciplePro = true;
  ShowBuff(kTraineeIcon);
}

void NormalGuest::LBYSkill() {
  // A training of 20 seconds jumps to 18.5, which leaves 1.5 to run.
  time_ = timer_ - kEarlyEndSeconds;
  ShowBuff(kEarlyEndIcon);
}

void NormalGuest::LQXSkill() {
  // If the dearest manual costs 100, the guest pays 500. The sum is kept encoded until the
  // payment.
  extraMoney_ =
      DataEncryptManager::StringEncoder(kExtraMoneyFactor * GameToolsSystem::GetMostExpensiveKongfu().Price);
  HasExtraMoney = true;
}

void NormalGuest::ShowBuff(int icon) const {
  FactoryManager::GetTemplateScriptSync<Ept_NormalGuestBuff>(Trans_NormalGuestBuff).Init(icon);
}

}  // namespace wuguan
