/*
 * Fills in the icons of special guests and challenges and decides what a tap on each opens. A
 * guest's game type picks an entry of kGames, which opens that game's panel with the guest's table
 * row; a challenge goes to its own panel with a copy of the event.
 */
#include "hall/visitors/VisitorIcons.h"

#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "hall/visitors/EventWuGuanEventPanel.h"
#include "hall/visitors/InteractiveGamePanels.h"
#include "persistence/SaveSystem.h"
#include "tables/visitors/PropertySpecialGuest.h"
#include "tables/visitors/PropertyWuGuanEvent.h"

namespace wuguan {
namespace {

// Gives every panel type a function of the same signature, so that they fit in one array.
template <class Game>
void Open(const PropertySpecialGuest* guest) {
  PanelDock::OpenPanel<Game>({.SpecialGuest = guest});
}

// By game type, from 1.
constexpr std::array kGames = {Open<InteractiveGame1Panel>, Open<InteractiveGame2Panel>,
                               Open<InteractiveGame3Panel>, Open<InteractiveGame4Panel>,
                               Open<InteractiveGame5Panel>, Open<InteractiveGame6Panel>};

}  // namespace

// Rows 1 to 3 give HP_19 to HP_21; later rows get the empty image.
std::string BossHeadOf(const PropertyWuGuanEvent& row) {
  constexpr int kFirstHead = 19, kBosses = 3;
  return row.GetID() <= kBosses ? fmt::format("HP_{}", kFirstHead + row.GetID() - 1) : "image_empty";
}

void Ept_EventSpecialGuest::Init(const std::string& id) const {
  const PropertySpecialGuest* guest = PropertySpecialGuestManager::Load().Find(id);
  // An unknown id leaves the icon as it was, with no tap handler set here.
  if (!guest) return;
  const int game = guest->GetGameType() - 1;
  Image(Find("Img_Head")).SetSprite(fmt::format("SpecialGuestHead_{}", guest->GetID()));
  MyText(Find("Text_Name")).Text(game);
  OnClick("Btn_Click", [guest, game] {
    SaveSystem().EventSpecialGuestFirst();
    // A game type outside the table opens no panel, though the tap has already been recorded in
    // the save.
    if (game >= 0 && game < std::ssize(kGames)) kGames[game](guest);
  });
}

void Ept_EventWuGuanEvent::Init(const WuGuanEvent& event) const {
  if (const auto* row = PropertyWuGuanEventManager::Load().Find(event.WuGuanEventType)) {
    Image(Find("Img_Head")).SetSprite(BossHeadOf(*row));
  }
  // The event is captured by value, since the caller's reference may be gone by the time of the
  // tap.
  OnClick("Btn_Click", [event] {
    if (!GameToolsSystem::EmbattleFullDisciple())
      return GameToolsSystem::Tip(ExcelTextType::LackEmbattleDisciple);
    PanelDock::OpenPanel<EventWuGuanEventPanel>({.Event = event});
  });
}

}  // namespace wuguan
