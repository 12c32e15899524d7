/*
 * Ties a folder in the system's temporary directory to an object's lifetime.
 */
#include "playtest/TemporaryFolder.h"

#include <cstdlib>

namespace hearthside {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "hearthside-XXXXXX";
    // mkdtemp writes the unique name over the six X's in place, so it needs a string of our own to
    // change.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "can't make a temporary folder");
    m_path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code a failed removal is ignored, since throwing from a destructor would end
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace hearthside
