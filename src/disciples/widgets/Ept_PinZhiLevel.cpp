/*
 * Draws a grade's character as two images of one sprite, the word in the top colour and its foot
 * in the bottom one.
 */
#include "disciples/widgets/Ept_PinZhiLevel.h"

#include "frame/ui/GameToolsSystem.h"
#include "persistence/values/DiscipleData.h"
#include "tables/disciples/PropertyDiZiKongfuPinZhi.h"

namespace wuguan {

void Ept_PinZhiLevel::Init(std::string_view name, std::string_view grade) const {
  const Image word = Find("Img_Word"), foot = Find("Img_WordFoot"), shadow = Find("Img_Shadow");
  Color top = kWhite, bottom = kWhite;
  // The order matters: the name comes second, so its own colours replace those of the grade.
  GameToolsSystem::GetLevelColor(grade, top, bottom, word, shadow);
  GameToolsSystem::GetLevelColor(name, top, bottom, word, shadow);
  word.SetTint(top);
  // Copied only now, once both calls have had the word in hand.
  foot.SetSprite(word.GetSprite());
  foot.SetTint(bottom);
}

void Ept_PinZhiLevel::ShowRow(const Node& row, const DiscipleData& record) {
  const auto show = [&row](std::string_view stat, const Encoded& id) {
    const auto* grade = PropertyDiZiKongfuPinZhiManager::Load().Find(id);
    // An id without a grade leaves its widget as it was.
    if (grade) row.Find(stat).Find("Ept_PinZhiLevel").Bind<Ept_PinZhiLevel>().Init(grade->Name());
  };
  show("Wai", record.WaiPinZhiID);
  show("Nei", record.NeiPinZhiID);
  show("Qing", record.QingPinZhiID);
}

}  // namespace wuguan
