#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tt {

// The command line, parsed.
struct Options {
    enum class RendererChoice { Auto, Gpu, Software };
    bool fullscreen = false;
    int width = 1280, height = 720;
    bool mute = false;
    bool headless = false;
    bool control = false;
    bool verbose = false;
    bool help = false;
    bool version = false;
    RendererChoice renderer = RendererChoice::Auto;
    std::optional<uint64_t> seed;
    std::optional<long> frames;
    std::string monkey;         // a scene to drive with random input
    long inputs = 1000;         // how many inputs the monkey gives it
    std::string dataDir, scene, script, logFile, screenshot;  // no scene: the product's first
    std::string title;  // the window's title, given by the product rather than the command line

    // Returns nullopt and sets `error` for a bad option or value.
    static std::optional<Options> Parse(int argc, const char* const* argv, std::string& error);
    static std::string Usage(const std::string& command);
};

}  // namespace tt
