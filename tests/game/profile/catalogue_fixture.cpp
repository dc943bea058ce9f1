/*
 * Gives a test its own folder of catalogue files to alter. The constructor copies the shipped
 * .json files, the test reads and rewrites them there, and the destructor removes the folder, so
 * the shipped files stay untouched.
 */
#include "tests/game/profile/catalogue_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "game/profile/content_paths.h"

namespace parabola::testing {

CatalogueCopy::CatalogueCopy() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running in parallel, and the counter separates copies
    // within one process.
    dir_ = std::filesystem::temp_directory_path() /
           ("parabola_catalogue_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    for (const auto& entry : std::filesystem::directory_iterator(CatalogueDirectory())) {
        if (entry.path().extension() == ".json")
            std::filesystem::copy_file(entry.path(), dir_ / entry.path().filename());
    }
}

CatalogueCopy::~CatalogueCopy() {
    // With an error code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

nlohmann::json CatalogueCopy::Read(const std::string& file) const {
    std::ifstream in(dir_ / file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

void CatalogueCopy::Write(const std::string& file, const nlohmann::json& value) const {
    WriteText(file, value.dump(2));
}

// Takes raw text, so a test can also store content that is not valid JSON.
void CatalogueCopy::WriteText(const std::string& file, const std::string& text) const {
    std::ofstream(dir_ / file, std::ios::trunc) << text;
}

}  // namespace parabola::testing
