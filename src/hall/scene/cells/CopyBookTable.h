#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// A table at which a book is copied out, line by line. Nothing in the game starts one.
class CopyBookTable : public Component {
 public:
  using Component::Component;

  // `done` also runs when the copy is broken off.
  void StartCopyBook(std::function<void()> done, const Sprite* book, int seconds);
  void CloseTween();

  float BuildingCopySpeed = 1;
  // Tells the table's keeper that it is free again.
  std::function<void()> PutIn = [] {};

 private:
  void Awake() override { ClearDesk(); }
  void ClearDesk() const;

  Image Img_Book = Find("Img_Book");
  Node Mask = Find("Mask");
  Tween copying_;
};

}  // namespace wuguan
