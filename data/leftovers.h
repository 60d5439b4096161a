#pragma once
// What a write interrupted by a crash can leave in the working directory, and its removal.

#include <filesystem>
#include <string>
#include <vector>

namespace data {

// Removes from `dir`:
// - the temporary files of our writes (data/fileio.h) whose process has ended; a rename never
//   happened for them, so each is a copy of nothing that is lost;
// - a TEMP.DAT of the earlier rewrite, but only when it cannot be the only copy of an area's
//   records: the area list can be read, no area names TEMP.DAT (in any letter case) as its data
//   file, and the data file of every area exists.
// Directories are never removed. Returns the names removed. qdlconv calls it at its start,
// before it reads anything; qdlmini writes nothing and does not.
std::vector<std::string> cleanUpLeftOvers(const std::filesystem::path& dir);

} // namespace data
