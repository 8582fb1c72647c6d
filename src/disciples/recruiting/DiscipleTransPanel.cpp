/*
 * Shows how many trainees have gathered and turns them into a disciple on a tap. Test decides
 * whether to ask first, and both ways lead to Convert, which spends the trainees, redraws the page
 * and opens the result.
 */
#include "disciples/recruiting/DiscipleTransPanel.h"

#include "disciples/recruiting/RecruitPanels.h"
#include "disciples/recruiting/Recruiting.h"
#include "engine/tween/Animator.h"

namespace wuguan {

namespace {

constexpr char kConversionState[] = "DiscipleTrans1To2";

}  // namespace

void DiscipleTransPanel::Awake() {
  constexpr float kFlashSeconds = 0.8f;
  OnClick("Btn_DiscipleTest", [this] { Test(); });
  Self().Bind<Animator>().Define(kConversionState, kFlashSeconds, [glow = Find("Img_Glow")](float length) {
    // Each play starts at full glow and fades to nothing over the 0.8 seconds.
    glow.SetOpacity(1);
    return glow.FadeTo(0, length);
  });
}

void DiscipleTransPanel::Refresh() const {
  const int trainees = Recruiting::Trainees();
  MyText(Find("Text_Num")).Format(trainees, Recruiting::TraineeCap());
  MyText(Find("Text_Rule")).Format(Recruiting::TraineesNeeded());
  Slider(Find("Sld_Trainees")).SetShare(trainees, Recruiting::TraineeCap());
  // Too few to test looks it; a tap still says how many are needed.
  Find("Btn_DiscipleTest").SetLook(trainees < Recruiting::TraineesNeeded() ? "grey" : "red");
  for (const Node& trainee : Find("Trainees").Children())
    trainee.SetActive(trainee.SiblingIndex() < trainees);
}

void DiscipleTransPanel::Test() {
  // The question about seats comes only with enough trainees and no free seat. Too few go straight
  // to Convert, where SpendTrainees decides.
  if (Recruiting::HasFreeSeat() || Recruiting::Trainees() < Recruiting::TraineesNeeded())
    return Convert(false);
  PanelDock::OpenPanel<ThreeDiscipleSeatLessPanel>({WhileAlive([this] { Convert(true); })});
}

void DiscipleTransPanel::Convert(bool noSeat) {
  // A refusal stops here, before the flash and the result panel.
  if (!Recruiting::SpendTrainees()) return;
  if (!noSeat) Self().Bind<Animator>().Play(kConversionState);
  Refresh();
  PanelDock::OpenPanel<DiscipleUpdateTipPanel>({noSeat});
}

}  // namespace wuguan
