/*
 * Fills a row of the log list with its text and reports the height that the row needs.
 */
#include "core/log/console/log_item_view.h"

#include "engine/layout/binding.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT(LogRowViewObj);

void LogRowViewObj::Describe(engine::Fields& fields) {
    fields("text", text)("additionalHeight", additionalHeight);
}

// An item that holds anything but a std::string, even a char pointer, throws std::bad_any_cast.
void LogItemView::SetData(const std::any& item, int /*index*/, int /*count*/) {
    _view->text->SetText(std::any_cast<const std::string&>(item));
}

float LogItemView::GetPrefferedSize() const {
    return _view->text->PreferredSize().y + _view->additionalHeight;
}
