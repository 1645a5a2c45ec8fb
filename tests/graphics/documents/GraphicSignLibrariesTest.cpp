/*
 * Checks how a document loads the sign and symbol libraries its elements name, and how it swaps
 * the default sign library for the one named in a stored setting. The fixture builds a fresh
 * document and library folder, the tests change the setting or the registries and call the
 * document, and the results are read back from the rectangles, the registries and the document's
 * back steps. The setting lives outside the document, so it is blanked before and after each test.
 */
#include "TW_SignRegistriesScope.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicSignLibrariesTestDetail {

const QString Key = u"ChildWindows\\GRFMAIN"_s;
const QString Section = u"UserPalOpt"_s;
const QString Value = u"ChangeBRLXDEF"_s;

// A document whose rectangles are filled from "BRLXDEF" (one of them inside a group) and from
// "OTHER", and a symbol of the library "MYSYMS"; the library folder holds "MYSIGNS.SGN",
// "OTHER.SGN" and "MYSYMS.SYM" besides the defaults.
class GraphicSignLibraries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto& [source, target] :
             {std::pair{u"BRLXDEF.SGN"_s, u"MYSIGNS.SGN"_s}, std::pair{u"BRLXDEF.SGN"_s, u"OTHER.SGN"_s},
              std::pair{u"BRLXDEF.SYM"_s, u"MYSYMS.SYM"_s}}) {
            // QFile::copy does not overwrite, so the target names must be free when a test starts.
            // A failed copy ends SetUp, and GoogleTest then skips the test body, which would
            // otherwise use a null Graphic.
            ASSERT_TRUE(QFile::copy(Scope.Folder() + source, Scope.Folder() + target));
        }
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        Default = Filled(*Graphic->GraphicObjects(), u"BRLXDEF"_s);
        Other = Filled(*Graphic->GraphicObjects(), u"OTHER"_s);
        auto* group = Graphic->GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
        // Spelled in lower case on purpose: the replacement test expects this rectangle to change
        // too, so the name has to match without regard to case.
        InGroup = Filled(*group->Children(), u"brlxdef"_s);
        auto* symbol = Graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawSymbol>();
        symbol->SetElementPosition(0, 0, 100, 100);
        symbol->GetSymbol()->SymbolDefs()->SetSymbTab(u"MYSYMS"_s);
        ExtReg_WriteString(Key, Section, Value, QString());
        // Gives the document its first back step, the baseline of 1 that the tests count from. The
        // flag is cleared last, so that a later true value comes from the call under test and not
        // from building the document.
        Graphic->PrepareBackFunction();
        Graphic->IsBadGraph = false;
    }
    void TearDown() override { ExtReg_WriteString(Key, Section, Value, QString()); }

    static TWClass_DrawRectangle* Filled(TW_Borlex& list, const QString& library)
    {
        auto* rectangle = list.AddClassToCollection<TWClass_DrawRectangle>();
        rectangle->SetElementPosition(0, 0, 100, 100);
        rectangle->GetSignOutLine()->Sign()->SetVectorSign(library, 1, 0x000000, 0xFFFFFF, 0);
        return rectangle;
    }
    static QString Library(const TWClass_DrawRectangle* rectangle)
    {
        return rectangle->GetSignOutLine()->Sign()->SignDefs()->SignTab();
    }

    // Declared before Graphic, so it exists when SetUp copies files and is destroyed only after
    // the document is gone.
    TW_SignRegistriesScope Scope;
    std::unique_ptr<TWClass_Graphic> Graphic;
    // These three point into Graphic's element tree; the fixture never deletes them, and they must
    // not be used once Graphic is gone.
    TWClass_DrawRectangle* Default = nullptr;
    TWClass_DrawRectangle* Other = nullptr;
    TWClass_DrawRectangle* InGroup = nullptr;
};

} // namespace GraphicSignLibrariesTestDetail

using namespace GraphicSignLibrariesTestDetail;

TEST_F(GraphicSignLibraries, EveryElementLoadsTheLibrariesItUses)
{
    // Both files are already in the folder but not registered, so the lookups after the call can
    // only succeed through the call.
    ASSERT_EQ(SignRegistry()->FindSignLib(u"OTHER"_s), nullptr);
    ASSERT_EQ(SymbolRegistry()->FindSymbolLib(u"MYSYMS"_s), nullptr);
    Graphic->LoadUsedSgnTabs(QString());
    EXPECT_NE(SignRegistry()->FindSignLib(u"OTHER"_s), nullptr);
    EXPECT_NE(SymbolRegistry()->FindSymbolLib(u"MYSYMS"_s), nullptr);
    EXPECT_EQ(Library(Default), u"BRLXDEF"_s);
    // A library that is not there shows as missing signs; the others still load.
    Filled(*Graphic->GraphicObjects(), u"MISSING"_s);
    // Without this unload the check below would pass on the library left over from the first call.
    SignRegistry()->UnLoadSignLib(u"OTHER"_s);
    EXPECT_NO_THROW(Graphic->LoadUsedSgnTabs(QString()));
    EXPECT_NE(SignRegistry()->FindSignLib(u"OTHER"_s), nullptr);
    EXPECT_FALSE(Graphic->IsBadGraph);
}

TEST_F(GraphicSignLibraries, TheChosenLibraryReplacesOnlyTheDefaultOne)
{
    ExtReg_WriteString(Key, Section, Value, u"MYSIGNS"_s);
    EXPECT_TRUE(Graphic->ChangeBRLXDEFSign());
    EXPECT_EQ(Library(Default), u"MYSIGNS"_s);
    EXPECT_EQ(Library(InGroup), u"MYSIGNS"_s);
    EXPECT_EQ(Library(Other), u"OTHER"_s);
    EXPECT_NE(SignRegistry()->FindSignLib(u"MYSIGNS"_s), nullptr);
    EXPECT_TRUE(Graphic->IsBadGraph);
    // One step from SetUp plus one for the whole replacement, although two rectangles changed.
    EXPECT_EQ(Graphic->GetBackStepCount(), 2);
    EXPECT_TRUE(Graphic->GetBackStepMenuName().contains(LocalizedString(4594)));
}

TEST_F(GraphicSignLibraries, WithoutAChoiceOrWithALibraryThatDoesNotLoadNothingChanges)
{
    // SetUp left the setting blank, which counts as no choice: the result is false and nothing is
    // thrown.
    EXPECT_FALSE(Graphic->ChangeBRLXDEFSign());
    ExtReg_WriteString(Key, Section, Value, u"NOSUCH"_s);
    EXPECT_THROW(Graphic->ChangeBRLXDEFSign(), EBorlexError);
    // A name that leads out of the library folder opens nothing either.
    ExtReg_WriteString(Key, Section, Value, u"../MYSIGNS"_s);
    EXPECT_THROW(Graphic->ChangeBRLXDEFSign(), EBorlexError);
    // After both exceptions the name, the flag and the step count are as SetUp left them: a failed
    // load must not leave a partly replaced document or an extra back step.
    EXPECT_EQ(Library(Default), u"BRLXDEF"_s);
    EXPECT_FALSE(Graphic->IsBadGraph);
    EXPECT_EQ(Graphic->GetBackStepCount(), 1);
}
