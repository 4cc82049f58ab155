/*
 * These two commands turn a level file into a level code and a code back into a level file.
 * Exporting checks and reads the file, parses it and encodes the result; importing decodes first
 * and then saves among the player's levels. Results go to `out` and refusals to `err`, and the
 * returned number serves as the exit status.
 */
#include "app/LevelCodeCommands.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "app/App.h"
#include "editor/LevelCode.h"
#include "editor/PlayerLevels.h"
#include "platform/storage/Storage.h"

namespace app {
namespace {
constexpr int kRefused = 2, kUnsaved = App::kExitUnsaved;

/// A level file named on the command line: a regular file of at most a data file's size.
std::optional<std::string> LevelFileText(const std::string& file, std::string& why) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "no level file at " + file;
        return std::nullopt;
    }
    // Checked before reading, so an oversized file is turned away without being loaded into
    // memory.
    if (std::uintmax_t(info.st_size) > platform::kMaxDataFileBytes) {
        why = file + " is larger than a level file may be";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that would not open, for lack of permission say, leaves the stream failed without
    // reaching its end, and is refused here.
    if (!in.good() && !in.eof()) {
        why = "cannot read " + file;
        return std::nullopt;
    }
    return text;
}
}  // namespace

int ExportLevel(const std::string& file, std::ostream& out, std::ostream& err) {
    std::string why;
    std::optional<std::string> text = LevelFileText(file, why);
    std::optional<LevelModel> level = text ? ReadLevelText(*text, file) : std::nullopt;
    // An empty `why` means the text was read but did not parse as a level; otherwise
    // `LevelFileText` has already given the reason.
    if (!level) {
        err << "bricklight: " << (why.empty() ? file + " is not a level file" : why) << "\n";
        return kRefused;
    }
    level_code::Encoded code = level_code::Encode(*level);
    if (!code) {
        err << "bricklight: " << file << ": " << code.refusal << "\n";
        return kRefused;
    }
    out << code.code << "\n";
    return 0;
}

int ImportLevel(const std::string& code, std::ostream& out, std::ostream& err) {
    level_code::Decoded read = level_code::Decode(code);
    if (!read) {
        err << "bricklight: " << read.refusal << "\n";
        return kRefused;
    }
    // Nothing is stored until the code has decoded, so a refused code leaves the data folder
    // untouched.
    player_levels::Saved saved = player_levels::Save(*read.level);
    if (!saved) {
        err << "bricklight: " << saved.refusal << "\n";
        return kUnsaved;
    }
    out << platform::DataFilePath(saved.file)->string() << "\n";
    return 0;
}

}  // namespace app
