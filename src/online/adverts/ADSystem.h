#pragma once

#include <functional>

#include "engine/system/Lifetime.h"
#include "online/adverts/IAdvertService.h"

namespace wuguan {

// Where an advert was offered. Analytics gets these numbers.
struct AdPosition {
  enum Code {
    SeeAd = 1,
    FreeYuanBao,
    DiscipleTest,
    AttractGuest,
    DiscipleInformation,
    ZhenyiReading,
    Farmland,
    PraySlot,
    Jubaopeng,
    MineHangUp,
    MineGameHint,
    SkillGet,
    TanXinTie,
    XinZhi,
    QieCuoLing,
    ShuaXinLing,
    XingXiaLing,
    DiscipleReveal,
    SpecialGuestGift,
  };
};

// Trades an advert for a reward. One reward is pending at a time, and it runs only if the advert earns it.
class ADSystem {
 public:
  ADSystem();
  static ADSystem& Instance();

  // The reward runs in a later fixed step, when its screen may be gone: it holds ids and values, and tests
  // its allowance again. `position` is an AdPosition.
  static void PlayAd(std::function<void()> doAfterAdComplete, int position);
  void ClearAction() { doAfterAdComplete_ = {}; }
  // Nothing is loaded ahead: readiness is tested when an advert is to be shown.
  static void LoadAd() {}
  static void LoadFail(bool showTip);

  // When false, every offer rewards without an advert.
  bool OpenAd = true;

 private:
  void PlayAction();
  void ShowRewardedVideo() const;
  void DoAction();
  void OnEvent(IAdvertService& service, AdvertEvent event, const std::string& detail);

  std::function<void()> doAfterAdComplete_;
  bool delay_ = false;
  Scope scope_;
};

}  // namespace wuguan
