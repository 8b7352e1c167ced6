#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/packs/content_pack.h"
#include "support/test_pictures.h"

// The bytes of small content packs.

std::string PackOf(const std::vector<platform::ContentPack::Entry>& entries);

/// Score levels with that target, the last with a badge, and a picture of its own.
std::string JourneyPack(const std::string& title, int target = 10, int levels = 2,
                        const std::string& picture = PlainPicture());

/// Score levels whose map shows `pictures`, one of its own for every two levels, named "own0", "own1" ...
std::string JourneyPackOfPictures(const std::string& title, const std::vector<std::string>& pictures);

/// The remote values that list a journey pack at that address, and give no level its own data.
nlohmann::json RemoteListingOf(const std::string& packUrl);
/// The profile of a player who has finished the built-in journeys, so that the first pack is fetched and
/// becomes the journey to play at once.
nlohmann::json PastTheBuiltInJourneys();

/// Gives the first journey that duration, and its first level that target.
std::string LevelCollectionPack(int days, int target = 10);
