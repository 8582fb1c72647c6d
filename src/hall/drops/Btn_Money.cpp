/*
 * Tosses a pile of money on the floor, waits for a tap and flies the pile to the money bar. A tap
 * goes to DropSystem, which takes all landed piles of the same kind, adds up their values and
 * calls Fly on each. Fly is therefore only the picture of a payment and adds no money.
 */
#include "hall/drops/Btn_Money.h"

#include "frame/data/GameQueries.h"
#include "frame/ui/MainScreen.h"
#include "hall/guests/GuideTriggers.h"
#include "hall/walkers/MainHall.h"

namespace wuguan {
namespace {

constexpr float kTossSeconds = 0.5f;
constexpr Vec2 kToss{50, 70};
constexpr float kFlightSeconds = 0.5f;
constexpr float kLandingScale = 0.5f;

// Edges are measured from the left of the main hall's cell.
constexpr float kHalfCell = 375;
constexpr float kRoomNeeded = 130;
constexpr std::pair<float, float> kRightEdges[] = {{-75, 0}, {700, 825}, {1575, 1650}};

float SideShift(MoneyType type) {
  switch (type) {
    case MoneyType::X1: return 120;
    case MoneyType::X3: return 80;
    default: return 0;
  }
}

}  // namespace

void Btn_Money::Init(Encoded value, MoneyType type, std::function<void()> landed) {
  Value = std::move(value);
  moneyType_ = type;
  const bool large =
      DataEncryptManager::StringToIntDecoder(Value) > GameQueries::GetMostExpensiveKongfu().Price;
  Img_Money.SetSprite(large ? "Money_Heap" : "Money_Pile");
  Picture.SetInteractable(false);
  Picture.OnClick([this] { TakeMoney(); });

  // Decided before the shift below, because NeedRotate reads the node's present position.
  const float side = NeedRotate() ? -1 : 1;
  Self().SetX(Self().Position().x + side * SideShift(type));
  Self().SetScale({side, 1});
  // The node's own flip mirrors the path of the toss. Flipping the picture a second time cancels
  // that for the picture, so the coins are not drawn mirrored.
  Picture.SetScale({side, 1});
  // The paid facilities stand by the camera's arrow, under which a tossed pile would land.
  const float toss = type < MoneyType::X1 ? kToss.x : 0;
  Picture.SetPosition({0, kToss.y});
  Tween::Sequence(Life())
      .Append(Tween::To(Life(), kTossSeconds, [this, toss](float share) { Picture.SetX(toss * share); }))
      .Join(Picture.MoveYTo(0, kTossSeconds).SetEase(Ease::OutBounce))
      .OnComplete([this, landed = std::move(landed)] {
        Picture.SetInteractable(true);
        landed();
      });
}

bool Btn_Money::NeedRotate() const {
  const float x = MainHall().Self().FromWorld(Self().WorldPosition()).x;
  // How far right the pile may reach. With a width of 100, x = 150 gives 705, which lies between
  // 700 and 825, so the toss goes left; x = 100 gives 655 and it goes right.
  const float reach = x + kHalfCell + kRoomNeeded + width_ / 2;
  return std::ranges::any_of(kRightEdges,
                             [reach](auto edge) { return edge.first < reach && reach < edge.second; });
}

void Btn_Money::TakeMoney() const {
  GuideTriggers::JudgeSatisfyEnd(GuideTriggers::kCollectMoney);
  DropSystem::Instance().TakeAllBtnMoney(*this, moneyType_);
}

void Btn_Money::Fly() const {
  // The pile has left its list by now, and a tap in flight would collect the kind again.
  Picture.SetInteractable(false);
  // The top layer keeps it in front of the hall, and on course while the camera moves.
  Self().SetParentKeepingWorldPosition(MainPanel::Current()->TopUI());
  // Measured from the middle of the picture but applied to the node, so that the coins and not the
  // node's origin head for the icon.
  const Vec2 way = MainScreen::Element("Image_Money").WorldPosition() - Picture.WorldRect().Centre();
  Picture.ScaleTo(Picture.Scale() * kLandingScale, kFlightSeconds).SetEase(Ease::InQuad);
  Self().MoveToWorld(Self().WorldPosition() + way, kFlightSeconds).SetEase(Ease::InQuad).OnComplete([this] {
    Recycle();
  });
}

void Btn_Money::Recycle() const {
  // Finds nothing after a flight or a theft, since both empty the list first.
  DropSystem::Instance().RemoveMoney(*this);
  FactoryManager::Recycle(Self());
}

}  // namespace wuguan
