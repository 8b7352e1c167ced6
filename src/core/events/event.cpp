/*
 * Builds the name lists of Scopes, turning each Event into its name.
 */
#include "core/events/event.h"

#include "engine/base/enum_names.h"

namespace Kavrin {

Scopes::Scopes(std::initializer_list<std::string> list) {
    // An empty list keeps the default name "".
    if (list.size() > 0) names = list;
}

Scopes::Scopes(std::initializer_list<Event> list) : enumerated(true) {
    // Drops the default "", which would otherwise be raised as well.
    names.clear();
    for (const Event event : list) names.emplace_back(engine::EnumName(event));
    if (names.empty()) names.emplace_back(engine::EnumName(Event::NONE));
}

}  // namespace Kavrin
