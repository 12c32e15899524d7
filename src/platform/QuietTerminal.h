#pragma once

namespace hearthside {

/// Silences the standard error stream while it lives. Sound and display drivers print a screenful
/// there as they look for a device, even when another of them then finds one.
class QuietTerminal {
public:
    QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
    ~QuietTerminal();

private:
    int m_stream;
};

}  // namespace hearthside
