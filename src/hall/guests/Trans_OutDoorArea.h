#pragma once

#include "engine/scene/Component.h"

namespace wuguan {

class NormalGuest;

// The street outside the gate, with its queue. Only the first few guests stand there; the rest are a count.
class Trans_OutDoorArea : public Component {
 public:
  static constexpr int kMostQueued = 60;
  static constexpr int kMostShown = 6;

  using Component::Component;
  static Trans_OutDoorArea& Instance();

  int OutLineNum() const { return outLineNum_; }
  int LineNum() const { return lineNum_; }
  int Length() const { return outLineNum_ + lineNum_; }
  bool Full() const { return Length() >= kMostQueued; }
  // The same, and tells the player when it is.
  bool LineOverLoad() const;
  // Those for whom there is no room are turned away, and the player is told.
  void AddPeople(int count);

  // The head first.
  const std::vector<const NormalGuest*>& LineList() const { return lineList_; }
  bool InLine(const NormalGuest& guest) const;
  // Returns the guest just ahead; null at the head.
  const NormalGuest* AddLineList(const NormalGuest& guest);
  // Lets the next of those who wait out of sight come up the road.
  void RemoveLineList(const NormalGuest& guest);

  // The walker stays where it is on the screen.
  void PutInTrans(const Node& walker) const;

 private:
  void Update() override;
  void SaveAndRefresh();

  int outLineNum_ = 0;
  int lineNum_ = 0;
  std::vector<const NormalGuest*> lineList_;
};

}  // namespace wuguan
