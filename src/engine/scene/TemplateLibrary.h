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
  // Lets go of what was compiled for the templates of which no copy is left, which are compiled again when
  // next needed.
  void DropUnused();
  // Whether the template is compiled and ready to copy.
  bool Compiled(std::string_view name) const;
  // Fills the rows below `item` again, hidden ones included, as after a change of language.
  void Refill(QQuickItem& item) const;

  std::function<void(Node)> rowFiller;

 private:
  struct Template {
    QString name;
    std::unique_ptr<QQmlComponent> component;
    // The copies that exist.
    int copies = 0;
  };

  void Adopt(QQuickItem& item) const;

  QQmlEngine engine_;
  std::unique_ptr<QObject> themeHolder_;
  // By lower-case name.
  std::map<std::string, Template> templates_;
  // Holds the counting of copies, and goes before the templates, so that no copy that outlives them counts.
  QObject counting_;
};

}  // namespace wuguan
