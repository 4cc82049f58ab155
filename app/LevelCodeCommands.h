#pragma once
#include <ostream>
#include <string>

namespace app {

/// `--export-level FILE`: writes the code of the level file FILE on one line to `out`. 0; 2 with a
/// line on `err` when the file cannot be read as a level or is over the caps.
int ExportLevel(const std::string& file, std::ostream& out, std::ostream& err);

/// `--import-level CODE`: saves the level of a code among the player's levels in the data folder
/// and writes the saved file's path on one line to `out`. 0; 2 with a line on `err`, writing
/// nothing, when the code is refused; 3 when the level could not be saved.
int ImportLevel(const std::string& code, std::ostream& out, std::ostream& err);

}  // namespace app
