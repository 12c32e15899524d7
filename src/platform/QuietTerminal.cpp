/*
 * Points descriptor 2 at /dev/null for the object's lifetime, keeping a duplicate through which
 * the destructor puts it back.
 */
#include "platform/QuietTerminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace hearthside {

QuietTerminal::QuietTerminal() : m_stream(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietTerminal::~QuietTerminal() {
    dup2(m_stream, STDERR_FILENO);
    close(m_stream);
}

}  // namespace hearthside
