/*
 * Times a game's frames in a real window in two ways. RunFrames runs them back to back and stores
 * two times for each, which Take copies and Print reports and then clears. Pace runs them on a
 * FramePacer's schedule instead and returns its own figures, outside those that Print shows. Both
 * record in m_shown what was last presented, so that Pace can tell when a frame needs no drawing.
 */
#include "bench/FrameBench.h"

#include <algorithm>
#include <sys/resource.h>

#include <SDL_image.h>

namespace hearthside {
namespace {

double MillisecondsOf(const auto& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string Spread(std::vector<double> times) {
    if (times.empty())
        return "no frames";
    std::ranges::sort(times);
    // Of 600 sorted times the 99th percentile is the one at index 594. Up to 100 frames it is the
    // worst itself.
    return fmt::format("median {:.2f} ms, 99th percentile {:.2f} ms, worst {:.2f} ms",
                       times.at(times.size() / 2), times.at(times.size() * 99 / 100), times.back());
}

/// User and system time of every thread of the process, those that ended too, in seconds.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

FrameBench::FrameBench(Harness& harness) : m_harness(harness) {
    // Set before the window opens, since SDL reads the hint when it creates a renderer. Waiting
    // for the display would otherwise count as drawing time.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
    const auto window = harness.Machine().graphics.OpenWindow("Benchmark", harness.GetOptions().size);
    if (!window)
        throw HarnessError("{}", window.Reason());
    SDL_ShowWindow(*window);
    m_window = *window;
}

void FrameBench::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        SDL_PumpEvents();
        m_work.push_back(MillisecondsOf([this] {
            m_harness.RunFrames(1);
            App().Draw(m_frame);
        }));
        m_drawing.push_back(MillisecondsOf([this] {
            m_harness.Machine().graphics.Present(m_frame);
            // Reading a pixel waits for the driver, which would otherwise finish after the clock stops.
            const SDL_Rect corner{0, 0, 1, 1};
            Uint32 pixel = 0;
            m_harness.Machine().graphics.ReadWindow(corner, &pixel, sizeof pixel);
        }));
    }
    if (count > 0) {
        // Copied, not swapped, because Print still reads the commands of m_frame. The pacer goes
        // too: its schedule knows nothing of the frames run here.
        m_shown = m_frame;
        m_pacer.reset();
    }
}

FrameBench::Pacing FrameBench::Pace(int periods, const std::function<bool()>& isOver) {
    using Clock = FramePacer::Clock;
    Pacing pacing;
    const double cpuStart = ProcessCpuSeconds();
    const Clock::time_point start = Clock::now();
    // A stretch goes on at the pace at which the last ended, so that a still screen stays eased.
    FramePacer& pacer = m_pacer ? *m_pacer : m_pacer.emplace(start);
    const int lateBefore = pacer.LateFrames();
    double drawnPixels = 0;
    std::vector<double> listings;
    listings.reserve(static_cast<std::size_t>(std::max(periods, 0)));
    for (int passed = 0; passed < periods && !(isOver && isOver());) {
        ++pacing.frames;
        // An eased frame stands for several periods: the game advances by as many, and so does the
        // count, which may end a little past `periods`.
        const int length = pacer.IsEasing() ? FramePacer::kEasedPeriods : 1;
        passed += length;
        SDL_PumpEvents();
        m_harness.RunLongFrame(length);
        // Started after the game's update, so that the median covers the listing alone.
        const Clock::time_point listingStart = Clock::now();
        App().Draw(m_frame);
        listings.push_back(std::chrono::duration<double, std::micro>(Clock::now() - listingStart).count());
        bool hasShown = false;
        // A frame equal to the one shown is still presented while the graphics can sharpen it.
        if (m_frame != m_shown || m_harness.Machine().graphics.CanSharpen()) {
            m_harness.Machine().graphics.Present(m_frame);
            const double drawn = m_harness.Machine().graphics.DrawnPixels();
            drawnPixels += drawn;
            pacing.whole += drawn >= static_cast<double>(m_frame.windowSize.x) * m_frame.windowSize.y ? 1 : 0;
            // Swapped only after the window's size is read above; the old list becomes the buffer
            // for the next frame.
            std::swap(m_frame, m_shown);
            ++pacing.drawn;
            // A present that drew no pixels counts as drawn, but the pacer is told that nothing
            // was shown.
            hasShown = drawn > 0;
        }
        // The window's events wake it as they wake the game's window, and are let go.
        pacer.WaitForNext(hasShown, [](std::chrono::milliseconds patience) {
            SDL_Event event;
            if (!SDL_WaitEventTimeout(&event, static_cast<int>(patience.count())))
                return false;
            // Empties the queue, or the next wait would return at once for an event already seen.
            while (SDL_PollEvent(&event)) {
            }
            return true;
        });
    }
    pacing.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // The pacer's count runs on across stretches, so only the difference belongs to this one.
    pacing.late = pacer.LateFrames() - lateBefore;
    const glm::vec2 window = m_frame.windowSize;
    pacing.drawnShare = pacing.drawn > 0 ? drawnPixels / pacing.drawn / (double{window.x} * window.y) : 0;
    pacing.cpuShare = (ProcessCpuSeconds() - cpuStart) / pacing.seconds;
    // Without a frame there is no middle to read. Of four listings the middle is index 2, the
    // third smallest, and nth_element finds it without a full sort.
    if (!listings.empty()) {
        const auto middle = listings.begin() + static_cast<std::ptrdiff_t>(listings.size() / 2);
        std::ranges::nth_element(listings, middle);
        pacing.listing = *middle;
    }
    return pacing;
}

Result<> FrameBench::SaveWindow(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    // In pixels, which on a dense display outnumber the units of the window's size.
    SDL_GetWindowSizeInPixels(m_window, &width, &height);
    const Surface drawn(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, Bitmap::kFormat));
    if (!drawn ||
        !m_harness.Machine().graphics.ReadWindow({0, 0, width, height}, drawn->pixels, drawn->pitch))
        return SdlFailure("can't read the window");
    // RGB24 has no alpha, so what the window's alpha channel holds can't make the PNG see-through.
    const Surface picture(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!picture)
        return SdlFailure("can't read the window");
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0)
        return SdlFailure("can't write the picture");
    return {};
}

FrameBench::Figures FrameBench::Take() const {
    Figures figures{.work = m_work, .drawing = m_drawing};
    // RunFrames adds to both lists once a frame, so an index means the same frame in each: 3 ms of
    // work and 5 ms of drawing make 8 ms whole.
    for (std::size_t i = 0; i < m_work.size(); ++i)
        figures.whole.push_back(m_work[i] + m_drawing[i]);
    return figures;
}

void FrameBench::Print(std::string_view title) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("{}: {} frames\n", title, m_work.size());
    const Figures figures = Take();
    // Cleared only after Take has copied them; a caller that wants the raw times must call Take
    // before Print.
    m_work.clear();
    m_drawing.clear();
    fmt::print("  update and list: {}\n", Spread(figures.work));
    fmt::print("  draw:            {}\n", Spread(figures.drawing));
    fmt::print("  whole frame:     {}\n", Spread(figures.whole));
    // Linux gives ru_maxrss in kilobytes, so 204800 prints as 200 MiB. It is the peak since the
    // process began, not since the last print.
    fmt::print("  {} quads, {} texture switches, {} MiB resident at most\n", m_frame.commands.size(),
               m_harness.Machine().graphics.TextureSwitches(), usage.ru_maxrss / 1024);
}

}  // namespace hearthside
