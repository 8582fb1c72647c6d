/*
 * Keeps a table from script names to functions that bind the component, which templates look up
 * for each new copy.
 */
#include "engine/scene/TemplateScripts.h"

#include <QQuickItem>
#include <map>

#include "engine/system/Log.h"

namespace wuguan {
namespace {

// Filled before main, and only read afterwards.
auto& Binders() {
  // Built on first use, so registrations from any source file find it ready, whatever order they
  // run in.
  static std::map<std::string, void (*)(const Node&), std::less<>> binders;
  return binders;
}

}  // namespace

bool TemplateScripts::Add(std::string_view script, void (*bind)(const Node&)) {
  // A name already taken keeps its first binder.
  return Binders().emplace(script, bind).second;
}

void TemplateScripts::Attach(std::string_view script, const Node& node) {
  const auto binder = Binders().find(script);
  if (binder == Binders().end()) return Log::Fault("no script is named {}", script);
  binder->second(node);
}

std::string TemplateScripts::Setting(const Node& node, const char* name) {
  return node.Item() ? node.Item()->property(name).toString().toStdString() : "";
}

}  // namespace wuguan
