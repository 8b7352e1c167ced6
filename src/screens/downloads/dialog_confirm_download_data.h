#pragma once

#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "screens/dialogs/base_dialog.h"

/// Asks before content is downloaded. At present packs are fetched without asking, so nothing shows it.
class DialogConfirmDownloadData : public BaseDialog {
public:
    /// "1536" gives "1.50 KB". A text that is no number counts as 0.
    static std::string ConvertBytesToLargestUnit(std::string_view bytes);

    void Download() {}
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override { RegisterEvents(); }
    void RegisterEvents();

    engine::Handle<engine::Button> _downloadButton;
    engine::Handle<engine::Button> _hideButton;
    engine::Handle<engine::Label> _desc;
    engine::Picture _sprDownloadGrayscaled;
    engine::Picture _sprDownload;
    std::vector<std::string> _assetURLs;
};
