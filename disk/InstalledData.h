#pragma once

#include <filesystem>
#include <optional>

#include "disk/DosName.h"

namespace ds {

// The help pages and fonts that come with the program (DSM-*.HLP and
// DSMF-*.FNT) can live in an installed data directory instead of on the
// default drive. Reading such a name on the default drive finds the user's
// own file first and the installed one only when there is none, so nothing
// has to be copied and nothing the user has is touched; writing never goes
// there.

// A help page or font name on the default drive.
bool isInstalledDataName(const DosName& name);

// The installed file for such a name in `dir`, if there is one (letters in
// any case); an empty `dir` means there is no installed data.
std::optional<std::filesystem::path> findInstalledData(const std::filesystem::path& dir, const DosName& name);

}  // namespace ds
