/*
 * Keeps the reading page in step with a disciple's queue. A refresh redraws the slots and then the
 * current reading, whose copy is kept in shown_. Update compares that copy with the disciple's
 * present reading each frame, redraws the page when they differ, and otherwise just moves the
 * progress bar.
 */
#include "combat/insight/ZhenyiPanel.h"

#include "combat/insight/Ept_ZhenyiLearn.h"
#include "combat/insight/ZhenyiQueue.h"
#include "disciples/roster/Disciple.h"
#include "frame/ui/Tools.h"
#include "online/adverts/ADSystem.h"
#include "persistence/seams/LiveRoster.h"

namespace wuguan {

void ZhenyiPanel::Awake() {
  OnClick("Btn_Ad", [this] { HurryByAdvert(); });
}

void ZhenyiPanel::SetDisciple(Disciple* disciple) { discipleId_ = disciple ? disciple->ID() : ""; }

// The disciple is looked up by id on each use, so no pointer outlives a disciple who leaves.
Disciple* ZhenyiPanel::Reader() const { return LiveRoster::FindDisciple(discipleId_); }

void ZhenyiPanel::RefreshZhenyiLearn() {
  Disciple* reader = Reader();
  if (!reader) return;
  for (int slot = 0; slot < ZhenyiQueue::kSlots; ++slot) {
    Slots.Child(slot).Bind<Ept_ZhenyiLearn>().Init(*reader, slot, [this] { RefreshZhenyiLearn(); });
  }
  RefreshZhenyiLearning(*reader);
}

void ZhenyiPanel::RefreshZhenyiLearning(Disciple& reader) {
  const ZhenyiQueue queue(reader);
  shown_ = reader.GetZhenyiLearning();
  const PropertyZhenYi* card = shown_ ? PropertyZhenYiManager::Load().Find(shown_->ZhenyiID) : nullptr;
  Learning.SetActive(card != nullptr);
  Find("Text_Idle").SetActive(!card);
  if (!card) return;

  const auto effect = ZhenyiQueue::Effect::Of(*card);
  Image(Learning.Find("Img_Learning")).SetSprite(card->GetSprite());
  Label(Learning.Find("Text_LearningName")).SetText(card->Name());
  MyText(Learning.Find("Text_Effect"))
      .Text(MakeTextArguments(effect.Gain(queue.Growth(effect.Kind)), shown_->Growth), effect.Variant());
  ShowProgress();
}

void ZhenyiPanel::Update() {
  Disciple* reader = Reader();
  if (!reader) return;
  // Catches a reading that has ended, been hurried or given way to the next, whichever screen
  // caused it.
  if (reader->GetZhenyiLearning() != shown_) RefreshZhenyiLearn();
  if (shown_) ShowProgress();
}

void ZhenyiPanel::ShowProgress() const {
  // Needs shown_ to hold a value. Time left is kept from going below zero: of 600 seconds with 150
  // left the bar shows 450 of 600, and at 5 seconds overdue it stays at 600.
  const double left = std::max(shown_->GetRemainedTime(), 0.0);
  SL_Learning.SetShare(shown_->GetCostTime() - left, shown_->GetCostTime());
  Text_Time.SetText(Tools::TimeStr(left, true));
}

void ZhenyiPanel::HurryByAdvert() const {
  if (!shown_) return;
  // Captures the id and the reading by value, because the page may show another disciple by the
  // time the advert ends. Hurry ignores a reading that is no longer under way.
  const auto hurry = [id = discipleId_, reading = *shown_] {
    if (Disciple* reader = LiveRoster::FindDisciple(id)) ZhenyiQueue(*reader).Hurry(reading);
  };
  ADSystem::PlayAd(hurry, AdPosition::ZhenyiReading);
}

}  // namespace wuguan
