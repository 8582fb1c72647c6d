#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/system/TypeName.h"

namespace wuguan {

// Components that a template asks for itself, with `property string script: "ClassName"`. Every new copy of
// such an object has the component bound, so the screen around it needs no code for it.
class TemplateScripts {
 public:
  template <class T>
  static bool Register() {
    return Add(TypeName<T>(), [](const Node& node) { node.Bind<T>(); });
  }

  // Logs a fault when no class of that name is registered.
  static void Attach(std::string_view script, const Node& node);
  // A text property that the template gave the object.
  static std::string Setting(const Node& node, const char* name);

 private:
  static bool Add(std::string_view script, void (*bind)(const Node&));
};

// Stands once in the component's source file.
#define REGISTER_SCRIPT(Script) \
  [[maybe_unused]] const bool kRegistered##Script = TemplateScripts::Register<Script>()

}  // namespace wuguan
