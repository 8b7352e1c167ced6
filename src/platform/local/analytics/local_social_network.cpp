/*
 * Answers initialisation in a later frame and writes application events to the report file,
 * whether or not that answer has come.
 */
#include "platform/local/analytics/local_social_network.h"

#include "platform/local/answer_later.h"

namespace platform {

void LocalSocialNetwork::Initialise(std::string_view /*appId*/, std::function<void()> finished,
                                    std::function<void(bool)> /*gameShown*/) {
    AnswerLater(*this, [this, finished] {
        // Set first, so that IsInitialised already answers true inside the callback.
        _initialised = true;
        finished();
    });
}

void LocalSocialNetwork::LogAppEvent(std::string_view name) {
    _file.Report("attribution", name, {{"service", std::string("social")}});
}

}  // namespace platform
