/*
 * Slides the list of waiting matters in and out, filling it before it comes in and again on a
 * refresh while it shows. The entries come from the connected IToDoSource and are recycled once
 * the list has slid away.
 */
#include "frame/shell/main/ToDoList.h"

#include "engine/system/Seam.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/MainScreen.h"

namespace wuguan {
namespace {

constexpr float kShownX = -375;
constexpr float kSlideSeconds = 0.5f;
constexpr int kMostEntries = 3;

}  // namespace

void ToDoList::Awake() {
  Img_Direction.SetScale({-1, 1});
  OnClick("Btn_ToDoList", [this] { Hidden() ? SlideIn() : SlideOut(); });
}

void ToDoList::Refresh() {
  if (!Hidden() && !MakeToDoList()) SlideOut();
}

// Judged by the present position, even in mid-slide. With a width of 400 the list rests at -375 or
// -775, and anything below -575 counts as hidden.
bool ToDoList::Hidden() const { return Self().Position().x < kShownX - Self().Size().x / 2; }

void ToDoList::SlideIn() {
  if (!MakeToDoList()) return GameToolsSystem::Tip(ExcelTextType::NoToDoList);
  Img_Direction.SetScale(1);
  slide_.Kill();
  slide_ = Self().MoveXTo(kShownX, kSlideSeconds);
}

void ToDoList::SlideOut() {
  Img_Direction.SetScale({-1, 1});
  slide_.Kill();
  slide_ = Self().MoveXTo(kShownX - Self().Size().x, kSlideSeconds).OnComplete([this] {
    FactoryManager::RecycleAllChild(Trans_ToDoList);
  });
}

bool ToDoList::MakeToDoList() const {
  FactoryManager::RecycleAllChild(Trans_ToDoList);
  IToDoSource* source = Seam<IToDoSource>::Get();
  if (!source || !source->HasToDos()) return false;
  source->MakeToDoEntries(Trans_ToDoList, kMostEntries);
  return true;
}

}  // namespace wuguan
