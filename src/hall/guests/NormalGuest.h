#pragma once

#include <deque>
#include <optional>

#include "engine/tween/Routine.h"
#include "frame/kit/DataEncryptManager.h"
#include "frame/ui/UIElement.h"
#include "hall/walkers/IPeople.h"

namespace wuguan {

class PropertyKungfu;
class PropertySheShi;
class Trans_MoveableArea;
class Trans_OutDoorArea;

enum class NormalGuestBehaviorState { Execrise };

// A paying guest: queues, asks for a manual at a machine, trains, pays, looks around and goes home. The graph
// "NormalGuest" does the walking.
class NormalGuest final : public IPeople {
 public:
  // The variables that it shares with its graph.
  static constexpr std::string_view kInLineHead = "InLineHead";
  static constexpr std::string_view kCopyedBook = "CopyedBook";
  static constexpr std::string_view kGoHome = "GoHome";
  static constexpr std::string_view kGoHomeReally = "GoHomeReally";
  static constexpr std::string_view kComsumed = "Comsumed";

  explicit NormalGuest(Node node);

  void Init() override;
  void ExInit() override;
  void DoBeforeRecycle() override;
  // Puts a guest from the save straight at a machine.
  void ChangeBehavior(NormalGuestBehaviorState state);

  bool ThroughDoor() const { return PathAgent.Position().y <= doorLine_; }
  bool InDoor() const;

  // Shows the bubble with the manual that the guest wants, as soon as the hall owns one, or hides it.
  void OpenOrCloseCopyBook(bool open);
  void OpenCopyBook(const std::string& manualId);
  void DoBeforeExecrise() override;
  void DoAfterExecrise(bool dropMoney) override;
  // Draws the paid facilities that the guest will visit.
  void ConsumptionSheshi();
  void PutInExecrise();
  // Where its payments fall, on the hall's floor.
  Vec2 PursePosition() const;

  bool DoBeforeWanderMove() override;
  void DoAtfterLastWanderMove() override;
  // True when the guest leaves; false when it starts over to train again.
  bool GoHome();

  // What the rangers do for a guest: a second turn, a better chance to stay as a trainee, an early end, a
  // larger payment, and a start without the player's tap.
  void STSkill();
  void DGYSkill();
  void LBYSkill();
  void LQXSkill();
  void LQYSkill() { DoBeforeExecrise(); }

  Trans_OutDoorArea& Queue;
  Trans_MoveableArea& Floor;
  const Button Btn_LearnKongfu = Find("Btn_LearnKongfu");

  bool Exerising = false;
  bool Exerised = false;
  bool HasExtraMoney = false;
  bool HasExtraDisciplePro = false;
  bool ExecriseAgain = false;
  // The prankster has put it off: it will neither train again nor stay as a trainee.
  bool HasSXC = false;
  // The machine that it holds.
  Node Execrise;
  std::deque<const PropertySheShi*> ConsumptionSheshis;
  // Wander moves left.
  int WanderTime = 0;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  TaskPointer MakeTask(const TaskSettings& settings) override;

  void Dress();
  bool AskForManual();
  Routine WaitForManual();
  Routine JumpToMachine();
  void RollForTrainee() const;
  void ShowBuff(int icon) const;

  const Node Trans_NormalGuestBuff = Find("Trans_NormalGuestBuff");
  const Image Img_WantKongfu = Find("Img_WantKongfu");

  float doorLine_;
  const PropertyKungfu* kungfu_ = nullptr;
  std::optional<Encoded> extraMoney_;
  int extraDisciplePro_ = 0;
  float time_ = 0;
  float timer_ = 0;
  std::string_view clip_;
  Scope dressed_;
};

}  // namespace wuguan
