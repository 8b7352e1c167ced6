/*
 * Shows the newest log entries as rows of a ListView, which is created on the scroll view's node.
 * Opening the window or switching a column rebuilds all rows from LogManager's entries. Nothing
 * here listens for new entries, so an open window keeps its rows until the next rebuild. Closing
 * it empties the list.
 */
#include "core/log/console/log_layer.h"

#include <cstdio>
#include <span>

#include <fmt/core.h>

#include "core/list_view/list_view.h"
#include "core/log/console/log_item_view.h"
#include "core/log/console/log_manager.h"
#include "engine/base/format.h"
#include "engine/draw/camera.h"
#include "engine/layout/binding.h"
#include "engine/locale/unicode.h"
#include "engine/ui/toggle.h"

using engine::Format;

namespace {

constexpr std::size_t MAX_ROWS = 160;
constexpr int MAX_MESSAGE_LENGTH = 350;
constexpr std::size_t ID_WIDTH = 6;

// Entries keep whole milliseconds, so they are scaled back to ticks here; anything finer was cut
// off when the entry was made.
engine::DateTime TimeOf(const LogModel& entry) {
    return engine::DateTime::FromTicks(entry.timestamp * engine::TimeSpan::TICKS_PER_MILLISECOND);
}

std::string TimeText(const LogModel& entry) {
    const engine::DateTime time = TimeOf(entry);
    return Format("{0:00}:{1:00}:{2:00} {3:000}", time.Hour(), time.Minute(), time.Second(),
                  time.Millisecond());
}

}  // namespace

REGISTER_COMPONENT(LogLayer);

void LogLayer::Describe(engine::Fields& fields) {
    fields("_logUI", _logUI)("_goScrollView", _goScrollView)("_goTxtLog", _goTxtLog);
    fields("btn_copy", _btnCopy)("_btnClose", _btnClose);
    fields("_toggleId", _toggleId)("_toggleTime", _toggleTime)("_toggleFrame", _toggleFrame)("_toggleStack",
                                                                                             _toggleStack);
    fields("_showId", _showId)("_showTime", _showTime)("_showFrame", _showFrame)("_showStack", _showStack);
}

void LogLayer::OnCreate() {
    _listView = _goScrollView->Add<ListView>();
    _listView->Init(true, *_goTxtLog, [](engine::Node& row) { return std::make_unique<LogItemView>(row); });

    GetNode().GetOrAdd<engine::Button>().OnClick.Connect(*this, [this] { OnLogClick(); });
    _btnClose->OnClick.Connect(*this, [this] { OnCloseLogClick(); });
    // To the terminal that the game was started from.
    _btnCopy->OnClick.Connect(*this, [] { std::fputs(LogManager::Instance().CopyLog().c_str(), stderr); });

    // The toggle takes its state silently and before the handler is connected, so setting up does
    // not rebuild the list. `flag` refers to a member of this layer, so the handler's capture
    // stays valid after OnCreate returns.
    const auto bind = [this](engine::Toggle& toggle, bool& flag) {
        toggle.SetOnWithoutNotify(flag);
        toggle.OnValueChanged.Connect(*this, [this, &flag](bool on) { SetColumn(flag, on); });
    };
    bind(*_toggleId, _showId);
    bind(*_toggleTime, _showTime);
    bind(*_toggleFrame, _showFrame);
    bind(*_toggleStack, _showStack);
}

void LogLayer::OnDrag(const engine::PointerEvent& event) {
    GetNode().SetPosition(engine::ScreenToWorld(event.position));
}

void LogLayer::OnLogClick() {
    // A click that arrives between OnBeginDrag and OnEndDrag moves the button and does not open
    // the window.
    if (_dragging) return;
    _logUI->SetActive(true);
    ShowLog();
}

void LogLayer::OnCloseLogClick() {
    _listView->ClearData();
    _logUI->SetActive(false);
}

void LogLayer::SetColumn(bool& flag, bool on) {
    flag = on;
    ShowLog();
}

void LogLayer::ShowLog() {
    _listView->ClearData();
    const std::vector<LogModel>& entries = LogManager::Instance().Entries();
    // The minimum keeps last() within the span. With 40 entries all 40 are shown; with 500 it is
    // those at 340 to 499, oldest first.
    for (const LogModel& entry : std::span(entries).last(std::min(entries.size(), MAX_ROWS))) {
        _listView->AddData(RowText(entry));
    }
    // This only stores the duration in the list, so the jump does not happen within this call.
    _listView->ScrollToEnd(0);
}

std::string LogLayer::DateAndTimeText(const LogModel& entry) {
    const engine::DateTime date = TimeOf(entry);
    return Format("{0:000}:{1:00}:{2:00} {3}", date.Year(), date.Month(), date.Day(), TimeText(entry));
}

std::string LogLayer::RowText(const LogModel& entry) const {
    std::string text = " ";
    // Left-aligned and padded to six places, so 42 is followed by four blanks and then the
    // separating one. A longer id is not cut and shifts the rest of its row.
    if (_showId) text += fmt::format("{:<{}} ", entry.id, ID_WIDTH);
    if (_showTime) text += TimeText(entry) + " ";
    if (_showFrame) text += Format("{0} ", entry.frame);
    // The front frame is the place of the logging call. A free function has no type, so its row
    // reads like "::main(12):".
    if (_showStack && !entry.stackFrames.empty()) {
        const LogFrame& frame = entry.stackFrames.front();
        text += Format("{0}::{1}({2}):     ", frame.reflectedType, frame.function, frame.line);
    }
    // Only the message is shortened; the columns before it come on top of the limit.
    text += engine::FirstCharacters(entry.log, MAX_MESSAGE_LENGTH);

    // The colour tags go on after the cut, which therefore cannot remove the closing one. Types
    // other than these two keep the plain text.
    if (entry.type == LogType::Warning) return "<color=#D35400>" + text + "</color>";
    if (entry.type == LogType::Error) return "<color=#FF0000FF>" + text + "</color>";
    return text;
}
