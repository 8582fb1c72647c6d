#include "frame/kit/MyText.h"

namespace wuguan {

void MyText::Fill() const {
  const auto& variants = UITextManager::Get().Row(Row()).Variants();
  if (variants.size() == 1 && variants[0].find("{0}") == std::string::npos) SetText(variants[0]);
}

void MyText::Text(const TextArguments& arguments, int number) const {
  TextArguments shown = arguments;
  // Arguments include names that the player typed, which must never act as markup.
  if (Rich()) std::ranges::transform(shown, shown.begin(), Escape);

  if (const std::string key = Row(); !key.empty()) {
    SetText(UITextManager::Get().Row(key).Format(shown, number));
  } else {
    SetText(number == 0 ? shown.at(0) : std::to_string(number));
  }
}

}  // namespace wuguan
