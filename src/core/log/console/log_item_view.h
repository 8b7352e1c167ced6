#pragma once

#include "core/list_view/item_view.h"

namespace engine {
class Label;
}

/// What the row template of the log window carries.
class LogRowViewObj : public engine::Component {
public:
    engine::Handle<engine::Label> text;
    float additionalHeight = 15;

    void Describe(engine::Fields& fields) override;
};

/// A row of the log window, as high as its text. Its items are strings.
class LogItemView : public ItemView {
public:
    explicit LogItemView(engine::Node& row) : ItemView(row), _view(row.Get<LogRowViewObj>()) {}

    void SetData(const std::any& item, int index, int count) override;
    float GetPrefferedSize() const override;

private:
    engine::Handle<LogRowViewObj> _view;
};
