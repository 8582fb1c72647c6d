/*
 * Carries the hall master's JSON as plain text, which is neither parsed nor checked here.
 */
#include "persistence/records/SaveSystemZhangMen.h"

#include "persistence/store/RecordFile.h"

namespace wuguan {

std::string SaveSystemZhangMen::LoadZhangMenData() const { return LoadRecord<ZhangMenSava>().ZhangMenData; }

void SaveSystemZhangMen::SaveZhangMenData(const std::string& json) const { SaveRecord(ZhangMenSava{json}); }

}  // namespace wuguan
