#include <iostream>

#include "app/App.h"
#include "platform/host/Host.h"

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
    app::App game(parsed.options);
    platform::host::RunMainLoop([&game] { return game.Frame(); }, [&game] { game.WaitForNextFrame(); });
    return game.exitCode();
}
