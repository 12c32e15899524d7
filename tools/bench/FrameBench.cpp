#include "bench/FrameBench.h"

#include <sys/resource.h>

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
    return fmt::format("median {:.2f} ms, 99th percentile {:.2f} ms, worst {:.2f} ms",
                       times.at(times.size() / 2), times.at(times.size() * 99 / 100), times.back());
}

}  // namespace

FrameBench::FrameBench(Harness& harness) : m_harness(harness) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
    const auto window = harness.Machine().graphics.OpenWindow("Benchmark", harness.GetOptions().size);
    if (!window)
        throw HarnessError("{}", window.Reason());
    SDL_ShowWindow(*window);
    m_context = SDL_GetRenderer(*window);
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
            SDL_RenderReadPixels(m_context, &corner, Bitmap::kFormat, &pixel, sizeof pixel);
        }));
    }
}

FrameBench::Figures FrameBench::Take() const {
    Figures figures{.work = m_work, .drawing = m_drawing};
    for (std::size_t i = 0; i < m_work.size(); ++i)
        figures.whole.push_back(m_work[i] + m_drawing[i]);
    return figures;
}

void FrameBench::Print(std::string_view title) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("{}: {} frames\n", title, m_work.size());
    const Figures figures = Take();
    m_work.clear();
    m_drawing.clear();
    fmt::print("  update and list: {}\n", Spread(figures.work));
    fmt::print("  draw:            {}\n", Spread(figures.drawing));
    fmt::print("  whole frame:     {}\n", Spread(figures.whole));
    fmt::print("  {} quads, {} texture switches, {} MiB resident at most\n", m_frame.commands.size(),
               m_harness.Machine().graphics.TextureSwitches(), usage.ru_maxrss / 1024);
}

}  // namespace hearthside
