/*
 * Loads and stores the account record whole; changing single fields is left to the caller.
 */
#include "persistence/records/SaveSystemUser.h"

#include "persistence/store/RecordFile.h"

namespace wuguan {

UserSave SaveSystemUser::LoadUser() const { return LoadRecord<UserSave>(); }

void SaveSystemUser::SaveUser(const UserSave& save) const { SaveRecord(save); }

}  // namespace wuguan
