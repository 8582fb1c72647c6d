#pragma once

#include <map>

#include "frame/shell/main/ToDoList.h"
#include "frame/ui/MainScreen.h"
#include "persistence/seams/MainScreenStrips.h"

namespace wuguan {

// The main screen: the buttons, strips and lists drawn over the hall.
class UIMainPanel : public UIElement, public IMainScreen, public IMainScreenStrips {
 public:
  using UIElement::UIElement;

  void Init();

 private:
  // A strip's icons, by the id of the guest or the arrival time of the event.
  using Icons = std::multimap<std::string, Node>;

  void ButtonAddListener();
  void OnBuildingMenu() const;
  // Hides the newcomer's words at once.
  void EndTalk();
  static void RemoveIcon(Icons& icons, const std::string& key);

  void Update() override;
  void PanelMoved(int panelIndex) override;
  void ChangePanelButtonInteractable(bool interactable) override;
  void ChangePanelButtonShowOrHide(int direction, bool isShow) override;
  void AttractGuestTalk() override;
  Node Element(std::string_view name) const override;

  void AddSpecialGuest(const std::string& id) override;
  void RemoveSpecialGuest(const std::string& id) override;
  void AddWuGuanEvent(const WuGuanEvent& event) override;
  void RemoveWuGuanEvent(const WuGuanEvent& event) override;
  void RefreshWuGuanTask() override;
  void RefreshToDoList() override { toDoList_.Refresh(); }
  void HandOverSeasonLeftovers() override;

  // By direction.
  const std::vector<Button> ChangePanelButton{Find("Btn_Up"), Find("Btn_Down"), Find("Btn_Left"),
                                              Find("Btn_Right")};
  Button Btn_BuildingMenu = Find("Btn_BuildingMenu");
  Button Btn_WuGuanTask = Find("Btn_WuGuanTask");
  MyText Text_WuGuanTask = Find("Text_WuGuanTask");
  MyText Text_WuGuanTaskState = Find("Text_WuGuanTaskState");
  MyText Text_WuGuanTaskPro = Find("Text_WuGuanTaskPro");
  Node Ept_GuestTalk = Find("Ept_GuestTalk");
  MyText Text_Talk = Find("Text_Talk");
  Node guestStrip_ = Find("SpecialGuest");
  Node eventStrip_ = Find("WuGuanEvent");
  ToDoList& toDoList_ = Find("ToDoList").Bind<ToDoList>();
  // A handover is waiting for the screens over the hall to close.
  bool leftoversWaiting_ = false;

  Icons guestIcons_;
  Icons eventIcons_;
  // What Element found, by name.
  mutable std::map<std::string, Node, std::less<>> found_;
  Tween talk_;
  // The camera is away from the hall, so the build button leads back to it.
  bool openMartialClub_ = false;
  // The camera shows the main hall, where guests come in.
  bool hallInView_ = true;
};

}  // namespace wuguan
