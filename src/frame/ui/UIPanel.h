#pragma once

#include "frame/ui/UIElement.h"
#include "frame/ui/UIRoot.h"

namespace wuguan {

enum class PanelState { Opening, Hide, Closed };

// The base of every screen's open data, and the data of a screen that takes none.
struct UIPanelData {};

// How a panel was made.
struct PanelInfo {
  UILevel Level = UILevel::Common;
  std::string GameObjName;
};

// The life of a screen. Screens derive from Panel<Data>, and PanelDock opens them.
class UIPanel : public Component {
 public:
  using Component::Component;

  // Places the panel in its layer, plays its sound and runs OnOpen. A screen may call it to start over.
  void Open();
  void Show();
  void Hide();
  // Safe inside a handler: the object stays usable until the end of the frame. A second close does nothing.
  void CloseSelf();
  void Close() { CloseSelf(); }
  // Runs once, at the next close.
  void OnClosed(std::function<void()> action) { onClosed_ = std::move(action); }

  PanelState State() const { return state_; }
  bool IsOpen() const { return state_ == PanelState::Opening; }
  const PanelInfo& Info() const { return info_; }

  // A screen sets these in OnInit.
  // On every close, the children of these containers return to their pools.
  std::vector<Node> RecycleList;
  // Opens with the sound of a popup rather than that of a page.
  bool PopPanel = true;
  // Opens just above the last other panel with this flag, rather than on top of its layer.
  bool NeedMoneyUI = false;
  // Tools::CloseAllPanel leaves it open.
  bool TopUI = false;
  bool MoneyUI = false;
  // When false, closing hides the panel and keeps it, so that an opening soon after shows it at once rather
  // than making it again. A kept panel that stays closed as long as an idle pooled element lives is
  // destroyed. Such a screen makes on every open all that may have changed since the last.
  bool DestroyedOnClose = true;
  static constexpr double kKeptLife = FactoryManager::kUsualIdleLife;

 protected:
  // Once for each panel object, in this order.
  virtual void OnInit() {}
  virtual void ButtonAddListener() {}
  // On every open. Listeners, timers and tweens belong here, because a close ends them.
  virtual void OnOpen() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnClose() {}
  virtual void PlayOpenMusic();

 private:
  friend class PanelDock;

  void Init(PanelInfo info);
  void Close(bool destroyed);
  void PlaceInLayer() const;
  void ForgetLater();

  PanelInfo info_;
  PanelState state_ = PanelState::Opening;
  bool closed_ = false;
  std::function<void()> onClosed_;
};

// A screen that is opened with an OpenData.
template <class OpenData = UIPanelData>
class Panel : public UIPanel {
 public:
  using DataType = OpenData;
  using UIPanel::UIPanel;

  // What the latest open passed.
  const OpenData& Data() const { return data_; }

 private:
  friend class PanelDock;

  OpenData data_{};
};

}  // namespace wuguan
