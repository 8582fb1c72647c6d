/*
 * Fills an item cell from an id, an equipment row or a stack. The other two overloads go through
 * the one for an id, which looks the item up, sets its name and picture, and leaves glow,
 * background and frame to ShowGrade. Index1 must be set before ShowGrade runs, because the graded
 * background is derived from it.
 */
#include "frame/ui/rewards/Ept_PropertyGot.h"

#include <fmt/format.h>

#include "frame/data/ItemGroup.h"
#include "frame/kit/DataEncryptManager.h"
#include "tables/ExcelSystem.h"
#include "tables/equipment/PropertyEquipment.h"
#include "tables/insight/PropertyZhenYi.h"

namespace wuguan {
namespace {

// Ingredients and wines come in runs of six grades that share a picture.
constexpr int kFirstGraded = 3001;
constexpr int kLastGraded = 3030;
constexpr int kGrades = 6;

constexpr int kPlainFrame = 6;
constexpr int kRedGlowGrade = 6;
constexpr int kOrangeGlowGrade = 9;
constexpr int kTenThousand = 10000;

bool IsGraded(int id) { return id >= kFirstGraded && id <= kLastGraded; }
// The place within a run, from 0 to 5: 3008 gives (3008 - 3001) % 6 = 1. Ids outside the runs give
// 0.
int GradeOffset(int id) { return IsGraded(id) ? (id - kFirstGraded) % kGrades : 0; }

}  // namespace

void Ept_PropertyGot::Init(const std::string& id) {
  const PropertyProperty* item = ExcelSystem::GetPropertyProperty(id);
  if (!item) return;
  Index1 = item->GetID();
  Text_Property.SetText(item->Name());
  if (const Sprite* icon = GetSprite(item->ID())) Img_Property.SetSprite(icon);
  ShowGrade(item->ID());
}

void Ept_PropertyGot::Init(const PropertyEquipment& equipment) { Init(equipment.ID()); }

void Ept_PropertyGot::Init(const PropertyType& stack, bool white) {
  Init(stack.PropertyID);
  if (stack.Num > kTenThousand) {
    // Counted in units of ten thousand with one decimal, so 25000 reads 2.5. Exactly 10000 still
    // takes the other branch.
    Text_PropertyNum.Text(fmt::format("{:.1f}", static_cast<double>(stack.Num) / kTenThousand), 1);
  } else {
    Text_PropertyNum.Format(stack.Num);
  }
  Text_Property.SetColor(white ? kWhite : kBlack);
}

const Sprite* Ept_PropertyGot::GetSprite(const std::string& id) {
  const int number = DataEncryptManager::StringToIntDecoder(id);
  // Subtracting the offset leads back to the first id of the run: 3008 uses Property_3007.
  return FactoryManager::GetSprite(fmt::format("Property_{}", number - GradeOffset(number)));
}

void Ept_PropertyGot::ShowGrade(const std::string& id) const {
  const ItemGroup group = GroupOfItem(id);
  const auto* card = group == ItemGroup::InsightCard ? PropertyZhenYiManager::Load().Find(id) : nullptr;
  // Anything but an insight card found in its table counts as grade 0 and gets no glow. Grades 6
  // to 8 play the first glow, 9 and above the second.
  const int cardGrade = card ? card->GetPinZhi() : 0;
  Img_Light.SetActive(cardGrade >= kRedGlowGrade);
  if (Img_Light.Active()) {
    Img_Light.Play(cardGrade >= kOrangeGlowGrade ? "Effect_Book_Cheng" : "Effect_Book_Hong", true);
  }

  if (IsGraded(Index1)) return Img_Bg.SetSprite(fmt::format("ColorBg_{}", GradeOffset(Index1) + 1));
  const auto* piece = group == ItemGroup::Equipment ? PropertyEquipmentManager::Load().Find(id) : nullptr;
  Img_Bg.SetSprite("ColorBg_Common");
  Img_Frame.SetSprite(fmt::format("EquipmentPZ_{}", piece ? piece->GetPinZhi() : kPlainFrame));
}

}  // namespace wuguan
