// The record that carries the hall master's own JSON text.
#pragma once

#include <string>

#include "persistence/store/SavedField.h"

namespace wuguan {

struct ZhangMenSava {
  static constexpr const char* kFile = "ZhangMen";

  WUGUAN_FIELD_OR_NULL(std::string, ZhangMenData);
};

class SaveSystemZhangMen {
 public:
  ZhangMenSava GetDefaulZhangMenSave() const { return {}; }
  // Empty until a hall master has been saved.
  std::string LoadZhangMenData() const;
  void SaveZhangMenData(const std::string& json) const;
};

}  // namespace wuguan
