/*
 * Collects orders for files, makes those that the cache lacks, and fills the output folder from
 * the cache. Order and OrderSet only queue work, MakeOrders does it, and Deliver comes last
 * because it passes over files that do not exist yet. One mutex guards the orders, the placed
 * names and the fault count while workers run.
 */
#include "bake/Oven.h"

#include <algorithm>
#include <atomic>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <fmt/format.h>

#include "bake/Expression.h"
#include "engine/resources/StoredName.h"

namespace bake {

void Run(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    // The argument list of a new process must end in a null pointer.
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw SourceError(fmt::format("{} is not installed", command[0]));
    // The status is also nonzero when a signal ended the program, not just for a bad exit code.
    if (waitpid(child, &status, 0) < 0 || status != 0)
        throw SourceError(fmt::format("failed: {:.300}", fmt::format("{}", fmt::join(command, " "))));
}

Oven::Oven(fs::path cache, fs::path output) : m_cache(std::move(cache)), m_output(std::move(output)) {
    fs::create_directories(m_cache);
    fs::create_directories(m_output);
}

fs::path Oven::Order(const std::string& recipe, std::string_view extension, Maker make) {
    return OrderSet(recipe, {extension},
                    [make = std::move(make)](const std::vector<fs::path>& targets, const fs::path& scratch) {
                        make(targets.front(), scratch);
                    })
        .front();
}

// The bytes are their own recipe. The maker keeps a copy, since it runs only in MakeOrders.
fs::path Oven::OrderBytes(const std::string& bytes) {
    return Order(bytes, "", [bytes](const fs::path& target, const fs::path&) { WriteFile(target, bytes); });
}

std::vector<fs::path> Oven::OrderSet(const std::string& recipe,
                                     const std::vector<std::string_view>& extensions, SetMaker make) {
    // Recipes share a file only if both hash and length agree.
    const std::string name = fmt::format("{:016x}-{}", std::hash<std::string>{}(recipe), recipe.size());
    std::vector<fs::path> files;
    for (const std::string_view extension : extensions)
        files.push_back(m_cache / fmt::format("{}{}", name, extension));
    // One missing file is enough to have the whole set made again.
    if (!std::ranges::all_of(files, [](const fs::path& file) { return fs::exists(file); })) {
        const std::scoped_lock lock(m_mutex);
        // A recipe ordered twice before it is made keeps its first job, so no two workers make the
        // same file.
        m_orders.try_emplace(files.front(), Job{files, std::move(make)});
    }
    return files;
}

void Oven::MakeOrders() {
    // Jobs move into a vector so that workers can reach them by index.
    const std::vector<Job> orders = [this] {
        std::vector<Job> jobs;
        for (auto& [first, job] : m_orders)
            jobs.push_back(std::move(job));
        return jobs;
    }();
    m_orders.clear();
    for (const Job& job : orders)
        m_made += static_cast<int>(job.files.size());
    AttemptAll(orders.size(), [&](std::size_t index) {
        // A file enters the cache whole or not at all, so that bakes may be interrupted or share it.
        const Job& job = orders[index];
        // The process number and the index keep bakes and workers apart. Lying inside the cache,
        // the folder is on its file system, which the renames below need.
        const fs::path scratch = m_cache / fmt::format("scratch-{}-{}", getpid(), index);
        fs::create_directories(scratch);
        std::vector<fs::path> targets;
        for (const fs::path& file : job.files)
            targets.push_back(scratch / file.filename());
        job.make(targets, scratch);
        for (std::size_t i = 0; i < targets.size(); ++i)
            fs::rename(targets[i], job.files[i]);
        fs::remove_all(scratch);
    });
}

void Oven::Place(const fs::path& name, const fs::path& file) {
    const std::scoped_lock lock(m_mutex);
    // Names are compared in their stored form, so two spellings that come out alike clash here.
    if (!m_placed.try_emplace(hearthside::StoredName(name.lexically_normal().generic_string()), file).second)
        throw SourceError(fmt::format("two sources make {}", name.string()));
}

void Oven::Deliver() {
    for (const fs::path& file : FilesUnder(m_output)) {
        if (!m_placed.contains(file.lexically_relative(m_output)))
            fs::remove(file);
    }
    for (const auto& [name, file] : m_placed) {
        const fs::path target = m_output / name;
        std::error_code error;
        // A file that could not be made leaves the earlier output in place. For a missing target
        // `equivalent` sets `error` and gives false, so linking goes ahead.
        if (!fs::exists(file) || fs::equivalent(file, target, error))
            continue;
        fs::create_directories(target.parent_path());
        // A link cannot replace an existing name. Writing into the old target instead could change
        // the cached file that it is linked to.
        fs::remove(target);
        fs::create_hard_link(file, target, error);
        // Hard links cannot cross file systems, so there the file is copied.
        if (error)
            fs::copy_file(file, target);
    }
}

void Oven::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // By now the step has unwound and let go of any lock it took on this mutex, so locking it
        // here cannot deadlock.
        const std::scoped_lock lock(m_mutex);
        fmt::print(stderr, "{}\n", error.what());
        ++m_faults;
    }
}

void Oven::AttemptAll(std::size_t count, const std::function<void(std::size_t)>& step) {
    std::atomic<std::size_t> next = 0;
    // The number of cores may be reported as 0. The workers are declared after `next`, so they are
    // joined before the counter that they share is gone.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++)
                Attempt([&] { step(index); });
        });
    }
}

}  // namespace bake
