/*
 * Follows the game from the opening comic through the title screen and the loading counter into
 * the hall. Further tests start it without a reachable server, pause and resume it, and restart it
 * with the music muted.
 */
#include <gmock/gmock.h>

#include "app/Options.h"
#include "engine/audio/Mixer.h"
#include "frame/shell/GameManager.h"
#include "frame/shell/settings/SoundSettings.h"
#include "frame/ui/Tools.h"
#include "online/connection/SocketSystem.h"
#include "playtest/Playtest.h"

namespace wuguan {
namespace {

// Taps for as long as the comic is there, so its number of pages does not matter, and does nothing
// if it is absent.
void SkipComic(Playtest& play) {
  while (play.Find("OpeningAnimationPanel")) play.Tap("Btn_Click");
}

TEST(Start, TheCounterTakesAHundredFramesAndEffectsWaitForIt) {
  Playtest play;
  std::vector<std::string> sounds;
  Mixer::Current().started.Listen(Lifetime::Forever(),
                                  [&](std::string_view clip) { sounds.emplace_back(clip); });
  SkipComic(play);
  play.Tap("Btn_MainScene");
  play.Absent("Btn_MainScene");
  // The counter is still up after 1.9 seconds and gone after 2.1, as a hundred frames at fifty a
  // second take two.
  play.Wait(1.9);
  play.Expect("LoadPanel/Sld_Load");
  EXPECT_THAT(sounds, testing::IsEmpty());
  play.Wait(0.2);
  play.Absent("LoadPanel");
  play.Expect("HallScene");
  EXPECT_THAT(sounds, testing::Contains("Music_ClosePanel"));
}

TEST(Start, WithoutAServerTheGateSaysThatItIsConnecting) {
  Settings settings = Settings::Load(ShippedSettings());
  settings.Set("server_url", "ws://127.0.0.1:1/socket.io/");
  Playtest play({.settings = settings});
  SkipComic(play);
  play.Wait(1);
  play.Tap("Btn_MainScene");
  play.Expect("Ept_Tip", Tools::GetExcelText(ExcelTextType::Connecting));
  // The button is still there, so the tap did not lead into the game.
  play.Expect("Btn_MainScene");
}

TEST(Start, ResumingAsksTheServerForTheTime) {
  Playtest play;
  // Pausing alone sends no request; only the return from it does.
  Loop::Current().SetPaused(true);
  EXPECT_FALSE(GameManager::Instance().GetSocketSystem()->AwaitingReply());
  Loop::Current().SetPaused(false);
  EXPECT_TRUE(GameManager::Instance().GetSocketSystem()->AwaitingReply());
}

TEST(Start, MutedMusicStaysMutedAfterARestart) {
  Playtest play;
  SoundSettings::SetMusic(false);
  play.Away(10);
  EXPECT_TRUE(Mixer::Current().Muted(Mixer::Source::Music));
  // Muting is kept for each source apart, so silencing the music leaves the effects audible.
  EXPECT_FALSE(Mixer::Current().Muted(Mixer::Source::Effects));
}

}  // namespace
}  // namespace wuguan
