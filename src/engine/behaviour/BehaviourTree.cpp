/*
 * Builds a tree of tasks from a graph's JSON text and ticks it from Update. Load turns the text
 * into a Shape, which trees with the same text share, and Build makes from it tasks that belong to
 * this tree alone. Tasks keep their state between ticks, so a tick goes on where the last one
 * stopped. Whatever would abort the tree during a tick waits in afterTick_ until the tick is over.
 */
#include "engine/behaviour/BehaviourTree.h"
#include "engine/system/JsonBounds.h"
#include "engine/system/Runtime.h"

#include <nlohmann/json.hpp>

namespace wuguan {
namespace {

using Tasks = std::vector<TaskPointer>;

// However a composite ends, it aborts all its children. Abort does nothing to a child that isn't
// running, so only unfinished ones are affected.
class Composite : public BehaviourTask {
 public:
  explicit Composite(Tasks children) : children_(std::move(children)) {}

 protected:
  void OnEnd() override {
    for (const TaskPointer& child : children_) child->Abort();
  }

  Tasks children_;
};

// Runs its children in turn for as long as they end with `goOn`.
class Series : public Composite {
 public:
  Series(Tasks children, TaskStatus goOn) : Composite(std::move(children)), goOn_(goOn) {}

 private:
  void OnStart() override { current_ = 0; }
  TaskStatus OnUpdate() override {
    // current_ outlasts a Running result: if a Selector's first child fails and its second is
    // running, the next tick begins at the second. With no children the result is `goOn_`, so an
    // empty Sequence succeeds and an empty Selector fails.
    for (; current_ < children_.size(); ++current_) {
      if (const TaskStatus status = children_[current_]->Tick(); status != goOn_) return status;
    }
    return goOn_;
  }

  TaskStatus goOn_;
  std::size_t current_ = 0;
};

// A child that fails has ended, so it starts afresh at the next tick; meanwhile this task reports
// Running.
class UntilSuccess : public Composite {
  using Composite::Composite;
  TaskStatus OnUpdate() override {
    return children_[0]->Tick() == TaskStatus::Success ? TaskStatus::Success : TaskStatus::Running;
  }
};

// The first child is ticked before the second every time. Its success ends the whole, and OnEnd
// then aborts a second child still under way; otherwise the second child's status decides.
class Interrupt : public Composite {
  using Composite::Composite;
  TaskStatus OnUpdate() override {
    return children_[0]->Tick() == TaskStatus::Success ? TaskStatus::Success : children_[1]->Tick();
  }
};

class SetBool : public BehaviourTask {
 public:
  // The name is turned into a slot once, while the tree is built, so a tick needs no search.
  SetBool(BehaviourTree& tree, std::string_view variable) : tree_(tree), variable_(tree.SlotOf(variable)) {}

 private:
  TaskStatus OnUpdate() override {
    tree_.SetVariable(variable_, true);
    return TaskStatus::Success;
  }

  BehaviourTree& tree_;
  BehaviourTree::Slot variable_;
};

// A graph as its text gives it, read once for every tree that runs it.
struct Shape {
  TaskSettings settings;
  std::vector<Shape> children;
};

// Strings go to the texts, the type among them, and numbers and booleans to the numbers, true as
// 1. A node without a type raises, as does any other value that can't be read as a number.
Shape Read(const nlohmann::json& node) {
  Shape shape;
  shape.settings.type = node.at("type").get<std::string>();
  for (const auto& [key, value] : node.items()) {
    if (key == "children") {
      for (const auto& child : value) shape.children.push_back(Read(child));
    } else if (value.is_string()) {
      shape.settings.texts[key] = value.get<std::string>();
    } else {
      shape.settings.numbers[key] = value.is_boolean() ? value.get<bool>() : value.get<float>();
    }
  }
  return shape;
}

// Every walker of a kind loads the same graph: its text is read once in a run. A few graphs exist; should
// a run load many more, the oldest are read again.
class Shapes {
 public:
  // The reference holds until the store is next cleared, so it is for immediate use, as in Load.
  const Shape& Of(std::string_view json) {
    if (const auto found = shapes_.find(json); found != shapes_.end()) return found->second;
    kAssetBounds.Require(json, "行为树");
    Shape shape = Read(nlohmann::json::parse(json));
    // The 33rd different graph empties the whole store before it goes in. The text has been parsed
    // by then, so a faulty one costs no graph already kept.
    if (shapes_.size() >= kMostKept) shapes_.clear();
    return shapes_.emplace(std::string(json), std::move(shape)).first->second;
  }

