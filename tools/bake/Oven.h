#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/Source.h"

namespace bake {

/// Runs a program without a shell and waits for it; throws when it fails.
void Run(const std::vector<std::string>& command);

/// Makes each baked file once. A file is known by the hash of its recipe and kept in a cache, so a
/// bake only makes what has changed, however the change came about; the rest is linked into place.
class Oven {
public:
    /// Writes the file `target`. `scratch` is an empty folder of its own.
    using Maker = std::function<void(const fs::path& target, const fs::path& scratch)>;
    /// Writes every one of `targets` at once.
    using SetMaker = std::function<void(const std::vector<fs::path>& targets, const fs::path& scratch)>;

    Oven(fs::path cache, fs::path output);

    /// Orders a file and returns its place in the cache, where it will be after `MakeOrders`.
    /// `recipe` must hold everything that decides its bytes.
    fs::path Order(const std::string& recipe, std::string_view extension, Maker make);
    fs::path OrderBytes(const std::string& bytes);
    /// Orders files that one making gives together, a file for each extension, and returns their places.
    std::vector<fs::path> OrderSet(const std::string& recipe, const std::vector<std::string_view>& extensions,
                                   SetMaker make);
    /// Makes, on all cores, the ordered files that the cache lacks.
    void MakeOrders();

    /// Says that the output holds `file` under `name`, stored as the game looks for it (StoredName).
    void Place(const fs::path& name, const fs::path& file);
    /// Makes the output folder hold exactly the placed files.
    void Deliver();

    /// Runs `step`; a fault in it is reported and counted, and the bake goes on.
    void Attempt(const std::function<void()>& step);
    /// `Attempt`s `step(0)` to `step(count - 1)` on all cores. Steps may order and place files.
    void AttemptAll(std::size_t count, const std::function<void(std::size_t)>& step);

    int Faults() const { return m_faults; }
    int Made() const { return m_made; }

private:
    fs::path m_cache;
    fs::path m_output;
    std::mutex m_mutex;
    struct Job {
        std::vector<fs::path> files;
        SetMaker make;
    };

    /// By the first of their files.
    std::map<fs::path, Job> m_orders;
    std::map<fs::path, fs::path> m_placed;
    int m_faults = 0;
    int m_made = 0;
};

}  // namespace bake
