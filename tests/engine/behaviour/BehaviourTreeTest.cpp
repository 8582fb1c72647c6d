/*
 * Runs behaviour trees loaded from JSON on scene nodes and checks the order in which their tasks
 * start, end and restart. A factory supplies the test's own tasks and returns null for the types
 * it does not know, which leaves those to the tree. Variables steer the tasks from outside, and
 * activating the node sets the tree going while deactivating it ends the running task.
 */
#include "engine/behaviour/BehaviourTree.h"

#include <gmock/gmock.h>

#include "engine/scene/Stage.h"
#include "hall/walkers/TaskBases.h"
#include "playtest/Playtest.h"

namespace wuguan {
namespace {

// Never finishes by itself, so an "end" in the trace proves that something else stopped it.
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
  // Declared before the stage and the tree, so it outlives the tasks that write to it through a
  // reference, even if they end during teardown.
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
      // Cleared before the restart, or the new run would find done still true and interrupt
      // Endless again.
      tree.SetVariable("done", false);
      tree.Restart();
      // Written after Restart is called, yet it comes before the next "start" in the trace: the
      // restart waits until the tick is over.
      trace += "again ";
      return TaskStatus::Running;
    });
  };
  // A graph is read once in a run: a faulty one is refused on every load.
  for (int load = 0; load < 2; ++load) {
    EXPECT_THROW(tree.Load(R"({"type": "Unheard"})", factory), std::invalid_argument);
    EXPECT_THROW(tree.Load(R"({"type": "Interrupt", "children": [{"type": "Done"}]})", factory),
                 std::invalid_argument);
  }
  tree.Load(R"({"type": "Sequence", "children": [
                 {"type": "Interrupt", "children": [{"type": "Done"}, {"type": "Endless"}]}, {"type": "Again"}]})",
            factory);

  node.SetActive(true);
  play.Wait(0.1);
  EXPECT_EQ(trace, "start ");
  tree.SetVariable("done", true);
  play.Wait(0.1);
  // Setting done makes the Interrupt end Endless, the Sequence moves on to Again, and the
  // restarted tree begins Endless anew.
  EXPECT_EQ(trace, "start end again start ");
  node.SetActive(false);
  // No wait is needed here, as deactivating the node ends the running task within the call.
  EXPECT_EQ(trace, "start end again start end ");
}

// Trees that load one graph share its reading but neither tasks nor variables, whether a task keeps a
// variable's name or its slot.
TEST(BehaviourTree, TreesOfOneGraphKeepTheirOwnTasksAndVariables) {
  Playtest play;
  constexpr std::string_view kGraph = R"({"type": "Sequence", "children": [
      {"type": "Await", "variable": "go"}, {"type": "Count"}, {"type": "SetBool", "variable": "done"}]})";
  struct Walker {
    // Must stand before tree, whose initialiser binds to this node.
    Node node = Stage::Current().Instantiate("PathPoint", Stage::Current().Root());
    BehaviourTree& tree = node.Bind<BehaviourTree>();
    int counted = 0;
  };
  Walker first, second;
  for (Walker* walker : {&first, &second}) {
    walker->tree.Load(kGraph, [walker](const TaskSettings& task) -> TaskPointer {
      BehaviourTree& tree = walker->tree;
      if (task.type == "Count")
        return std::make_unique<PlainTask>([walker] {
          ++walker->counted;
          return TaskStatus::Success;
        });
      if (task.type != "Await") return nullptr;
      // The slot is looked up once, when the task is made, while its value is read on every
      // update; a later change therefore reaches a task that is already waiting.
      return std::make_unique<PlainTask>([&tree, slot = tree.SlotOf(task.Text("variable"))] {
        return tree.Variable(slot) ? TaskStatus::Success : TaskStatus::Running;
      });
    });
    walker->node.SetActive(true);
  }

  EXPECT_FALSE(first.tree.Variable("go"));
  first.tree.SetVariable("go", true);
  play.Wait(0.1);
  EXPECT_EQ(first.counted, 1);
  EXPECT_EQ(second.counted, 0);
  EXPECT_TRUE(first.tree.Variable("done"));
  EXPECT_FALSE(second.tree.Variable("done"));
  // Still held at Await, since setting go in the first tree did not touch this one.
  EXPECT_TRUE(second.tree.Running());

  // Setting a variable false by name reaches the task that keeps its slot; one never named stays unknown.
  second.tree.SetVariable("go", false);
  second.tree.SetVariable("never", false);
  EXPECT_FALSE(second.tree.Variable("never"));
  second.tree.SetVariable(second.tree.SlotOf("go"), true);
  play.Wait(0.1);
  EXPECT_EQ(second.counted, 1);
  EXPECT_TRUE(second.tree.Variable("done"));
}

}  // namespace
}  // namespace wuguan
