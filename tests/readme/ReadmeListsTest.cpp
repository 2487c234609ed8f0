// The README, the manual pages and the programs themselves tell the same
// story: every option and exit status a program's --help gives is in its
// README section and its manual page, and nothing more; the README's list
// of fuzz targets is the build's.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "support/ProgramRun.h"

namespace ds::testing {
namespace {

using Names = std::set<std::string>;

std::string sourceFile(const std::string& name) {
    std::ifstream in(std::string(DOTSMITH_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text from the first line starting with `start` up to the next line
// starting with `end` (or the end of the text); an `end` of "\n" ends it at
// the next blank line.
std::string part(const std::string& text, const std::string& start, const std::string& end) {
    const std::size_t from = text.find("\n" + start);
    if (from == std::string::npos) return {};
    const std::size_t to = text.find("\n" + end, from + 1);
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// Every nonempty run of the characters `chars` that follows `prefix` in the
// text, and is followed by `then` when that is given.
Names runsAfter(const std::string& text, const std::string& prefix, const std::string& chars,
                const std::string& then = {}) {
    Names found;
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        const std::size_t from = at + prefix.size();
        const std::size_t to = std::min(text.find_first_not_of(chars, from), text.size());
        if (to > from && text.compare(to, then.size(), then) == 0) found.insert(text.substr(from, to - from));
    }
    return found;
}

const std::string kDigits = "0123456789";
const std::string kOptionLetters = "abcdefghijklmnopqrstuvwxyz0123456789-";

// Long options ("--name") written right after `prefix`.
Names optionsAfter(const std::string& text, const std::string& prefix) {
    Names options;
    for (const std::string& name : runsAfter(text, prefix + "--", kOptionLetters))
        if (std::islower(static_cast<unsigned char>(name[0]))) options.insert("--" + name);
    return options;
}

// The options of a manual page's OPTIONS section (.B, .BI and .BR lines).
Names manPageOptions(const std::string& page) {
    const std::string section = part(page, ".SH OPTIONS", ".SH ");
    Names options;
    for (const char* macro : {"\n.B ", "\n.BI ", "\n.BR "}) {
        const Names found = optionsAfter(section, macro);
        options.insert(found.begin(), found.end());
    }
    return options;
}

// A manual page's text with its escaped hyphens as plain ones.
std::string manPage(const std::string& program) {
    std::string page = sourceFile("packaging/man/" + program + ".1");
    for (std::size_t at; (at = page.find("\\-")) != std::string::npos;) page.erase(at, 1);
    return page;
}

struct Documented {
    std::string program, readmeHeading;
    Names statuses = {"0", "1", "2"};
};

const Documented kPrograms[] = {
    // 3: a recording cut short by a full disk.
    {"dotsmith", "## The desktop program", {"0", "1", "2", "3"}},
    {"dotsmith-replay", "## The headless program"},
    {"dotsmith-convert", "## The converter"},
};

TEST(ReadmeAndManualPages, OptionsAndExitStatusesAreThoseOfTheHelp) {
    const std::string readme = sourceFile("README.md");
    ASSERT_FALSE(readme.empty());
    // Every program's options, the desktop one's from its manual page when
    // it is not built (that page is held to its --help where it is).
    Names everyOption;
    for (const Documented& d : kPrograms) {
        const Names options = manPageOptions(manPage(d.program));
        everyOption.insert(options.begin(), options.end());
    }
    std::vector<std::pair<Documented, std::string>> helps;
    for (const Program& program : allPrograms())
        for (const Documented& d : kPrograms)
            if (d.program == program.name) {
                helps.emplace_back(d, runProgram(program, "--help").out);
                const Names options = optionsAfter(helps.back().second, "\n  ");
                everyOption.insert(options.begin(), options.end());
            }
    ASSERT_GE(helps.size(), 2u);
    for (const auto& [d, help] : helps) {
        SCOPED_TRACE(d.program);
        const Names options = optionsAfter(help, "\n  ");
        const Names statuses = runsAfter(part(help, "Exit status:", "\n"), "\n  ", kDigits, "  ");
        EXPECT_GE(options.size(), 3u) << help;
        EXPECT_EQ(statuses, d.statuses) << help;

        const std::string section = part(readme, d.readmeHeading, "## ");
        ASSERT_FALSE(section.empty()) << d.readmeHeading;
        const Names inReadme = optionsAfter(section, "");
        for (const std::string& option : options) EXPECT_TRUE(inReadme.count(option)) << option << " not in the README";
        for (const std::string& option : inReadme)
            EXPECT_TRUE(everyOption.count(option)) << "the README names " << option << ", which no program has";
        EXPECT_EQ(runsAfter(part(section, "| exit status |", "\n"), "\n| ", kDigits, " |"), statuses)
            << "the README's table of exit statuses";

        const std::string page = manPage(d.program);
        EXPECT_EQ(manPageOptions(page), options) << "the manual page's options";
        EXPECT_EQ(runsAfter(part(page, ".SH EXIT STATUS", ".SH "), "\n.B ", kDigits, "\n"), statuses)
            << "the manual page's exit statuses";
    }
}

TEST(ReadmeAndManualPages, FuzzTargetsAreTheBuildsOwn) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const Names built = runsAfter(sourceFile("fuzz/CMakeLists.txt"), "\ndotsmith_fuzz_target(", letters);
    ASSERT_GE(built.size(), 10u);
    const std::string listed = part(sourceFile("README.md"), "The targets (", "\n");
    Names named;
    for (const std::string& name : runsAfter(listed, "`", letters, "`"))
        if (std::isupper(static_cast<unsigned char>(name[0]))) named.insert(name);
    EXPECT_EQ(named, built);
    for (const std::string& target : built)
        EXPECT_TRUE(std::filesystem::exists(std::string(DOTSMITH_SOURCE_DIR) + "/fuzz/" + target + "Fuzz.cpp"))
            << target;
}

}  // namespace
}  // namespace ds::testing
