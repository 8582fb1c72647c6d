// What a new day and a new week restore. Both work on the files; live disciples, rangers and red dots hear of
// it through their seams, which at start-up are not connected yet.
#pragma once

namespace wuguan {

class SaveSystem;

void RunDailyReset(const SaveSystem& saves);
void RunWeeklyReset(const SaveSystem& saves);

}  // namespace wuguan
