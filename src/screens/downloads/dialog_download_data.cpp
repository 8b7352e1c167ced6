/*
 * Binds the progress dialog's layout fields and lets its button hide it; RegisterEvents uses
 * _btnHide, so the layout must be bound before that call.
 */
#include "screens/downloads/dialog_download_data.h"

#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT(DialogDownloadData);

void DialogDownloadData::RegisterEvents() {
    _btnHide->OnClick.Reconnect(*this, [this] { Hide(true); });
}

void DialogDownloadData::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_txtJourneyTitle", _txtJourneyTitle)("_txtTimeRemaining", _txtTimeRemaining);
    fields("_imgProgressFill", _imgProgressFill)("_btnHide", _btnHide);
}
