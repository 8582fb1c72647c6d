#include "frame/ui/UIPanel.h"

#include "engine/scene/Stage.h"
#include "engine/system/Log.h"
#include "frame/kit/AudioManager.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

void UIPanel::Open() {
  state_ = PanelState::Opening;
  closed_ = false;
  PlaceInLayer();
  PlayOpenMusic();
  OnOpen();
}

void UIPanel::Show() {
  Self().SetActive(true);
  OnShow();
}

void UIPanel::Hide() {
  state_ = PanelState::Hide;
  OnHide();
  Self().SetActive(false);
}

void UIPanel::CloseSelf() { Close(DestroyedOnClose); }

void UIPanel::PlayOpenMusic() {
  AudioManager::Instance().PlayEffect(PopPanel ? "Music_OpenPopPanel" : "Music_OpenPanel");
}

void UIPanel::Init(PanelInfo info) {
  info_ = std::move(info);
  OnInit();
  ButtonAddListener();
}

void UIPanel::Close(bool destroyed) {
  // Forgotten first, so that what runs on closing may open this screen afresh.
  if (destroyed) PanelDock::Forget(*this);
  if (!std::exchange(closed_, true)) {
    if (onClosed_) Guarded(std::exchange(onClosed_, {}));
    state_ = PanelState::Closed;
    Guarded([this] { OnClose(); });
    // A kept panel may just have been opened again.
    if (!closed_ && !destroyed) return;
    Hide();
    AudioManager::Instance().PlayEffect("Music_ClosePanel");
    FactoryManager::RecycleAllChild(RecycleList);
    Self().EndLife();
    Stage::Current().ScreenClosed();
    if (!destroyed) ForgetLater();
  }
  if (destroyed) Self().Destroy();
}

// The delay ends with the panel's life, which its next close renews: only the latest close counts.
void UIPanel::ForgetLater() {
  After(static_cast<float>(kKeptLife), [this] {
    if (!closed_) return;
    Close(true);
    Stage::Current().ReleaseLeftovers();
  });
}

void UIPanel::PlaceInLayer() const {
  if (!NeedMoneyUI) return Self().SetAsLastSibling();
  const Node layer = Self().Parent();
  for (int i = 1; i < layer.ChildCount(); ++i) {
    const UIPanel* sibling = layer.Child(i).Get<UIPanel>();
    if (sibling && sibling->NeedMoneyUI) Self().SetSiblingIndex(i + 1);
  }
}

}  // namespace wuguan
