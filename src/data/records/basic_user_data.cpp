/*
 * Gives access to the stored player record and ties its members to field names.
 */
#include "data/records/basic_user_data.h"

#include "data/store/local_data.h"
#include "data/store/record_fields.h"

namespace Kavrin {

BasicUserData& BasicUserData::Ins() {
    return LocalData::Get<BasicUserData>();
}

// Saved data is matched by these names, so they must stay unchanged.
void BasicUserData::ListFields(RecordFields& field) {
    field("userID", userID);
    field("userName", userName);
    field("facebookID", facebookID);
    field("soundOn", soundOn);
    field("musicOn", musicOn);
}

}  // namespace Kavrin
