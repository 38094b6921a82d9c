/*
 * Turns standard input into a session with the game: one line in, one line of JSON out, until the
 * game quits or the input ends. A command that fails is an answer like the others; the exit code
 * is 1 only for a game that stopped by itself or an exception that reaches main.
 */
#include <iostream>

#include "App/Main/CommandLine.h"
#include "App/Playtest/Playtest.h"

namespace {

int Drive(int argc, char** argv) {
    std::filesystem::path dataFolder;
    std::optional<Size> size;
    HeadlessHost::Options options;
    const auto readDate = [&options](const std::string& text) {
        const auto start = ParseLocalTime(text);
        if (!start) throw CLI::ValidationError("--date", "expected a local time such as 2026-06-10T13:30:00");
        options.start = *start;
    };
    CLI::App program("Plays the game without a window, by one command a line; see docs/playtest.md.", "playtest");
    program.add_option("--data-dir", dataFolder, "The folder for saves and logs")->type_name("DIR")->required();
    AddSizeOption(program, size, "The screen's size");
    program.add_option("--seed", options.seed, "The seed of the random numbers");
    program.add_option_function<std::string>("--date", readDate, "The local time at the start");
    CLI11_PARSE(program, argc, argv);
    // Without the option the host's own default size stays.
    options.size = size.value_or(options.size);

    Playtest playtest(dataFolder, options);
    // HasQuit is asked first, so after quitting the loop does not wait for another line.
    for (std::string line; !playtest.HasQuit() && std::getline(std::cin, line);) {
        // The flush of endl lets a program at the other end of a pipe read each answer before it
        // sends the next command.
        std::cout << ToText(playtest.Execute(line)) << std::endl;
    }
    if (const auto& failure = playtest.Failure()) {
        std::cerr << "playtest: " << *failure << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Drive(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
