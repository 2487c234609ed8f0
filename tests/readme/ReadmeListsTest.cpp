// The README, the manual pages and the programs themselves tell the same
// story: every option and exit status a program's --help gives is in its
// README section and its manual page, and nothing more; the README's list
// of fuzz targets is the build's.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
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

Names matches(const std::string& text, const std::string& pattern) {
    Names found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    return found;
}

// A manual page's text with its escaped hyphens as plain ones.
std::string manPage(const std::string& program) {
    std::string page = sourceFile("packaging/man/" + program + ".1");
    for (std::size_t at; (at = page.find("\\-")) != std::string::npos;) page.erase(at, 1);
    return page;
}

struct Documented {
    std::string program, readmeHeading;
};

const Documented kPrograms[] = {
    {"dotsmith", "## The desktop program"},
    {"dotsmith-replay", "## The headless program"},
    {"dotsmith-convert", "## The converter"},
};

TEST(ReadmeAndManualPages, OptionsAndExitStatusesAreThoseOfTheHelp) {
    const std::string readme = sourceFile("README.md");
    ASSERT_FALSE(readme.empty());
    Names everyOption;
    std::vector<std::pair<Documented, std::string>> helps;
    for (const Program& program : allPrograms())
        for (const Documented& d : kPrograms)
            if (d.program == program.name) {
                helps.emplace_back(d, runProgram(program, "--help").out);
                const Names options = matches(helps.back().second, "\n  (--[a-z0-9-]+)");
                everyOption.insert(options.begin(), options.end());
            }
    ASSERT_GE(helps.size(), 2u);
    for (const auto& [d, help] : helps) {
        SCOPED_TRACE(d.program);
        const Names options = matches(help, "\n  (--[a-z0-9-]+)");
        const Names statuses = matches(part(help, "Exit status:", "\n"), "\n  ([0-9]+)  ");
        EXPECT_GE(options.size(), 3u) << help;
        EXPECT_EQ(statuses, (Names{"0", "1", "2"})) << help;

        const std::string section = part(readme, d.readmeHeading, "## ");
        ASSERT_FALSE(section.empty()) << d.readmeHeading;
        const Names inReadme = matches(section, "(--[a-z][a-z0-9-]*)");
        for (const std::string& option : options) EXPECT_TRUE(inReadme.count(option)) << option << " not in the README";
        for (const std::string& option : inReadme)
            EXPECT_TRUE(everyOption.count(option)) << "the README names " << option << ", which no program has";
        EXPECT_EQ(matches(part(section, "| exit status |", "\n"), "\n\\| ([0-9]+) \\|"), statuses)
            << "the README's table of exit statuses";

        const std::string page = manPage(d.program);
        EXPECT_EQ(matches(part(page, ".SH OPTIONS", ".SH "), "\n\\.B[IR]? (--[a-z0-9-]+)"), options)
            << "the manual page's options";
        EXPECT_EQ(matches(part(page, ".SH EXIT STATUS", ".SH "), "\n\\.B ([0-9]+)\n"), statuses)
            << "the manual page's exit statuses";
    }
}

TEST(ReadmeAndManualPages, FuzzTargetsAreTheBuildsOwn) {
    const Names built = matches(sourceFile("fuzz/CMakeLists.txt"), "\ndotsmith_fuzz_target\\(([A-Za-z]+)");
    ASSERT_GE(built.size(), 10u);
    const std::string listed = part(sourceFile("README.md"), "The targets (", "\n");
    Names named = matches(listed, "`([A-Z][A-Za-z]+)`");
    EXPECT_EQ(named, built);
    for (const std::string& target : built)
        EXPECT_TRUE(std::filesystem::exists(std::string(DOTSMITH_SOURCE_DIR) + "/fuzz/" + target + "Fuzz.cpp")) << target;
}

}  // namespace
}  // namespace ds::testing
