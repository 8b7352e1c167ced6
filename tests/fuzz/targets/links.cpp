// Whatever link the game is started or woken with, only its own two mean anything to it.

#include "fuzz/fuzz_target.h"
#include "fuzz/tour.h"
#include "platform/address_opener.h"
#include "platform/device.h"
#include "platform/single_instance.h"
#include "screens/startup/process_deep_link_mngr.h"

namespace {

bool Leads(const std::string& link, const std::string& address) {
    return link == address || link.starts_with(address + '?');
}

class Links final : public FuzzTarget {
    std::vector<std::string> Seeds() const override {
        return {"tessalydl://event", "tessalydl://journey?from=mail&id=7", "tessalydl://event?",
                "https://example.org/a?b#c"};
    }

    bool OnLoad(const std::string& link) override {
        platform::SingleInstance running(run.folder);
        // A second instance on the same folder passes the link to the first. An empty link counts
        // as not handed over, whatever HandOver answers.
        const bool handedOver = platform::SingleInstance(run.folder).HandOver(link) && !link.empty();
        // The list expected holds one copy of the link or is empty.
        Require(running.PollLinks() == std::vector<std::string>(handedOver ? 1 : 0, link),
                "a link to arrive whole or not at all");

        if (!ProcessDeepLinkMngr::Instance()) engine::Node::Create("links").Add<ProcessDeepLinkMngr>();
        ProcessDeepLinkMngr& listener = *ProcessDeepLinkMngr::Instance();
        engine::Service<platform::Device>().DeliverLink(link);
        // The exchange also resets the flags, so a link followed for this input does not count for
        // the next.
        Require(std::exchange(listener.IsDeepLinkEvent, false) == Leads(link, "tessalydl://event") &&
                    std::exchange(listener.IsDeepLinkJourney, false) == Leads(link, "tessalydl://journey"),
                "only the game's own links to be followed");

        engine::Service<platform::AddressOpener>().Open(link);
        // Load has cleared the trace, so the addresses found here were opened for this input.
        for (const std::string& opened : run.Traced("open")) {
            Require(
                opened.starts_with("http") || opened.starts_with("mailto:") || opened.starts_with("market:"),
                "only web, mail and store addresses to be opened");
        }
        // A link that arrived counts as well-formed, even when it is none of the game's own.
        return handedOver;
    }

    void OnPlay(const std::string& link) override {
        Tour tour(link);
        tour.SeedProfile();
        tour.SetRemote({{"SpecialEvent", Tour::RunningEvent()}});
        tour.options.link = link;
        tour.Take();
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeLinksTarget() {
    return std::make_unique<Links>();
}
