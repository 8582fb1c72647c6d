/*
 * Loads both text tables from one JSON resource, indexes the fixed texts by "ParentName.Name", and
 * formats a row in the current display language. ExcelText gets no keys, so Row finds fixed texts
 * only.
 */
#include "frame/kit/UITextManager.h"

#include <nlohmann/json.hpp>

#include "engine/system/JsonBounds.h"
#include "engine/system/Runtime.h"
#include "frame/kit/FactoryManager.h"
#include "frame/kit/Language.h"

namespace wuguan {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(UIText, ParentName, Name, Fixed, Index, SimplifiedChineses,
                                   TraditionalChineses)

const std::vector<std::string>& UIText::Variants() const {
  return InDisplayLanguage(SimplifiedChineses, TraditionalChineses);
}

std::string UIText::Format(const TextArguments& arguments, int number) const {
  if (number >= 0 && number < std::ssize(Variants())) return FormatText(Variants()[number], arguments);
  // With 2 variants, number 5 puts "5" into the first one's {0}, and the given arguments are
  // dropped. A negative number takes this way too; a row without variants raises.
  return FormatText(Variants().at(0), MakeTextArguments(number));
}

UITextManager::UITextManager() {
  const auto text = FactoryManager::GetResource("UITextManager").value();
  kAssetBounds.Require(text, "文本表");
  const auto asset = nlohmann::json::parse(text);
  asset.at("FixedText").get_to(FixedText);
  asset.at("ExcelText").get_to(ExcelText);
  // Of rows with the same key, the last one wins.
  for (std::size_t i = 0; i < FixedText.size(); ++i)
    rowOfKey_[FixedText[i].ParentName + "." + FixedText[i].Name] = i;
}

const UITextManager& UITextManager::Get() { return Runtime::State<UITextManager>(); }

const UIText& UITextManager::Row(std::string_view key) const {
  const auto found = rowOfKey_.find(key);
  if (found == rowOfKey_.end()) throw std::out_of_range(fmt::format("缺少文本{}", key));
  return FixedText[found->second];
}

}  // namespace wuguan
