#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "graphics/elements/groups/TGrfDxfColorTable.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The user's DXF colours of the system library folder count from the library load on, and only
// until the library is freed.
TEST(ACADColorsLoad, TheLibraryLoadReadsTheUserColours)
{
    // The program's start registers the step; here for this test only.
    struct TStepScope
    {
        TSystemLibraryLoaderSlot Previous = SystemLibraryLoader(TSystemLibraryStep::sls_SymbolsAndSigns);
        TStepScope() { RegisterACADColorsStep(); }
        ~TStepScope() { RegisterSystemLibraryLoader(TSystemLibraryStep::sls_SymbolsAndSigns, Previous); }
    } step;
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"SYSLIB/"_s);
    InstallDefaultSystemLibrary(folder);
    QFile file(folder + u"ACAD_COLORS.TXT"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; grey of the office plans\r\n1,2,3=250\r\n");
    file.close();
    ASSERT_NE(ACADColors().GetDXFColor(0x030201), 250);
    LoadSystemLibrary(folder);
    EXPECT_EQ(ACADColors().GetDXFColor(0x030201), 250);
    EXPECT_EQ(ACADColors().Entries().size(), 256u);
    FreeSystemLibrary();
    EXPECT_EQ(ACADColors().Entries().size(), 255u);
    EXPECT_NE(ACADColors().GetDXFColor(0x030201), 250);
}
