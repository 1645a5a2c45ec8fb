/*
 * Checks fill signs, single signs and the sign palette on objects made in memory, without drawing
 * or reading files. A test sets values through a sign's SignDefs and Colors parts and then asks
 * for the answers derived from them, such as counts, hatch flags and the flat TDrawSign. Round
 * trips go through SaveToBytes and LoadFromBytes, or through DrawSign and BuildFromDrawSign, into
 * a second, fresh object, so that nothing can be left over from the first.
 */
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/symbols/TWFrame_SimpleVectorSign.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSignPalette.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_NamedGraphicSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicSignTestDetail {

// Positions run from 1 to 4 here, not from 0; the values 0, 5, 7 and -3 must neither fail nor
// reach another slot.
TEST(GraphicSign, IndexesOutsideOneToFourAddressTheFirstSign)
{
    auto sign = TW_Borlex::CreateRoot<TWClass_GraphicSign>();
    TWClass_MergedSign* defs = sign->SignDefs();
    EXPECT_EQ(defs->SignType(), FTWL_Brush);
    EXPECT_EQ(defs->SignTab(), u"BRLXDEF"_s);
    EXPECT_EQ(defs->MainSign(0), defs->MainSign(1));
    EXPECT_EQ(defs->MainSign(5), defs->MainSign(1));
    // Shows that the equal pointers above come from the index rule and not from one sign shared by
    // all positions.
    EXPECT_NE(defs->MainSign(2), defs->MainSign(1));
    // Position 7 is outside the range, so the 12 lands in position 1 and the count of additional
    // signs becomes 1.
    defs->SetAddSign(7, 12);
    EXPECT_EQ(defs->GetAddSign(1), 12);
    EXPECT_EQ(defs->GetAddSign(-3), 12);
    EXPECT_EQ(defs->AddSignC(), 1);
    EXPECT_EQ(defs->MainSign(1)->Intensity(), 1);
}

TEST(GraphicSign, ASecondVectorSignMixesBothAtIntensityThree)
{
    auto sign = TW_Borlex::CreateRoot<TWClass_GraphicSign>();
    // Set before SetVectorSign, because the test also wants to see that this call leaves the
    // transparency alone.
    sign->Colors()->SetTransparent(true);
    // The last argument is the second sign. With 0 there is none: position 2 stays at index 0 and
    // the first sign keeps intensity 1.
    sign->SetVectorSign(u"LIB2"_s, 5, 0x0000FF, 0xCCFFCC, 0);
    TWClass_MergedSign* defs = sign->SignDefs();
    EXPECT_EQ(defs->SignType(), FTWL_Vector);
    EXPECT_EQ(defs->SignTab(), u"LIB2"_s);
    EXPECT_EQ(defs->MainSign(1)->Index(), 5);
    EXPECT_EQ(defs->MainSign(1)->Intensity(), 1);
    EXPECT_EQ(defs->MainSign(2)->Index(), 0);
    EXPECT_TRUE(sign->Colors()->UserDefined());
    EXPECT_TRUE(sign->Colors()->Transparent());
    EXPECT_EQ(sign->Colors()->BackColor(), 0xCCFFCCu);
    EXPECT_EQ(sign->Colors()->SignColor(), 0x0000FFu);
    // With 17 as the second sign both positions are filled, the count is 2 and each of the two
    // signs gets intensity 3.
    sign->SetVectorSign(u"LIB2"_s, 5, 0, 0xFFFFFF, 17);
    EXPECT_EQ(defs->MainSign(1)->Intensity(), 3);
    EXPECT_EQ(defs->MainSign(2)->Index(), 17);
    EXPECT_EQ(defs->MainSign(2)->Intensity(), 3);
    EXPECT_EQ(defs->MainSignC(), 2);
}

TEST(GraphicSign, EmptyBrushesAndTransparentFillsHaveNoSolidHatch)
{
    auto sign = TW_Borlex::CreateRoot<TWClass_GraphicSign>();
    sign->Colors()->SetSignColor(0x00AA00);
    sign->Colors()->SetBackColor(0xEEEEEE);
    EXPECT_TRUE(sign->IsEmptySign());
    EXPECT_FALSE(sign->HasSolidHatch());
    EXPECT_FALSE(sign->HasVectorSign());
    // An empty brush answers with the sign colour; further down the vector sign answers with the
    // background colour instead.
    EXPECT_EQ(sign->GetMasterColor(), 0x00AA00u);
    sign->SignDefs()->MainSign(1)->SetIndex(1);
    EXPECT_FALSE(sign->IsEmptySign());
    EXPECT_TRUE(sign->HasSolidHatch());
    // The index stays 1, only the type changes. For a vector sign the solid hatch comes from the
    // opaque background, so it ends when the fill turns transparent.
    sign->SignDefs()->SetSignType(FTWL_Vector);
    EXPECT_TRUE(sign->HasVectorSign());
    EXPECT_TRUE(sign->HasSolidHatch());
    EXPECT_EQ(sign->GetMasterColor(), 0xEEEEEEu);
    sign->Colors()->SetTransparent(true);
    EXPECT_FALSE(sign->HasSolidHatch());
    // Start values that differ from the expected ones, so that a call which writes nothing cannot
    // pass.
    uint32_t back = 0;
    uint32_t fore = 1;
    sign->SignDefs()->SetSignType(FTWL_Brush);
    sign->GetDefaultColors(back, fore);
    EXPECT_EQ(back, 0xFFFFFFu);
    EXPECT_EQ(fore, 0u);
}

TEST(SingleSign, AnIntensityOutsideOneToFiveBecomesOne)
{
    // Pairs of the stored intensity and the one expected after loading: 0 and 6 lie just outside
    // the range, 1 and 5 are its ends.
    for (const auto& [stored, checked] :
         {std::pair{0, 1}, std::pair{6, 1}, std::pair{5, 5}, std::pair{1, 1}}) {
        auto sign = TW_Borlex::CreateRoot<TWClass_SingleSign>();
        sign->SetIntensity(uint8_t(stored));
        auto loaded = TW_Borlex::CreateRoot<TWClass_SingleSign>();
        // The intensity is read only after a save and a load, so the check covers the whole way
        // and does not tell which step corrects the value.
        loaded->LoadFromBytes(sign->SaveToBytes());
        EXPECT_EQ(loaded->Intensity(), checked) << stored;
    }
}

// The count gives the number of used positions, not the last used one. Indexes 5, 0 and 7 count as
// 2, although the third position is filled.
TEST(GraphicSign, MainSignsWithAGapFlattenAsTheyStandAndRebuildOnlyTheCountedOnes)
{
    auto sign = TW_Borlex::CreateRoot<TWClass_GraphicSign>();
    TWClass_MergedSign* defs = sign->SignDefs();
    defs->SetSignType(FTWL_Vector);
    defs->MainSign(1)->SetIndex(5);
    defs->MainSign(2)->SetIndex(0);
    defs->MainSign(3)->SetIndex(7);
    defs->MainSign(3)->SetIntensity(4);
    defs->HelpSign()->SetIndex(9);
    defs->SetAddSign(1, 30);
    defs->SetAddSign(2, 31);
    // Taken before DrawSign, so that the later comparison shows that flattening leaves the sign
    // unchanged.
    const QByteArray stored = sign->SaveToBytes();
    const TDrawSign draw = sign->DrawSign();
    EXPECT_EQ(draw.MainSignC, 2);
    EXPECT_EQ(draw.MainSign[0], (TSignQ{5, 1}));
    EXPECT_EQ(draw.MainSign[1], (TSignQ{0, 1}));
    EXPECT_EQ(draw.MainSign[2], (TSignQ{7, 4}));
    EXPECT_EQ(draw.SubSign, (TSignQ{9, 1}));
    EXPECT_EQ(draw.AddSignC, 2);
    EXPECT_EQ(draw.AddSign[1], 31);
    EXPECT_EQ(sign->SaveToBytes(), stored);
    // Rebuilt, the first MainSignC positions stay: 5 and 0.
    auto rebuilt = TW_Borlex::CreateRoot<TWClass_GraphicSign>();
    rebuilt->BuildFromDrawSign(draw);
    EXPECT_EQ(rebuilt->SignDefs()->MainSign(1)->Index(), 5);
    EXPECT_EQ(rebuilt->SignDefs()->MainSign(2)->Index(), 0);
    // The 7 stood in the third position, past the count of 2, and is therefore lost.
    EXPECT_EQ(rebuilt->SignDefs()->MainSign(3)->Index(), 0);
    EXPECT_EQ(rebuilt->SignDefs()->HelpSign()->Index(), 9);
    EXPECT_EQ(rebuilt->SignDefs()->GetAddSign(2), 31);
    EXPECT_TRUE(rebuilt->Colors()->UserDefined());
    // Without a gap the round trip gives the same draw sign.
    defs->MainSign(2)->SetIndex(6);
    auto again = TW_Borlex::CreateRoot<TWClass_GraphicSign>();
    again->BuildFromDrawSign(sign->DrawSign());
    EXPECT_TRUE(again->DrawSign().EqualWith(sign->DrawSign()));
}

TEST(GraphicSign, TheNameAndFrameFollowTheOwner)
{
    const struct
    {
        uint16_t Owner;
        QString Name;
        bool SimpleFrame;
    } cases[] = {{246, u"Background"_s, false},
                 {189, u"Fill"_s, true},
                 {144, u"Fill"_s, true},
                 {716, u"Column heading"_s, false}};
    for (const auto& c : cases) {
        // Kept in a variable of its own, so that the owner is still alive when the sign asks for
        // its name and frame.
        auto owner = TW_ClassRegistry::Current().CreateClassByNumber(c.Owner);
        auto sign = TW_Borlex::CreateChild<TWClass_GraphicSign>(owner.get());
        EXPECT_EQ(sign->GetUserClassName(), c.Name) << c.Owner;
        // Classes are compared by the address of their static class object, not by name.
        EXPECT_EQ(&sign->GetFrameClass(nullptr) == &TWFrame_SimpleVectorSign::StaticClass(), c.SimpleFrame)
            << c.Owner;
    }
}

TEST(GraphicSignPalette, AnEmptyPaletteGainsAnUntitledEntry)
{
    auto palette = TW_Borlex::CreateRoot<TWClass_GraphicSignPalette>();
    // An assertion that ends the test, since the lines below use entry 0.
    ASSERT_EQ(palette->Count(), 1);
    EXPECT_EQ(palette->Sign(0)->GetUserClassName(), u"untitled"_s);
    palette->Sign(0)->GraphicSign()->Colors()->SetBackColor(0x0000FF);
    auto loaded = TW_Borlex::CreateRoot<TWClass_GraphicSignPalette>();
    loaded->LoadFromBytes(palette->SaveToBytes());
    EXPECT_EQ(loaded->Sign(0)->EntryName(), u"untitled"_s);
    EXPECT_EQ(loaded->Sign(0)->GraphicSign()->Colors()->BackColor(), 0x0000FFu);
    // Without an entry name the entry answers with the name of its class again, not with the
    // untitled one.
    loaded->Sign(0)->SetEntryName(QString());
    EXPECT_EQ(loaded->Sign(0)->GetUserClassName(), u"Fill"_s);
}

} // namespace GraphicSignTestDetail