 private:
  static constexpr std::size_t kMostKept = 32;

  std::map<std::string, Shape, std::less<>> shapes_;
};

TaskPointer Build(const Shape& shape, BehaviourTree& tree, const TaskFactory& factory) {
  Tasks children;
  children.reserve(shape.children.size());
  for (const Shape& child : shape.children) children.push_back(Build(child, tree, factory));

  const TaskSettings& settings = shape.settings;
  const std::string& type = settings.type;
  if (type == "Sequence") return std::make_unique<Series>(std::move(children), TaskStatus::Success);
  if (type == "Selector") return std::make_unique<Series>(std::move(children), TaskStatus::Failure);
  // The number of children is part of the match: an UntilSuccess with two children fits nothing
  // and raises below.
  if (type == "UntilSuccess" && children.size() == 1)
    return std::make_unique<UntilSuccess>(std::move(children));
  if (type == "Interrupt" && children.size() == 2) return std::make_unique<Interrupt>(std::move(children));
  if (type == "SetBool") return std::make_unique<SetBool>(tree, settings.Text("variable"));
  // Only a task without children is offered to the game's factory, and only after the names above.
  if (TaskPointer task = children.empty() ? factory(settings) : nullptr) return task;
  throw std::invalid_argument(fmt::format("there is no task {} with {} children", type, children.size()));
}

}  // namespace

void BehaviourTree::Load(std::string_view json, const TaskFactory& factory) {
  // root_ changes only once the whole tree is built, so a graph that raises leaves the former tree
  // in place.
  root_ = Build(Runtime::State<Shapes>().Of(json), *this, factory);
}

void BehaviourTree::Restart() {
  AfterTick([this] {
    SetEnabled(false);
    SetEnabled(true);
  });
}

// Runs the action at once outside a tick. During one it waits, since an abort would call OnEnd on
// tasks whose OnUpdate has not yet returned.
void BehaviourTree::AfterTick(std::function<void()> action) {
  ticking_ ? afterTick_.push_back(std::move(action)) : action();
}

BehaviourTree::Slot BehaviourTree::SlotOf(std::string_view name) {
  const auto found = std::ranges::find(names_, name);
  if (found != names_.end()) return static_cast<Slot>(found - names_.begin());
  // Names and values grow together and never shrink, so a slot handed out stays valid for the
  // tree's life.
  names_.emplace_back(name);
  values_.push_back(false);
  return names_.size() - 1;
}

// Unlike SlotOf, this makes no slot for an unknown name, which reads as false.
bool BehaviourTree::Variable(std::string_view name) const {
  const auto found = std::ranges::find(names_, name);
  return found != names_.end() && values_[found - names_.begin()];
}

void BehaviourTree::SetVariable(std::string_view name, bool value) {
  // A variable that was never set is false already.
  if (value || std::ranges::find(names_, name) != names_.end()) SetVariable(SlotOf(name), value);
}

void BehaviourTree::OnDisable() {
  running_ = false;
  if (root_) AfterTick([this] { root_->Abort(); });
}

void BehaviourTree::Update() {
  if (!running_ || !root_) return;
  bool ended = false;
  ticking_ = true;
  // A tick runs inside the frame's piece of work, so it needs a handler but no scope of its own.
  try {
    ended = root_->Tick() != TaskStatus::Running;
  } catch (const std::exception& failure) {
    // `ended` is still false here, so the tree stays running and is ticked again at the next
    // update.
    LogUncaught(failure);
  }
  ticking_ = false;
  if (ended) {
    // Cleared before the signal, so that a listener which starts the tree again isn't undone
    // afterwards.
    running_ = false;
    ended_.Emit();
  }
  if (afterTick_.empty()) return;
  // The list is taken out whole before it runs. An action that calls AfterTick in turn is carried
  // out at once, as the tick is over.
  for (const auto& action : std::exchange(afterTick_, {})) action();
}

}  // namespace wuguan
