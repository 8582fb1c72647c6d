#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "progress/reddots/RedPointTreeTypeSearch.h"

namespace wuguan {

// Shows a dot while anything at or below its node of the red-dot tree is lit. Its template binds it. Each
// time it comes on stage it has the conditions below it evaluated, so a screen opens with the right dots.
class Ept_RedPoint : public Component {
 public:
  explicit Ept_RedPoint(Node node);

  // Gives a disciple's id, or a ranger's encoded one, to every widget at or below `root`.
  static void SetMultIDBelow(const Node& root, const std::string& id);
  // Does nothing on a shared dot. The id is forgotten when the widget closes or returns to its pool.
  void SetMultID(const std::string& id);
  // For an element whose dot depends on what it shows, such as the nth slot.
  void SetDetail(RedPointTreeDetailType detail);

  void Refresh();
  void SetImage(bool red) const { Img_RedPoint.SetActive(red); }

 private:
  void OnEnable() override { Refresh(); }
  void OnDisable() override { UnBind(); }
  void UnBind() const;

  Node Img_RedPoint = Find("Img_RedPoint");
  RedPointPath path_;
  std::string multID_;
  Lifetime multLife_;
};

}  // namespace wuguan
