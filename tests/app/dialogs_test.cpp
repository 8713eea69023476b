/*
 * Checks that error texts come out readable and short whatever bytes they hold, and that the About
 * dialog fits its contents.
 */
#include "app/about_dialog.h"
#include "app/text.h"
#include "tests/support/window_test.h"

using namespace std::string_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;

namespace {

TEST(ErrorText, ShowsEveryByteInAReadableForm) {
    // Valid UTF-8 stays; control characters and stray bytes turn into \x escapes, even \xE8\xB8,
    // the start of a three-byte character. The s suffix keeps the NUL from ending its string.
    const std::pair<std::string, std::string> cases[] = {
        {"file tänze/踊り💃.bvh", "file tänze/踊り💃.bvh"},
        {"character \xEF occured", "character \\xEF occured"},
        {"character \0 occured"s, "character \\x00 occured"},
        {"\r\x7F\xE8\xB8", "\\x0D\\x7F\\xE8\\xB8"},
    };
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(fitForDisplay(bytes).utf8_string(), shown);
}

TEST(ErrorText, KeepsBothEndsOfAHugeMessageOnAFewShortLines) {
    const wxString shown = fitForDisplay("Parse error: " + repeat("W", 50'000) + " at line 12");
    EXPECT_THAT(shown.utf8_string(), AllOf(StartsWith("Parse error: WW"), EndsWith(" at line 12")));
    EXPECT_LT(shown.length(), 500);
    // No run of 61 means that a break falls after 60 letters at the latest.
    EXPECT_FALSE(shown.Contains(wxString('W', 61)));
}

using AboutTest = WindowTest;

TEST_F(AboutTest, IsJustLargeEnoughForItsTexts) {
    AboutDialog about(g_frame);
    about.Show();
    waitUntil([&] { return about.IsActive(); });
    EXPECT_FALSE(about.HasFlag(wxRESIZE_BORDER));

    int widest = 0;
    for (const wxWindow* child : about.GetChildren()) {
        const wxRect needed(child->GetPosition(), child->GetBestSize());
        EXPECT_TRUE(wxRect(about.GetClientSize()).Contains(needed)) << child->GetLabel();
        widest = std::max(widest, needed.width);
    }
    // Equal, not just large enough: a wider dialog would fail.
    EXPECT_EQ(about.GetClientSize().x, widest);
}

}  // namespace
