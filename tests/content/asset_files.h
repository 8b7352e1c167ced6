#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/asset_source.h"

// The files with that ending below a folder of `root`, by their paths from `root`.
inline std::vector<std::string> FilesBelow(const std::string& folder, const std::string& ending,
                                           const std::filesystem::path& root = engine::BuiltInAssetFolder()) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        if (entry.path().extension() == ending)
            names.push_back(entry.path().lexically_normal().lexically_relative(root));
    }
    std::ranges::sort(names);
    return names;
}

inline std::string AssetText(const std::string& name) {
    return engine::BuiltInAssets()->Read(name).value();
}

// The first group of every match.
inline std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

// What the game's code names by that pattern, each with one of the files that do. Only lines that hold `clue`
// are searched, as regular expressions are slow.
inline std::map<std::string, std::string> NamedInCode(const std::string& clue, const std::string& pattern) {
    const std::filesystem::path root = std::filesystem::canonical(engine::BuiltInAssetFolder()).parent_path();
    const engine::FolderAssets sources(root);
    const std::regex expression(pattern);
    std::map<std::string, std::string> names;
    for (const char* ending : {".cpp", ".h"}) {
        for (const std::string& file : FilesBelow("src", ending, root)) {
            std::istringstream lines(sources.Read(file).value());
            for (std::string line; std::getline(lines, line);) {
                if (line.find(clue) == std::string::npos) continue;
                for (const std::string& name : Matches(line, expression)) names.emplace(name, file);
            }
        }
    }
    return names;
}
