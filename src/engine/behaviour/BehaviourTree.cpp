#include "engine/behaviour/BehaviourTree.h"
#include "engine/system/JsonBounds.h"

#include <nlohmann/json.hpp>

namespace wuguan {
namespace {

using Tasks = std::vector<TaskPointer>;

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
    for (; current_ < children_.size(); ++current_) {
      if (const TaskStatus status = children_[current_]->Tick(); status != goOn_) return status;
    }
    return goOn_;
  }

  TaskStatus goOn_;
  std::size_t current_ = 0;
};

class UntilSuccess : public Composite {
  using Composite::Composite;
  TaskStatus OnUpdate() override {
    return children_[0]->Tick() == TaskStatus::Success ? TaskStatus::Success : TaskStatus::Running;
  }
};

class Interrupt : public Composite {
  using Composite::Composite;
  TaskStatus OnUpdate() override {
    return children_[0]->Tick() == TaskStatus::Success ? TaskStatus::Success : children_[1]->Tick();
  }
};

class SetBool : public BehaviourTask {
 public:
  SetBool(BehaviourTree& tree, std::string variable) : tree_(tree), variable_(std::move(variable)) {}

 private:
  TaskStatus OnUpdate() override {
    tree_.SetVariable(variable_, true);
    return TaskStatus::Success;
  }

  BehaviourTree& tree_;
  std::string variable_;
};

TaskPointer Build(const nlohmann::json& node, BehaviourTree& tree, const TaskFactory& factory) {
  TaskSettings settings;
  settings.type = node.at("type").get<std::string>();
  Tasks children;
  for (const auto& [key, value] : node.items()) {
    if (key == "children") {
      for (const auto& child : value) children.push_back(Build(child, tree, factory));
    } else if (value.is_string()) {
      settings.texts[key] = value.get<std::string>();
    } else {
      settings.numbers[key] = value.is_boolean() ? value.get<bool>() : value.get<float>();
    }
  }

  const std::string& type = settings.type;
  if (type == "Sequence") return std::make_unique<Series>(std::move(children), TaskStatus::Success);
  if (type == "Selector") return std::make_unique<Series>(std::move(children), TaskStatus::Failure);
  if (type == "UntilSuccess" && children.size() == 1)
    return std::make_unique<UntilSuccess>(std::move(children));
  if (type == "Interrupt" && children.size() == 2) return std::make_unique<Interrupt>(std::move(children));
  if (type == "SetBool") return std::make_unique<SetBool>(tree, settings.Text("variable"));
  if (TaskPointer task = children.empty() ? factory(settings) : nullptr) return task;
  throw std::invalid_argument(fmt::format("there is no task {} with {} children", type, children.size()));
}

}  // namespace

void BehaviourTree::Load(std::string_view json, const TaskFactory& factory) {
  kAssetBounds.Require(json, "行为树");
  root_ = Build(nlohmann::json::parse(json), *this, factory);
}

void BehaviourTree::Restart() {
  AfterTick([this] {
    SetEnabled(false);
    SetEnabled(true);
  });
}

void BehaviourTree::AfterTick(std::function<void()> action) {
  ticking_ ? afterTick_.push_back(std::move(action)) : action();
}

void BehaviourTree::SetVariable(std::string_view name, bool value) {
  if (value == Variable(name)) return;
  if (value) {
    trueVariables_.emplace(name);
  } else {
    trueVariables_.erase(trueVariables_.find(name));
  }
}

void BehaviourTree::OnDisable() {
  running_ = false;
  if (root_) AfterTick([this] { root_->Abort(); });
}

void BehaviourTree::Update() {
  if (!running_ || !root_) return;
  bool ended = false;
  ticking_ = true;
  Guarded([&] { ended = root_->Tick() != TaskStatus::Running; });
  ticking_ = false;
  if (ended) {
    running_ = false;
    ended_.Emit();
  }
  for (const auto& action : std::exchange(afterTick_, {})) action();
}

}  // namespace wuguan
