#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

class IPanelBuildings;

// A group of pages of which at most one is open. A screen keeps one as a member.
class IPanelBuildingsMark {
 public:
  IPanelBuildings* CurrentBuildings() const;
  void CloseAll();

 private:
  friend class IPanelBuildings;

  Node current_;
};

// A page inside a screen. Its tab opens it, and cannot be pressed while it is open.
//
//   IPanelBuildingsMark tabs_;
//   GiftPage& gifts_ = Find("GiftPage").Bind<GiftPage>(&tabs_, Find("Btn_Gifts"));
class IPanelBuildings : public UIElement {
 public:
  // Without a group the page opens and closes on its own. `title` shows only while it is open.
  explicit IPanelBuildings(Node node, IPanelBuildingsMark* group = nullptr, Node tab = {}, Node title = {});

  // The group's open page is closed first, even when it is this one.
  virtual void OpenPanel();
  virtual void ClosePanel();
  // The content of a page whose first child is a scroll view.
  Node Content() const { return Self().Child(0).Child(0); }

 protected:
  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void Recycle() {}

  // A page with a canvas of its own is only not drawn while closed, and its components go on working.
  bool Canvas = false;

 private:
  void SetOpen(bool open) const;

  IPanelBuildingsMark* group_;
  Button tab_;
  Node Text_Title;
};

}  // namespace wuguan
