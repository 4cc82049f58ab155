/*
 * Sends the command line to one of several ends: a usage error, the help text, a level code
 * command, or the game loop. Each earlier branch returns before an App is built, so refused
 * options cost no game start-up. The exit code is 2 for refused options, 0 for help or a stop by
 * signal, and otherwise whatever the command or the game returns.
 */
#include <csignal>
#include <iostream>

#include "app/App.h"
#include "app/LevelCodeCommands.h"
#include "app/StopSignals.h"
#include "platform/Log.h"
#include "platform/host/Host.h"
#include "platform/storage/Storage.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParsedOptions parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "bricklight: " << parsed.error << "\n" << app::Usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::Usage();
        return 0;
    }
    // The level code commands run alone, without a screen.
    if (!parsed.options.exportLevel.empty()) return app::ExportLevel(parsed.options.exportLevel, std::cout, std::cerr);
    if (parsed.options.importLevel) {
        if (!parsed.options.dataDir.empty()) platform::SetDataFolder(parsed.options.dataDir);
        return app::ImportLevel(*parsed.options.importLevel, std::cout, std::cerr);
    }
    if (std::string problem = app::CheckLevel(parsed.options); !problem.empty()) {
        std::cerr << "bricklight: " << problem << "\n";
        return 2;
    }
    app::CatchStopSignals();
    app::App game(parsed.options);
    // The frame runs before the signal is looked at, so a signal that arrives mid-frame still lets
    // that frame finish.
    platform::host::RunMainLoop([&game] { return game.Frame() && !app::StopSignal(); }, [&game] { game.WaitForNextFrame(); });
    if (int signal = app::StopSignal()) {
        platform::LogInfo(std::string("bricklight: ") + (signal == SIGINT ? "SIGINT" : "SIGTERM") +
                          ": stopped at the end of a frame");
        return 0;
    }
    return game.exitCode();
}
