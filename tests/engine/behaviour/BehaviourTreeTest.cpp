#include "engine/behaviour/BehaviourTree.h"

#include <gmock/gmock.h>

#include "engine/scene/Stage.h"
#include "hall/walkers/TaskBases.h"
#include "playtest/Playtest.h"

namespace wuguan {
namespace {

class Endless : public BehaviourTask {
 public:
  explicit Endless(std::string& trace) : trace_(trace) {}

 private:
  void OnStart() override { trace_ += "start "; }
  TaskStatus OnUpdate() override { return TaskStatus::Running; }
  void OnEnd() override { trace_ += "end "; }

  std::string& trace_;
};

TEST(BehaviourTree, InterruptsAnEndlessTaskAndRestartsOnlyAfterTheTick) {
  std::string trace;
  Playtest play;
  const Node node = Stage::Current().Instantiate("PathPoint", Stage::Current().Root());
  auto& tree = node.Bind<BehaviourTree>();
  const TaskFactory factory = [&](const TaskSettings& task) -> TaskPointer {
    if (task.type == "Endless") return std::make_unique<Endless>(trace);
    if (task.type == "Done")
      return std::make_unique<PlainTask>([&] { return StatusOf(tree.Variable("done")); });
    if (task.type != "Again") return nullptr;
    return std::make_unique<PlainTask>([&] {
      tree.SetVariable("done", false);
      tree.Restart();
      trace += "again ";
      return TaskStatus::Running;
    });
  };
  EXPECT_THROW(tree.Load(R"({"type": "Unheard"})", factory), std::invalid_argument);
  EXPECT_THROW(tree.Load(R"({"type": "Interrupt", "children": [{"type": "Done"}]})", factory),
               std::invalid_argument);
  tree.Load(R"({"type": "Sequence", "children": [
                 {"type": "Interrupt", "children": [{"type": "Done"}, {"type": "Endless"}]}, {"type": "Again"}]})",
            factory);

  node.SetActive(true);
  play.Wait(0.1);
  EXPECT_EQ(trace, "start ");
  tree.SetVariable("done", true);
  play.Wait(0.1);
  EXPECT_EQ(trace, "start end again start ");
  node.SetActive(false);
  EXPECT_EQ(trace, "start end again start end ");
}

}  // namespace
}  // namespace wuguan
