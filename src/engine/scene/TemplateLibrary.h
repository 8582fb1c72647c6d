#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <map>

#include "engine/scene/Node.h"

namespace wuguan {

// The QML templates compiled into the program. They share one folder, so each can use any other by name.
class TemplateLibrary {
 public:
  TemplateLibrary();

  bool Has(std::string_view name) const;
  QQmlComponent& Prepare(std::string_view name);
  // Builds the copy under `workshop`, which is visible, and hands it to `parent` inactive.
  Node Instantiate(std::string_view name, QQuickItem& workshop, QQuickItem& parent);
  QVariant ThemeValue(std::string_view name);
  void CollectGarbage() { engine_.collectGarbage(); }
  // Fills the rows below `item` again, hidden ones included, as after a change of language.
  void Refill(QQuickItem& item) const;

  std::function<void(Node)> rowFiller;

 private:
  struct Template {
    QString name;
    std::unique_ptr<QQmlComponent> component;
  };

  void Adopt(QQuickItem& item) const;

  QQmlEngine engine_;
  std::unique_ptr<QObject> themeHolder_;
  // By lower-case name.
  std::map<std::string, Template> templates_;
};

}  // namespace wuguan
