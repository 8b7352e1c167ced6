#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "tessaly-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    _path = fs::canonical(pattern);
}

TempFolder::~TempFolder() {
    std::error_code error;
    fs::remove_all(_path, error);
}

void TempFolder::Write(const fs::path& name, std::string_view content) const {
    fs::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << content;
}

std::string TempFolder::Read(const fs::path& name) const {
    std::ostringstream content;
    content << std::ifstream(_path / name, std::ios::binary).rdbuf();
    return content.str();
}
