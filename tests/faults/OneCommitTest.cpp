#include <gmock/gmock.h>

#include <cctype>
#include <climits>

#include "engine/system/Device.h"
#include "faults/SaveFolder.h"
#include "faults/ShadowDisk.h"
#include "frame/data/DataManager.h"
#include "hall/facilities/FacilityShop.h"
#include "online/adverts/ADSystem.h"
#include "online/shops/LimitShop.h"
#include "online/shops/PurchaserSystem.h"
#include "persistence/SaveSystem.h"
#include "persistence/store/KXSaveGame.h"
#include "progress/tasks/HallStage.h"
#include "support/Facilities.h"
#include "support/LogCapture.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

// An action that changes several records, run as the game runs it: from a touch, or from the frame in which
// an advert pays.
struct Action {
  const char* what;
  std::function<void()> prepare;
  std::function<void()> act;
};

void Touch(const std::function<void()>& act) { Guarded(act); }

const Action kActions[] = {
    {"a hall stage's reward and the next stage",
     [] {
       TaskSave tasks = SaveSystem().LoadTask();
       for (Task& task : *tasks.WuGuanTask) task.Data.TaskState = TaskState::Got;
       SaveSystem().SaveTask(tasks);
     },
     [] { Touch([] { HallStage::Finish(); }); }},
    {"a tier's doubled first claim and its flag", [] {},
     [] { Touch([] { PurchaserSystem::Instance().BuyConsumable(1, {}); }); }},
    {"copper paid for tokens and the day's count",
     [] { DataManager().AddProperty(PropertyPropertyType::TongQian, 1'000'000); },
     [] {
       Touch([] { LimitShop::Of(PropertyPropertyType::XingXiaLing)->Buy(BuyWay::Money); });
       Loop::Current().Run(0.2);
     }},
    {"the free claim's count and its YuanBao", [] {},
     [] {
       ADSystem::Instance().OpenAd = false;
       Touch([] { PurchaserSystem::ClaimFreeYuanBao(); });
       Loop::Current().Run(0.2);
     }},
    {"a facility's price, the facility and its reputation",
     [] { DataManager().AddProperty(PropertyPropertyType::TongQian, Facility(1011).GetCost()); },
     [] { Touch([] { FacilityShop::Buy(Facility(1011)); }); }},
};

using Records = std::map<std::string, std::string>;

std::optional<std::string> Text(const Records& records, const std::string& name) {
  const auto record = records.find(name);
  return record == records.end() ? std::nullopt : std::optional(record->second);
}

// A run of the game's rules on the folder, without its screens.
class RulesRun {
 public:
  explicit RulesRun(const fs::path& folder)
      : runtime_(Environment{.settings = Settings::Load(ShippedSettings()),
                             .dataFolder = folder,
                             .bundleFolder = Device::ProgramFolder() / "bundles",
                             .clock = DeviceClock::Simulated(TestRun::kStartTime)}) {}

  // What a start finds, once it has completed what the journal holds.
  static Records Recovered(const fs::path& folder) {
    const RulesRun run(folder);
    KXSaveGame::Open();
    Records records;
    for (const auto& [name, text] : KXSaveGame::ReadAllFiles()) records[name] = text;
    return records;
  }

 private:
  Runtime runtime_;
};

class OneCommitTest : public testing::TestWithParam<Action> {
 protected:
  // Acts on a copy of the prepared save, through a disk that keeps what a kill and a power cut would leave
  // before call `cutAt`. The number of calls.
  long Act(const fs::path& folder, long cutAt = LONG_MAX) {
    CopyFolder(prepared_, folder);
    ShadowDisk* watched = nullptr;
    ShadowDisk disk(folder, cutAt, 0, [&] {
      CopyFolder(folder, scratch_.Path() / "killed");
      watched->WriteDurable(scratch_.Path() / "cut");
    });
    watched = &disk;
    KXSaveGame::UseFileCalls(&disk);
    {
      const RulesRun run(folder);
      SaveSystem();
      GetParam().act();
    }
    KXSaveGame::UseFileCalls(nullptr);
    return disk.Calls();
  }

  TemporaryFolder scratch_;
  const fs::path prepared_ = scratch_.Path() / "prepared";
  LogCapture log_;
};

// Cut short at any call, by a kill or a power cut, the action is found whole or not at all: the records that
// it changes hold what they held before it, or all of them what they hold after it.
TEST_P(OneCommitTest, IsKeptWholeOrNotAtAll) {
  {
    const RulesRun run(prepared_);
    SaveSystem();
    GetParam().prepare();
  }
  const Records before = RulesRun::Recovered(prepared_);
  const fs::path whole = scratch_.Path() / "whole";
  const long calls = Act(whole);
  const Records after = RulesRun::Recovered(whole);
  std::vector<std::string> changed;
  for (const auto& [name, text] : after) {
    if (Text(before, name) != text) changed.push_back(name);
  }
  ASSERT_GE(changed.size(), 2u) << "an action of several records";

  for (long cutAt = 1; cutAt <= calls; ++cutAt) {
    fs::remove_all(scratch_.Path() / "killed");
    fs::remove_all(scratch_.Path() / "cut");
    Act(scratch_.Path() / "cutShort", cutAt);
    for (const char* how : {"killed", "cut"}) {
      const Records found = RulesRun::Recovered(scratch_.Path() / how);
      int kept = 0;
      for (const std::string& name : changed) {
        kept += Text(found, name) == Text(after, name);
        EXPECT_TRUE(Text(found, name) == Text(after, name) || Text(found, name) == Text(before, name))
            << how << " before call " << cutAt << ": " << name << " is neither";
      }
      EXPECT_TRUE(kept == 0 || kept == static_cast<int>(changed.size()))
          << how << " before call " << cutAt << ": " << kept << " of " << testing::PrintToString(changed);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, OneCommitTest, testing::ValuesIn(kActions),
                         [](const testing::TestParamInfo<Action>& info) {
                           std::string name;
                           for (const char c : std::string_view(info.param.what)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace wuguan
