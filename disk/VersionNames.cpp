// The names of previous versions, and the order they give a folder.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <system_error>
#include <tuple>

#include "disk/PreviousVersions.h"

namespace ds {
namespace {

constexpr std::size_t kStampLength = 15;  // yyyymmdd-hhmmss

struct NameParts {
    std::string base, extension;  // extension with its dot, or empty
};

// Splits at the last dot, so A.B.PIC gives A.B and .PIC. A dot in first place starts no extension:
// .PIC is all base.
NameParts split(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot == 0) return {fileName, ""};
    return {fileName.substr(0, dot), fileName.substr(dot)};
}

bool digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Tests the shape alone, eight digits, a dash and six digits, not whether the date exists.
bool isStamp(std::string_view s) {
    return s.size() == kStampLength && digits(s.substr(0, 8)) && s[8] == '-' && digits(s.substr(9));
}

// "STAMP" or "STAMP-N" (N from 2, as the program writes it).
std::optional<std::pair<std::string, int>> stampAndSequence(std::string_view s) {
    if (isStamp(s)) return std::pair{std::string(s), 1};
    if (s.size() < kStampLength + 2 || !isStamp(s.substr(0, kStampLength)) || s[kStampLength] != '-')
        return std::nullopt;
    const std::string_view n = s.substr(kStampLength + 1);
    // Four digits at most keep stoi far from overflow; the highest sequence read back is 9999.
    if (!digits(n) || n.size() > 4 || n[0] == '0') return std::nullopt;
    return std::pair{std::string(s.substr(0, kStampLength)), std::stoi(std::string(n))};
}

}  // namespace

bool VersionEntry::operator<(const VersionEntry& o) const {
    // Stamps have a fixed width, so their text order is their time order. The sequence is compared
    // as a number, since as text -10 would sort before -2. The entry name settles ties between
    // different files saved in the same second.
    return std::tie(stamp, sequence, entry) < std::tie(o.stamp, o.sequence, o.entry);
}

std::optional<VersionName> parseVersionName(const std::string& entry) {
    // NAME.STAMP[-N].EXT, or NAME.STAMP[-N] for a name without extension.
    const std::size_t last = entry.rfind('.');
    if (last == std::string::npos || last == 0) return std::nullopt;
    // The last part is tried as a stamp first, which catches names without extension:
    // NOTES.20240102-030405 gives NOTES. Otherwise the last part is taken for the extension and
    // the stamp is looked for before it.
    if (auto s = stampAndSequence(std::string_view(entry).substr(last + 1)))
        return VersionName{entry.substr(0, last), s->first, s->second};
    const std::size_t middle = entry.rfind('.', last - 1);
    if (middle == std::string::npos || middle == 0) return std::nullopt;
    auto s = stampAndSequence(std::string_view(entry).substr(middle + 1, last - middle - 1));
    if (!s) return std::nullopt;
    // A.20240102-030405-2.PIC gives A.PIC with sequence 2: the text before the stamp joined to the
    // extension with its dot.
    return VersionName{entry.substr(0, middle) + entry.substr(last), s->first, s->second};
}

std::string versionEntryName(const std::string& name, const std::string& stamp, int sequence) {
    const NameParts parts = split(name);
    std::string entry = parts.base + "." + stamp;
    // The first version of a second carries no number, so A.PIC gives A.20240102-030405.PIC, then
    // A.20240102-030405-2.PIC. parseVersionName relies on this form.
    if (sequence > 1) entry += "-" + std::to_string(sequence);
    return entry + parts.extension;
}

std::string versionName(const std::string& fileName, std::time_t when, int sequence) {
    // UTC keeps the stamps in order across time zones and summer time changes, which local time
    // would not.
    std::tm utc{};
    ::gmtime_r(&when, &utc);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return versionEntryName(fileName, stamp, sequence);
}

// Every version in the folder, in the order they were made.
std::vector<VersionEntry> versionsIn(const std::filesystem::path& folder) {
    std::vector<VersionEntry> found;
    std::error_code ec;
    // The error code forms do not throw for a host failure: a missing folder gives an empty list,
    // and a failure on the way ends the list with what was found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (const auto v = parseVersionName(entry)) found.push_back({v->fileName, v->stamp, v->sequence, entry});
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<VersionEntry> only(const std::vector<VersionEntry>& all, const std::string& fileName) {
    std::vector<VersionEntry> some;
    // The comparison is exact, case included. copy_if keeps the order of its input, so a sorted
    // list stays oldest first.
    std::copy_if(all.begin(), all.end(), std::back_inserter(some),
                 [&](const VersionEntry& v) { return v.fileName == fileName; });
    return some;
}

std::vector<std::string> versionsOf(const std::filesystem::path& folder, const std::string& fileName) {
    std::vector<std::string> names;
    for (const VersionEntry& v : only(versionsIn(folder), fileName)) names.push_back(v.entry);
    return names;
}

}  // namespace ds
