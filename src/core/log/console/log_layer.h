#pragma once

#include <string>

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine
class ListView;
struct LogModel;

/// The window that shows LogManager's latest entries. It sits on its opening button, which can be dragged
/// out of the way.
class LogLayer : public engine::Component, public engine::DragHandler {
public:
    void OnToggleId(bool on) { SetColumn(_showId, on); }
    void OnToggleTime(bool on) { SetColumn(_showTime, on); }
    void OnToggleFrame(bool on) { SetColumn(_showFrame, on); }
    void OnToggleStack(bool on) { SetColumn(_showStack, on); }
    void OnLogClick();
    void OnCloseLogClick();

    /// The text of an entry's row.
    std::string RowText(const LogModel& entry) const;
    /// "2026:03:05 10:00:00 000", for a log that runs past midnight.
    static std::string DateAndTimeText(const LogModel& entry);

    void OnBeginDrag(const engine::PointerEvent& /*event*/) override { _dragging = true; }
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& /*event*/) override { _dragging = false; }
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void SetColumn(bool& flag, bool on);
    void ShowLog();

    engine::Handle<engine::Node> _logUI;
    engine::Handle<engine::Node> _goScrollView;
    engine::Handle<engine::Node> _goTxtLog;
    engine::Handle<engine::Button> _btnCopy;
    engine::Handle<engine::Button> _btnClose;
    engine::Handle<engine::Toggle> _toggleId, _toggleTime, _toggleFrame, _toggleStack;
    bool _showId = true;
    bool _showTime = false;
    bool _showFrame = false;
    bool _showStack = true;

    engine::Handle<ListView> _listView;
    bool _dragging = false;
};
