// The words our own menus, dialogs and message boxes say: Urdu first, read
// right to left, with the English beside it, as the tooltips say theirs.
#include "assets/texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace {

// Where the first Arabic-script letter and the first Latin letter stand.
struct Scripts {
    std::size_t arabic = std::string_view::npos;
    std::size_t latin = std::string_view::npos;
};

Scripts scriptsOf(std::string_view utf8) {
    Scripts found;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // U+0600 to U+06FF are encoded with a lead byte of 0xD8 to 0xDB.
        if (byte >= 0xD8 && byte <= 0xDB && found.arabic == std::string_view::npos)
            found.arabic = i;
        const bool latin = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        if (latin && found.latin == std::string_view::npos)
            found.latin = i;
    }
    return found;
}

struct Said {
    const char* where;
    std::string_view text;
};

class OurOwnWords : public testing::TestWithParam<Said> {};

TEST_P(OurOwnWords, AreUrduFirstWithTheEnglishBeside) {
    const Scripts s = scriptsOf(GetParam().text);
    ASSERT_NE(s.arabic, std::string_view::npos) << "no Urdu";
    ASSERT_NE(s.latin, std::string_view::npos) << "no English";
    EXPECT_LT(s.arabic, s.latin) << "the English comes first";
}

INSTANTIATE_TEST_SUITE_P(Texts, OurOwnWords,
                         testing::Values(Said{"MenuCopy", tt::assets::MenuCopy},
                                         Said{"MenuSavePicture", tt::assets::MenuSavePicture},
                                         Said{"MenuSavePdf", tt::assets::MenuSavePdf},
                                         Said{"MenuPrint", tt::assets::MenuPrint},
                                         Said{"SavePictureTitle", tt::assets::SavePictureTitle},
                                         Said{"SavePdfTitle", tt::assets::SavePdfTitle},
                                         Said{"SaveFailure", tt::assets::SaveFailure},
                                         Said{"PrintFailure", tt::assets::PrintFailure}),
                         [](const testing::TestParamInfo<Said>& said) {
                             return std::string(said.param.where);
                         });

// A menu entry's key is marked in its English, where the letter is typed.
TEST(OurOwnWords, MarkTheirKeysInTheEnglish) {
    for (std::string_view entry : {tt::assets::MenuCopy, tt::assets::MenuSavePicture,
                                   tt::assets::MenuSavePdf, tt::assets::MenuPrint}) {
        const std::size_t mark = entry.find('&');
        ASSERT_NE(mark, std::string_view::npos) << entry;
        EXPECT_GT(mark, scriptsOf(entry).arabic) << entry;
        ASSERT_LT(mark + 1, entry.size());
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(entry[mark + 1]))) << entry;
        EXPECT_EQ(entry.find('&', mark + 1), std::string_view::npos) << entry;
    }
}

} // namespace
