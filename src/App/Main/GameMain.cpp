/*
 * Starts the windowed game: Play reads the options, builds the host, builds the game on the host's
 * ports and lets the host run it until it ends. Exceptions from any of these steps reach main,
 * which prints them and returns 1.
 */
#include <iostream>

#include "App/Main/CommandLine.h"
#include "App/PocketToys.h"
#include "Engine/Core/Log.h"
#include "Host/AssetFolders.h"
#include "Host/Window/WindowHost.h"

namespace {

constexpr const char* kControls = R"(Controls:
  mouse or touch  tap, hold and drag; the wheel scrolls
  Space           shake the phone
  F2              switch the network off and on)";

void CopyLogToTerminal() {
    Log::Written.Add([](LogLevel level, std::string_view text) {
        std::cerr << '[' << Log::LevelName(level) << "] " << text << '\n';
    });
}

int Play(int argc, char** argv) {
    std::filesystem::path dataFolder = WindowHost::DefaultDataFolder();
    std::optional<Size> size;
    CLI::App program("Pick a gun, a light saber or a vape, and play with it.", "pocket-toys");
    program.set_version_flag("--version", std::string(PocketToys::kName) + " " + POCKET_TOYS_VERSION);
    program.add_option("--data-dir", dataFolder, "The folder for saves and logs")->type_name("DIR");
    AddSizeOption(program, size, "The window's size; fitted to the display otherwise");
    // The callback runs during parsing, before the host and game exist, so the log of their start
    // is copied as well.
    program.add_flag_callback("--verbose", CopyLogToTerminal, "Copy the log to the terminal");
    program.footer(kControls);
    // This macro returns from Play on a bad option, and also after help or the version, so no
    // window opens then.
    CLI11_PARSE(program, argc, argv);

    WindowHost host({PocketToys::kName, size, BakedAssetFolder() / "pictures/ui/app-icon"});
    // Declared after the host, so it is destroyed before the host whose ports it was given.
    PocketToys game(host.GetPorts(), dataFolder);
    game.Launch();
    host.Run(game.GetRuntime());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Play(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "pocket-toys: " << error.what() << '\n';
        return 1;
    }
}
