#pragma once

#include <chrono>
#include <map>
#include <optional>

#include "frame/ui/UIPanel.h"

namespace wuguan {

// Opens, finds and closes screens by class. A screen's template is named after its class.
class PanelDock {
 public:
  // The live panel of that class is opened again; without one, it is made in the layer of `level`.
  template <class T>
  static T* OpenPanel(UILevel level, typename T::DataType data = {}) {
    const auto start = std::chrono::steady_clock::now();
    T* panel = GetPanel<T>();
    const bool fresh = !panel;
    if (fresh) panel = &Create(TypeName<T>(), level).template Bind<T>();
    static_cast<Panel<typename T::DataType>*>(panel)->data_ = std::move(data);
    Present(*panel, fresh, level);
    Timed(TypeName<T>(), std::chrono::steady_clock::now() - start);
    return panel;
  }
  template <class T>
  static T* OpenPanel(typename T::DataType data = {}) {
    return OpenPanel<T>(UILevel::Common, std::move(data));
  }

  // Open or kept hidden; null when there is none. Do not hold the pointer beyond the frame.
  template <class T>
  static T* GetPanel() {
    return static_cast<T*>(Find(TypeName<T>()));
  }
  // Null unless it is open.
  template <class T>
  static T* GetOpenPanel() {
    T* panel = GetPanel<T>();
    return panel && panel->IsOpen() ? panel : nullptr;
  }

  static void ClosePanel(std::string_view panelName);
  // Destroys every panel, kept or not.
  static void CloseAllPanel();
  static UIRoot& Root() { return UIRoot::Instance(); }

  // Every screen of the game by name, with a way to open it with empty data. See REGISTER_SCREEN.
  using Screens = std::map<std::string, std::function<void()>, std::less<>>;
  static Screens& AllScreens();
  // How long the latest opening of the screen took, from the call until it was shown; none before the first.
  static std::optional<std::chrono::duration<double>> LatestOpening(std::string_view name);
  template <class T>
  static bool Register() {
    return AllScreens().emplace(TypeName<T>(), [] { OpenPanel<T>(); }).second;
  }

 private:
  friend class UIPanel;

  static Node Create(std::string_view name, UILevel level);
  static void Present(UIPanel& panel, bool fresh, UILevel level);
  static UIPanel* Find(std::string_view name);
  static void Forget(const UIPanel& panel);
  static void Timed(std::string_view name, std::chrono::duration<double> opening);
};

}  // namespace wuguan

// Stands once in each screen's source file, and so makes the tests open the screen at every size.
#define REGISTER_SCREEN(Screen) \
  [[maybe_unused]] const bool kRegistered##Screen = PanelDock::Register<Screen>()
