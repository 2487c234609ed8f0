#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "disk/BlockReader.h"
#include "disk/ItemReader.h"
#include "support/HelpPagesData.h"

namespace ds {
namespace {

constexpr int kPages = 10;
constexpr int kBodyRows = 20;       // rows 5 to 24
constexpr std::size_t kWidth = 79;  // the 80th column would push the cursor a row on

std::string pagePath(int page) { return std::string(DOTSMITH_DATA_DIR) + "/DSM-" + std::to_string(page) + ".HLP"; }

// The items as the help viewer places them.
struct Page {
    std::string title, second;
    std::vector<std::string> body;
    std::string footer;
};

Page readPage(const std::string& bytes) {
    MemorySource source(bytes.data(), bytes.size());
    ItemReader items(source);
    Page p;
    p.title = items.readString();
    p.second = items.readString();
    for (;;) {
        std::string line = items.readString();
        if (items.atEnd()) {
            p.footer = line;
            return p;
        }
        p.body.push_back(line);
    }
}

std::vector<std::string> allItems(const Page& p) {
    std::vector<std::string> all{p.title, p.second};
    all.insert(all.end(), p.body.begin(), p.body.end());
    all.push_back(p.footer);
    return all;
}

TEST(HelpPages, EveryPageFitsTheTextScreen) {
    for (int n = 1; n <= kPages; ++n) {
        SCOPED_TRACE("page " + std::to_string(n));
        Page page = readPage(testing::fileBytes(pagePath(n)));
        EXPECT_LE(page.body.size(), static_cast<std::size_t>(kBodyRows));
        for (const std::string& item : allItems(page)) {
            EXPECT_LE(item.size(), kWidth) << item;
            EXPECT_TRUE(std::all_of(item.begin(), item.end(), [](char c) { return c >= 32 && c <= 126; }))
                << "not plain printable text: " << item;
        }
    }
}

// A comma left unquoted would split a line over two rows, a stray quote
// would swallow the line ends up to the next one: every line of the file
// must come out as exactly one item.
TEST(HelpPages, EveryLineIsOneItem) {
    for (int n = 1; n <= kPages; ++n) {
        const std::string bytes = testing::fileBytes(pagePath(n));
        const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
        std::size_t crlf = 0;
        for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++crlf;
        EXPECT_EQ(crlf, lines) << "page " << n << ": every line ends in CR LF";
        EXPECT_EQ(allItems(readPage(bytes)).size(), lines) << "page " << n;
    }
}

// The callers open fixed pages: the main loop 1, print preparation 4, the
// dot-by-dot mode 7, lettering 9. Each page says where it stands and how to
// leave and turn it.
TEST(HelpPages, PagesSitWhereTheirCallersLook) {
    struct Case {
        int page;
        const char* subject;
    };
    for (Case c :
         {Case{1, "MAIN KEYS"}, Case{4, "PRINTING"}, Case{7, "DOT BY DOT"}, Case{9, "LETTERING"}, Case{10, "FONTS"}}) {
        Page page = readPage(testing::fileBytes(pagePath(c.page)));
        EXPECT_NE(page.title.find(c.subject), std::string::npos) << page.title;
    }
    for (int n = 1; n <= kPages; ++n) {
        Page page = readPage(testing::fileBytes(pagePath(n)));
        std::string number = "PAGE " + std::to_string(n) + " OF 10";
        EXPECT_NE(page.title.find(number), std::string::npos) << page.title;
        for (const char* key : {"Esc", "- :", "+ :"})
            EXPECT_NE(page.footer.find(key), std::string::npos) << n << ": " << page.footer;
    }
}

// What surprised users is said where they look: on page 1, shown at the
// start, and on the lettering page.
TEST(HelpPages, SayWhatSurprisedUsers) {
    struct Case {
        int page;
        const char* says;
    };
    for (Case c : {Case{1, "Caps Lock is on at the start"}, Case{1, "Shift gives small"},
                   Case{9, "Enter alone keeps the font and its colour and goes straight to typing"},
                   Case{1, "Ctrl-Z undo the last change; Ctrl-Y redo it."},
                   Case{8, "A name has up to 8 characters (10 with a drive letter such as B:)"},
                   Case{8, "kept as .versions/UNSAVED.<date-time>.PIC"}}) {
        const Page page = readPage(testing::fileBytes(pagePath(c.page)));
        std::string body;
        for (const std::string& line : page.body) body += line + " ";
        for (std::size_t at; (at = body.find("  ")) != std::string::npos;) body.erase(at, 1);
        EXPECT_NE(body.find(c.says), std::string::npos) << "page " << c.page << ": " << c.says;
    }
}

}  // namespace
}  // namespace ds
