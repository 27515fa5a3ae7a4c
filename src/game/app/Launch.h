#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

class Services;

/// One run of the game, the same in a window and in a play script: the built-in content is mounted and the services
/// exist for as long as this object does. Its end is the game's quit, which saves.
class Launch {
public:
    static constexpr std::string_view k_FirstScene = "Title";

    struct Options {
        /// Empty: "torvanax" in the user's data folder.
        std::filesystem::path dataFolder;
        /// Empty: every service is local.
        std::filesystem::path settingsFile;
    };

    /// Throws a sentence for the player when the settings, the content or the data folder cannot be used.
    explicit Launch(const Options& options);
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;
    ~Launch();

    /// Loads the scene that the game begins with. Any scene but the title is looked for among the test content too.
    void Begin(std::string_view scene = k_FirstScene) const;

private:
    std::unique_ptr<Services> m_Services;
};
