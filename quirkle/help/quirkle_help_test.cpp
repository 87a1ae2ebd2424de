// The built Quirkle96.hlp: the program opens its contents (HELP_FINDER); its topics and index
// are there for the reader.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "testing/harness/help_file.h"
#include "testing/harness/help_source.h"
#include "testing/harness/read_file.h"

namespace quirkle_test {
namespace {

std::string Built(const char* name) { return std::string(SUITE_BINARY_DIR "/bin/") + name; }

TEST(QuirkleHelp, ContentsLeadsToEveryTopic) {
    winhelp::HelpFile help = wt::LoadHelpFile(Built("Quirkle96.hlp"));
    EXPECT_EQ(help.TitleAt(0), "Contents");
    std::vector<std::string> titles;
    for (const auto& [offset, title] : help.TopicTitles()) titles.push_back(title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Contents", "What Quirkle 96 does", "The menu",
                                                "The keys", "Always on top", "The window position"}));
    auto keywords = help.Keywords();
    for (const auto& [keyword, title] :
         std::vector<std::pair<std::string, std::string>>{{"always on top", "Always on top"},
                                                          {"next law", "The keys"},
                                                          {"previous law", "The keys"}}) {
        ASSERT_EQ(keywords.count(keyword), 1u) << keyword;
        EXPECT_EQ(help.TitleAt(keywords[keyword].at(0)), title) << keyword;
    }

    // The contents file beside it names the same help file's topics.
    std::string contents = wt::FileContents(Built("Quirkle96.cnt"));
    EXPECT_NE(contents.find(":Title Quirkle 96"), std::string::npos) << contents;
    EXPECT_NE(contents.find("=always_on_top"), std::string::npos) << contents;
}

// The menu commands and buttons the help names are the viewer's own.
TEST(QuirkleHelp, QuotesOnlyTextsOfTheViewer) {
    std::set<std::string> shown;
    for (const char* file : {"/quirkle/resources/quirkle.rc", "/quirkle/core/texts.h"})
        wt::AddShownTexts(wt::FileContents(std::string(SUITE_SOURCE_DIR) + file), shown);
    const std::string help = wt::FileContents(SUITE_SOURCE_DIR "/quirkle/help/quirkle.but");
    ASSERT_GT(wt::QuotedTexts(help).size(), 10u);
    EXPECT_EQ(wt::QuotesNotFromTheProgram(help, shown, {}), std::vector<std::string>{});
}

}  // namespace
}  // namespace quirkle_test
