#pragma once

#include <vector>

#include "engine/behaviour/BehaviourTree.h"
#include "engine/figure/Figure.h"
#include "engine/path/DestinationSetter.h"
#include "engine/system/Loop.h"
#include "hall/walkers/AStarMark.h"

namespace wuguan {

class Btn_Money;
class IMoveableArea;

// Anyone who walks in the hall: a figure, an agent that follows the ways, and a behaviour graph that says
// where to. Templates are based on Walker.qml, whose position is that of the feet. Walkers are pooled.
class IPeople : public Component {
 public:
  static constexpr std::string_view Anim_Idle = "idle";
  static constexpr std::string_view Anim_Run = "walk";
  static constexpr std::string_view Anim_Attack = "attack";

  // `graph` names a file of content/graphs, such as "Ranger" or "YouLiDisciple".
  IPeople(Node node, std::string graph);

  // In the world.
  float YPos() const { return Self().WorldPosition().y; }
  float LowPos() const { return YPos(); }
  float LeftPos() const { return Self().WorldRect().min.x; }
  float RightPos() const { return Self().WorldRect().max.x; }
  float MoveSpeed() const { return moveSpeed_; }
  void SetMoveSpeed(float speed);
  // The screen's height over that of a design screen of the same width.
  static float Scale();

  // Runs whenever the walker is enabled.
  virtual void Init();
  // For spawners: just after taking the walker from its pool, and just before returning it.
  virtual void ExInit() {}
  virtual void DoBeforeRecycle() {}

  virtual void DoBeforeExecrise() {}
  virtual void DoAfterExecrise(bool /*dropMoney*/) {}
  virtual void ArriveSpecialPoint() {}
  virtual void GetMoney(Btn_Money& /*pile*/) {}
  // False ends the wander.
  virtual bool DoBeforeWanderMove() { return true; }
  virtual void DoAtfterLastWanderMove() {}
  // World positions that the walker strolls between in the area instead of the area's stops; none by default.
  virtual std::vector<Vec2> OwnStops(PathArea /*area*/) const { return {}; }
  // True only of a ranger at work.
  virtual bool OnWorking() const { return false; }

  // Faces the way it walks. Walkers ask on every step, so these three are kept here to be folded in.
  virtual void Rotate() {
    if (const float speed = PathAgent.Velocity().x; std::abs(speed) > kTurningSpeed) Face(speed < 0);
  }
  void Face(bool left) {
    if (std::exchange(facesLeft_, left) != left) SkeletonGraphic.SetMirrored(left);
  }
  // Loops the clip, unless it is playing already.
  void PlayAnim(std::string_view clip) const { SkeletonGraphic.KeepPlaying(clip); }
  // Anim_Run while it walks, else Anim_Idle.
  std::string_view MoveAnim() {
    const double now = Loop::Current().Time();
    if (PathAgent.Speed() > kWalkingSpeed) walksUntil_ = now + kStrideSeconds;
    return now < walksUntil_ ? Anim_Run : Anim_Idle;
  }

  // Forgets where it was going, and stands at that world position on the area's floor.
  void MoveInto(const IMoveableArea& area, Vec2 world);
  void ClearDestination();
  // DoBeforeRecycle, then back to the pool; once the behaviour tree's tick is over, if it is in one.
  void Recycle();

  const Figure SkeletonGraphic = Find("SkeletonGraphic");
  Agent& PathAgent;
  DestinationSetter& Destination = Self().Bind<DestinationSetter>(PathAgent);
  BehaviourTree& Behaviour = Self().Bind<BehaviourTree>();

 protected:
  // An override of one of these calls it.
  void Awake() override;
  void OnEnable() override { Init(); }
  void OnDisable() override { Behaviour.SetEnabled(false); }

  // The tasks that its graph may use. A walker with tasks of its own adds them here.
  virtual TaskPointer MakeTask(const TaskSettings& settings);

 private:
  static constexpr float kTurningSpeed = 0.01f;
  static constexpr float kWalkingSpeed = 2;
  // A walker who shuffles up a queue stops for single frames, which must not restart its stride.
  static constexpr double kStrideSeconds = 0.08;

  std::string graph_;
  float moveSpeed_ = 0;
  bool facesLeft_ = false;
  double walksUntil_ = 0;
  Scope scope_;
};

}  // namespace wuguan
