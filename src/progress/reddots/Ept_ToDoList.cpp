#include "progress/reddots/Ept_ToDoList.h"

#include "engine/system/Seam.h"
#include "engine/system/Text.h"
#include "progress/reddots/RedPointTreeSystem.h"
#include "progress/tasks/GoActions.h"
#include "tables/tasks/PropertyToDoList.h"

namespace wuguan {

void Ept_ToDoList::Init(const RedPointTree& node) const {
  // A text that is no number becomes 0; an id without a row leaves the description blank.
  const int id = ParseNumber<int>(node.ExcelID).value_or(0);
  const PropertyToDoList* row = PropertyToDoListManager::Load().Find(id);
  Label(Find("Text_Des")).SetText(row ? row->Description() : "");
  OnClick("Btn_Click", [go = GoActions::GetToDoAction(id, node.MultID)] {
    if (go) go();
  });
}

ToDoSource::ToDoSource() { Seam<IToDoSource>::Connect(*this, scope_.Life()); }

bool ToDoSource::HasToDos() { return !RedPointTreeSystem::Instance().RedUnderTrees().empty(); }

void ToDoSource::MakeToDoEntries(const Node& list, int most) {
  // Neighbouring dots, such as the four vats, share one line.
  std::string previous;
  for (const RedPointTree* node : RedPointTreeSystem::Instance().RedUnderTrees()) {
    // The exchange stores this node's ExcelID while comparing the one before, so the run A, A, B,
    // A gives three lines.
    if (std::exchange(previous, node->ExcelID) == node->ExcelID) continue;
    // Repeats are skipped before this count, so they use up none of the allowed lines.
    if (most-- == 0) return;
    FactoryManager::GetTemplateScriptSync<Ept_ToDoList>(list).Init(*node);
  }
}

}  // namespace wuguan
