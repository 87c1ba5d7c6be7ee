// Pictures are decoded when a window first shows them and let go when no
// window shows them any more: what stands hidden at start costs nothing, and
// the booklet holds only the open section's pages.
#include "BookForm_fixture.h"

#include <QApplication>
#include <map>
#include <string>

namespace {

using tt::platform::LoadedPicture;
using tt::platform::Picture;

class PictureUse : public FakeServicesFixture {
protected:
    void SetUp() override {
        FakeServicesFixture::SetUp();
        // Counts the decodes; a new loader also empties the cache.
        alsoInForce({.pictures = [this](std::string_view id) {
            ++decodes[std::string(id)];
            return tt::platform::loadFromResources(id);
        }});
        form = std::make_unique<tt::forms::BookForm>();
        form->show();
    }
    void TearDown() override {
        form.reset();
        FakeServicesFixture::TearDown();
    }

    tt::platform::PictureBox* box(C control, int index = -1) const {
        return form->controls().box(control, index);
    }
    // Booklet page box i, or null before the booklet made it.
    tt::platform::PictureBox* page(int i) const { return form->page(i); }
    void open(C tab) const { QTest::mouseClick(box(tab), Qt::LeftButton); }
    int decoded(const std::string& id) const {
        const auto it = decodes.find(id);
        return it == decodes.end() ? 0 : it->second;
    }

    std::map<std::string, int> decodes;
    std::unique_ptr<tt::forms::BookForm> form;
};

TEST_F(PictureUse, WhatStandsHiddenAtStartIsNotDecodedUntilShown) {
    for (const char* id : {"Digits/0", "Digits/27", "mTips/19", "picFind", "FindBtn", "Pics/1"})
        EXPECT_EQ(decoded(id), 0) << id;
    EXPECT_EQ(decoded("BookForm"), 1);
    EXPECT_EQ(decoded("OptList/9"), 1);
    // Until then a key already stands at its picture's size.
    EXPECT_EQ(box(C::Digits, 14)->size(), QSize(48, 52));
}

TEST_F(PictureUse, ShownControlsTakeTheirPicturesSizedAsBefore) {
    open(C::Picture5);
    for (int k : {0, 14, 27}) {
        const auto* key = box(C::Digits, k);
        const QPixmap picture = tt::platform::ImageList("Digits").picture(k);
        EXPECT_TRUE(key->shows(picture)) << k;
        EXPECT_EQ(key->size(), picture.deviceIndependentSize().toSize()) << k;
        EXPECT_EQ(decoded("Digits/" + std::to_string(k)), 1) << k;
    }
    // A tip is decoded when the pointer first rests on its key.
    EXPECT_EQ(decoded("mTips/19"), 0);
    box(C::mTips, 19)->show();
    EXPECT_TRUE(box(C::mTips, 19)->shows(Picture("mTips/19")));
}

TEST_F(PictureUse, ABookletPageOutOfViewIsLetGoAndComesBackWhenItsSectionOpens) {
    open(C::Picture1);
    ASSERT_EQ(decoded("Pics/2"), 1);
    open(C::Picture2);
    for (int i = 1; i < 7; ++i)
        EXPECT_FALSE(page(i)->hasPicture()) << i;
    open(C::Picture1);
    EXPECT_EQ(decoded("Pics/2"), 2);
    // Pages in view are still the very pictures their ids give.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(page(i)->shows(Picture("Pics/" + std::to_string(i + 1)))) << i;
    open(C::Picture5);
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(page(i)->hasPicture()) << i;
}

TEST_F(PictureUse, OnlyBigPicturesThatNothingHoldsAreDecodedAgain) {
    qint64 held = 0, small = 0, unheld = 0;
    {
        const QPixmap page = Picture("Pics/9");
        held = page.cacheKey();
        small = Picture("CrossL/2").cacheKey(); // not held by anything
        unheld = Picture("Pics/10").cacheKey();
        Picture("Pics/8"); // a decode lets go what nothing holds
        EXPECT_EQ(Picture("Pics/9").cacheKey(), held);
    }
    EXPECT_EQ(Picture("CrossL/2").cacheKey(), small);
    EXPECT_NE(Picture("Pics/10").cacheKey(), unheld);
    EXPECT_EQ(decoded("CrossL/2"), 1);
    EXPECT_EQ(decoded("Pics/10"), 2);
}

} // namespace
