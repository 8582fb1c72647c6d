/*
 * Shows a copy in progress by sliding a mask across the book, and clears the desk when the tween
 * is killed.
 */
#include "hall/scene/cells/CopyBookTable.h"

#include "hall/scene/StateSystem.h"

namespace wuguan {

void CopyBookTable::StartCopyBook(std::function<void()> done, const Sprite* book, int seconds) {
  // Must come before the new book is set, since the old copy's handler hides the picture and puts
  // the mask back.
  copying_.Kill();
  Img_Book.SetSprite(book);
  Img_Book.SetDrawn(true);
  // Both speeds divide the time: 60 seconds at speeds 2 and 1.5 take 20.
  const float duration = seconds / BuildingCopySpeed / StateSystem::Instance().LiuQingXuCopySpeed;
  copying_ = Mask.MoveYTo(Mask.Size().y / 2, duration).SetEase(Ease::Linear);
  copying_.OnKill([this, done = std::move(done)] {
    ClearDesk();
    if (done) done();
    PutIn();
  });
}

void CopyBookTable::CloseTween() {
  copying_.Kill();
  PutIn();
}

void CopyBookTable::ClearDesk() const {
  Img_Book.SetDrawn(false);
  Mask.SetY(-Mask.Size().y / 2);
}

}  // namespace wuguan
