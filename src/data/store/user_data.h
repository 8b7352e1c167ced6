#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/events/observer_provider.h"

class RecordFields;

namespace Kavrin {

/// The base of every player record. A record is loaded once, changed in place by anyone, and written whole.
class UserData : public IObservable {
public:
    /// The full class name, stored as "$type". What follows its last dot is the name it is stored under.
    virtual std::string_view TypeName() const = 0;
    /// Lists the stored fields once, for reading and for writing; see RecordFields.
    virtual void ListFields(RecordFields& field) = 0;

    /// Runs on a record that was just made with its defaults.
    virtual void OnInit() {}
    /// Runs once per run, after the record was loaded or made.
    virtual void OnLoad() {}

    std::string_view Name() const { return TypeName().substr(TypeName().rfind('.') + 1); }

    void Save();
    void SaveAndNotify(const std::vector<std::string>& scopes);
    void Notify(const std::vector<std::string>& scopes);
    /// The observer is notified at once, too.
    void Subcribe(IObserver& observer, const std::vector<std::string>& scopes);
    void Unsubcribe(IObserver& observer);

    ObserverProvider provider;
};

}  // namespace Kavrin
