#include "engine/behaviour/BehaviourTree.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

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
    if (task.type == "Done") return MakePlainTask([&] { return StatusOf(tree.Variable("done")); });
    if (task.type != "Again") return nullptr;
    return MakePlainTask([&] {
      tree.SetVariable("done", false);
      tree.Restart();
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
  EXPECT_EQ(trace, "start end again start ");
  node.SetActive(false);
  EXPECT_EQ(trace, "start end again start end ");
}

// Trees that load one graph share its reading but neither tasks nor variables, whether a task keeps a
// variable's name or its slot.
TEST(BehaviourTree, TreesOfOneGraphKeepTheirOwnTasksAndVariables) {
  Playtest play;
  constexpr std::string_view kGraph = R"({"type": "Sequence", "children": [
      {"type": "Await", "variable": "go"}, {"type": "Count"}, {"type": "SetBool", "variable": "done"}]})";
  struct Walker {
    Node node = Stage::Current().Instantiate("PathPoint", Stage::Current().Root());
    BehaviourTree& tree = node.Bind<BehaviourTree>();
    int counted = 0;
  };
  Walker first, second;
  for (Walker* walker : {&first, &second}) {
    walker->tree.Load(kGraph, [walker](const TaskSettings& task) -> TaskPointer {
      BehaviourTree& tree = walker->tree;
      if (task.type == "Count")
        return MakePlainTask([walker] {
          ++walker->counted;
          return TaskStatus::Success;
        });
      if (task.type != "Await") return nullptr;
      return MakePlainTask([&tree, slot = tree.SlotOf(task.Text("variable"))] {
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

// A task whose statuses are drawn from its number and how often it has been ticked, and which writes down
// when it starts, is ticked and ends.
TaskStatus Scripted(int id, int ticks) {
  const unsigned draw =
      (static_cast<unsigned>(id) * 2654435761u + static_cast<unsigned>(ticks) * 40503u) >> 7;
  return draw % 4 < 2 ? TaskStatus::Running : draw % 4 == 2 ? TaskStatus::Success : TaskStatus::Failure;
}

class Leaf : public BehaviourTask {
 public:
  Leaf(int id, std::string& trace) : id_(id), trace_(trace) {}

 private:
  void OnStart() override { trace_ += fmt::format("s{} ", id_); }
  TaskStatus OnUpdate() override {
    trace_ += fmt::format("u{} ", id_);
    return Scripted(id_, ticks_++);
  }
  void OnEnd() override { trace_ += fmt::format("e{} ", id_); }

  int id_;
  int ticks_ = 0;
  std::string& trace_;
};

// The same graph ticked from the root on every tick, as a plain reading of the rules: the tree skips the
// composites that would only pass a running status on, and must write the very same trace.
class WholeTick {
 public:
  WholeTick(const nlohmann::json& graph, std::string& trace) : root_(Read(graph)), trace_(trace) {}

  TaskStatus Tick() { return Tick(root_); }
  void Abort() { Abort(root_); }

 private:
  struct Task {
    std::string type;
    int id = 0;
    int ticks = 0;
    std::vector<Task> children;
    bool running = false;
    std::size_t current = 0;
  };

  static Task Read(const nlohmann::json& node) {
    Task task{node.at("type").get<std::string>(), node.value("id", 0)};
    for (const auto& child : node.value("children", nlohmann::json::array()))
      task.children.push_back(Read(child));
    return task;
  }

  TaskStatus Tick(Task& task) {
    if (!task.running) {
      task.running = true;
      task.current = 0;
      if (task.type == "Leaf") trace_ += fmt::format("s{} ", task.id);
    }
    const TaskStatus status = Update(task);
    if (status != TaskStatus::Running) Abort(task);
    return status;
  }

  TaskStatus Update(Task& task) {
    if (task.type == "Leaf") {
      trace_ += fmt::format("u{} ", task.id);
      return Scripted(task.id, task.ticks++);
    }
    if (task.type == "UntilSuccess")
      return Tick(task.children[0]) == TaskStatus::Success ? TaskStatus::Success : TaskStatus::Running;
    if (task.type == "Interrupt")
      return Tick(task.children[0]) == TaskStatus::Success ? TaskStatus::Success : Tick(task.children[1]);
    const TaskStatus goOn = task.type == "Sequence" ? TaskStatus::Success : TaskStatus::Failure;
    for (; task.current < task.children.size(); ++task.current) {
      if (const TaskStatus status = Tick(task.children[task.current]); status != goOn) return status;
    }
    return goOn;
  }

  void Abort(Task& task) {
    if (!task.running) return;
    task.running = false;
    if (task.type == "Leaf") trace_ += fmt::format("e{} ", task.id);
    for (Task& child : task.children) Abort(child);
  }

  Task root_;
  std::string& trace_;
};

// Graphs of every built-in composite, nested a few deep, ticked for a long while with a rest now and then
// and a restart whenever the root ends.
TEST(BehaviourTree, GoesStraightToTheRunningTaskWithTheSameTicksAsFromTheRoot) {
  Playtest play;
  unsigned seed = 11;
  const auto next = [&seed](int below) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(below));
  };
  int leaves = 0;
  std::function<nlohmann::json(int)> shape = [&](int depth) -> nlohmann::json {
    const int kind = depth <= 0 ? 4 : next(5);
    if (kind == 4) return {{"type", "Leaf"}, {"id", ++leaves}};
    nlohmann::json node{{"type", std::array{"Sequence", "Selector", "UntilSuccess", "Interrupt"}[kind]}};
    const int children = kind == 2 ? 1 : kind == 3 ? 2 : 1 + next(3);
    for (int child = 0; child < children; ++child) node["children"].push_back(shape(depth - 1 - next(2)));
    return node;
  };

  for (int graph = 0; graph < 40; ++graph) {
    const nlohmann::json json = shape(4);
    std::string trace, expected;
    const Node node = Stage::Current().Instantiate("PathPoint", Stage::Current().Root());
    auto& tree = node.Bind<BehaviourTree>();
    tree.Load(json.dump(), [&](const TaskSettings& task) -> TaskPointer {
      return task.type == "Leaf" ? std::make_unique<Leaf>(static_cast<int>(task.Number("id", 0)), trace)
                                 : nullptr;
    });
    tree.OnEnded(node.Life(), [&tree] { tree.Restart(); });
    node.SetActive(true);
    WholeTick whole(json, expected);

    for (int tick = 0; tick < 300; ++tick) {
      if (tick % 97 == 96) {
        node.SetActive(false);
        whole.Abort();
        node.SetActive(true);
        ASSERT_EQ(trace, expected) << json.dump() << " at rest " << tick;
      }
      Loop::Current().Step(Loop::kFixedStep);
      whole.Tick();
      ASSERT_EQ(trace, expected) << json.dump() << " at tick " << tick;
    }
    node.Destroy();
  }
}

}  // namespace
}  // namespace wuguan
