/*
 * Creates a uniquely named folder and deletes it on destruction.
 */
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <stdexcept>

namespace testing_support {

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "parabola-test-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so afterwards it holds the real path.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
