/*
 * Passes a record's saving on to LocalData and its observers to the provider.
 */
#include "data/store/user_data.h"

#include "data/store/local_data.h"

namespace Kavrin {

void UserData::Save() {
    LocalData::Save(*this);
}

void UserData::SaveAndNotify(const std::vector<std::string>& scopes) {
    // Saving comes first, so observers run after the record has been handed over.
    Save();
    Notify(scopes);
}

void UserData::Notify(const std::vector<std::string>& scopes) {
    provider.Notify(*this, scopes);
}

void UserData::Subcribe(IObserver& observer, const std::vector<std::string>& scopes) {
    provider.Subcribe(observer, scopes);
    observer.OnNotify(*this, scopes);
}

void UserData::Unsubcribe(IObserver& observer) {
    provider.Unsubcribe(observer);
}

}  // namespace Kavrin
