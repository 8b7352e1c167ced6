/*
 * Binds the confirmation dialog's layout fields, connects its two buttons once the dialog is
 * created, and formats byte counts for display.
 */
#include "screens/downloads/dialog_confirm_download_data.h"

#include <array>
#include <charconv>
#include <cmath>

#include "data/text_values.h"
#include "engine/base/format.h"
#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT(DialogConfirmDownloadData);

std::string DialogConfirmDownloadData::ConvertBytesToLargestUnit(std::string_view bytes) {
    constexpr std::array UNITS = {"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    constexpr double STEP = 1024;

    bytes = Kavrin::Trim(bytes);
    const char* end = bytes.data() + bytes.size();
    double value = 0;
    // The whole trimmed text must be a finite number: "12x", "inf" and an empty text all give 0.
    if (std::from_chars(bytes.data(), end, value).ptr != end || !std::isfinite(value)) value = 0;

    std::size_t unit = 0;
    // 1048576 is divided twice and gives "1.00 MB". The unit test stops at the last entry, so
    // larger values stay in YB. A negative value is never divided and stays in B.
    for (; value >= STEP && unit + 1 < UNITS.size(); ++unit) value /= STEP;
    return engine::Format("{0:F2} {1}", value, UNITS[unit]);
}

void DialogConfirmDownloadData::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_downloadButton", _downloadButton)("_hideButton", _hideButton)("_desc", _desc);
    fields("_sprDownloadGrayscaled", _sprDownloadGrayscaled)("_sprDownload", _sprDownload)("_assetURLs",
                                                                                           _assetURLs);
}

void DialogConfirmDownloadData::RegisterEvents() {
    _downloadButton->OnClick.Connect(*this, [this] { Download(); });
    _hideButton->OnClick.Connect(*this, [this] { Hide(true); });
}
