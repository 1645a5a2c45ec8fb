/*
 * Writes import filter files of the older generation into temporary folders and checks how they
 * are loaded, converted, searched and replaced. Data sequence filters live in an object that each
 * test creates, while the SEP filters are one set for the whole process, reached through
 * SystemSEPFilters. Tests that load that set free it again, and the order of loading, copying and
 * freeing decides what the next check sees. After a failed load the tests also check that the
 * string format is back at sfUnicode.
 */
#include "BorlexTestSupport.h"
#include "TLegacyStreamComposer.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "import/TImportExportFilters.h"
#include "import/legacy/TLegacyImportFilters.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportFilters.h"
#include "measurements/TW_DataSeqImportFiltersDefs.h"
#include "objects/TSVO_SEPFltrs.h"
#include "shell/start/TW_ObjectTypeInstall.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LegacyImportFiltersTestDetail {

// Writes one filter. The sixteen decimal counts and sixteen names are written whatever columns
// says, so a filter with 3 columns still carries all 32 fields.
void SonFilter(TLegacyStreamComposer& c, const QString& descriptor, int16_t columns, int16_t reduction)
{
    c.Obj(2007).D9(descriptor).Str(u"Filter "_s + descriptor).I32(5).Bool(false).I16(2).I16(columns).I16(1);
    c.Chr(',').I16(reduction);
    // The series at index i gets i % 4 decimals, so index 3 has 3 and index 4 starts again at 0.
    for (int i = 0; i < 16; ++i)
        c.I16(static_cast<int16_t>(i % 4));
    for (int i = 0; i < 16; ++i)
        c.Str(u"Series %1"_s.arg(i + 1));
}

// A filter file of one SEP filter for the object type.
QByteArray SepFilterFile(const QString& descriptor)
{
    TLegacyStreamComposer c;
    c.Obj(2006).Header(u"Borlex20-IXFLTS"_s, 0, 1).Count(1).Obj(2005).D9(descriptor).Coll(1).Obj(2004);
    c.U8(1).U8(1).U8(2).U8(0).U8(3);
    return c.Data();
}

} // namespace LegacyImportFiltersTestDetail

using namespace LegacyImportFiltersTestDetail;

TEST(LegacyImportFilters, SepFiltersAreFoundIgnoringTheCaseOfAToZOnly)
{
    TSVO_SEPFltrs filters;
    filters.Filters.push_back({u"ABDBSEP3"_s, {}});
    filters.Filters.push_back({u"Äx"_s, {}});
    filters.Filters.push_back({QString(), {}});
    // GetFltr returns a pointer into the vector, so the filters have to be in place first: a later
    // push_back could move them.
    EXPECT_EQ(filters.GetFltr(u"abdbsep3"_s), &filters.Filters[0]);
    // A comparison that folds case for all of Unicode would find "Äx" here.
    EXPECT_EQ(filters.GetFltr(u"äx"_s), nullptr);
    EXPECT_EQ(filters.GetFltr(u"Äx"_s), &filters.Filters[1]);
    EXPECT_EQ(filters.GetFltr(QString()), &filters.Filters[2]);
}

// Reads a version 0.3 file, saves it in the current form and reads that again, so both the old and
// the new layout are covered.
TEST(LegacyImportFilters, AnOldDataSequenceFilterFileIsConverted)
{
    QTemporaryDir folder;
    TLegacyStreamComposer c;
    c.Obj(2008).Header(u"Borlex-SONFLT"_s, 0, 3).Count(2);
    // Both numbers lie outside what the filter keeps: 20 columns become 16 series, and a reduction
    // of 0 becomes 1. The 3 and 4 of the next filter come through unchanged.
    SonFilter(c, u"WIDE"_s, 20, 0);
    SonFilter(c, u"NARROW"_s, 3, 4);
    WriteFileBytes(folder.filePath(u"SONIFLTR.SYS"_s), c.Data());

    auto defs = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
    ASSERT_TRUE(defs->LoadFromFolder(folder.path()));
    const TWClass_DataSeqImportFilter* wide = defs->Filters()->FilterByDescriptor(u"WIDE"_s);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->DisplayName(), u"Filter WIDE"_s);
    EXPECT_EQ(wide->SeriesCount(), 16);
    EXPECT_EQ(wide->GetSeriesName(15), u"Series 16"_s);
    EXPECT_EQ(wide->GetSeriesDecimals(3), 3);
    EXPECT_EQ(wide->Reduction(), 1);
    EXPECT_EQ(wide->DecimalDelimiter(), u","_s);
    const TWClass_DataSeqImportFilter* narrow = defs->Filters()->FilterByDescriptor(u"NARROW"_s);
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->SeriesCount(), 3);
    EXPECT_EQ(narrow->Reduction(), 4);

    defs->SaveToFolder(folder.path());
    // The 15 bytes from offset 4 are the 13 characters of the identifier and two version bytes.
    // The file now says 1.1 where the one read said 0.3.
    EXPECT_EQ(ReadFileBytes(folder.filePath(u"SONIFLTR.SYS"_s)).mid(4, 15),
              QByteArray("Borlex-SONFLT") + HexBytes("01 01"));
    auto again = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
    ASSERT_TRUE(again->LoadFromFolder(folder.path()));
    EXPECT_EQ(again->Filters()->FilterByDescriptor(u"WIDE"_s)->SeriesCount(), 16);
}

TEST(LegacyImportFilters, TheDefaultImportFiltersLoadWithTheSystemLibrary)
{
    // Takes the system files that lie beside the unit conversion file named by the build, not a
    // composed one.
    const QString folder = QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath() + u'/';
    ASSERT_TRUE(QFileInfo::exists(folder + u"IMEXFLTR.SYS"_s));
    LoadSystemLibrary(folder);
    const TSVO_SEPFltrs* filters = SystemSEPFilters();
    ASSERT_TRUE(filters);
    // The lower-case key relies on the case folding of GetFltr.
    const TSVO_SEPFltr* borehole = filters->GetFltr(u"borehole"_s);
    ASSERT_TRUE(borehole);
    ASSERT_EQ(borehole->Entrys.size(), 5u);
    EXPECT_EQ(borehole->Entrys[1].FBeg, 14);
    EXPECT_EQ(borehole->Entrys[1].FDec, 2);
    EXPECT_EQ(borehole->Entrys[1].FPos, 4);
    // The set is shared by the process, so it must be gone before another test looks at it.
    FreeSystemLibrary();
    EXPECT_EQ(SystemSEPFilters(), nullptr);
}

TEST(LegacyImportFilters, ADamagedFilterFileIsNamedAndTheFormatRestored)
{
    QTemporaryDir folder;
    TLegacyStreamComposer c;
    // Cut inside the first filter.
    c.Obj(2006).Header(u"Borlex20-IXFLTS"_s, 0, 1).Count(1).Obj(2005).D9(u"BOREHOLE"_s);
    WriteFileBytes(folder.filePath(u"imexfltr.sys"_s), c.Data());
    // Declared outside the try block, so the texts outlive the exception they are taken from.
    QStringList lines;
    try {
        LoadImportExportFilters(folder.path());
        FAIL() << "loaded";
    } catch (const EBorlexError& e) {
        lines = e.Errors();
    }
    EXPECT_TRUE(lines.contains(LocalizedString(1630)));
    // The outermost text comes last: 1686 with the file's path wraps 1630 from further in.
    EXPECT_EQ(lines.last(), LocalizedStringFmt(1686, {folder.filePath(u"imexfltr.sys"_s)}));
    EXPECT_EQ(StringFormat(), sfUnicode);
    // A load that fails leaves the file on disk as it was.
    EXPECT_EQ(ReadFileBytes(folder.filePath(u"imexfltr.sys"_s)), c.Data());
}

TEST(LegacyImportFilters, ACopiedFilterFileReplacesTheLoadedFiltersOnlyWhenItReads)
{
    QTemporaryDir source;
    QTemporaryDir system;
    const QString target = system.filePath(u"IMEXFLTR.SYS"_s);
    const QString copied = source.filePath(u"IMEXFLTR.SYS"_s);

    // Without loaded filters nothing is read.
    FreeImportExportFilters();
    WriteFileBytes(copied, SepFilterFile(u"FIRST"_s));
    // The result is true although no filters get loaded, because the file itself was copied; the
    // next load from the system folder finds FIRST in it.
    EXPECT_TRUE(CopyImportExportFilters(source.path(), system.path(), true));
    EXPECT_EQ(SystemSEPFilters(), nullptr);

    LoadImportExportFilters(system.path());
    ASSERT_TRUE(SystemSEPFilters());
    EXPECT_TRUE(SystemSEPFilters()->GetFltr(u"FIRST"_s));

    // Without the reload flag the loaded filters stay.
    WriteFileBytes(copied, SepFilterFile(u"SECOND"_s));
    EXPECT_TRUE(CopyImportExportFilters(source.path(), system.path(), false));
    // Disk and memory now differ on purpose: the system folder holds SECOND, the program still
    // FIRST.
    EXPECT_TRUE(SystemSEPFilters()->GetFltr(u"FIRST"_s));

    WriteFileBytes(copied, SepFilterFile(u"THIRD"_s));
    EXPECT_TRUE(CopyImportExportFilters(source.path(), system.path(), true));
    ASSERT_TRUE(SystemSEPFilters());
    EXPECT_TRUE(SystemSEPFilters()->GetFltr(u"THIRD"_s));
    // A reload replaces the whole set and does not merge: FIRST is gone once THIRD is there.
    EXPECT_EQ(SystemSEPFilters()->GetFltr(u"FIRST"_s), nullptr);

    // A copy that does not read is reported; the program keeps the filters it had.
    const QByteArray damaged = SepFilterFile(u"FOURTH"_s).left(30);
    WriteFileBytes(copied, damaged);
    // Stays 0 if the copy raises nothing, so the comparison with 1631 below also fails when no
    // error comes.
    uint16_t error = 0;
    try {
        CopyImportExportFilters(source.path(), system.path(), true);
    } catch (const EBorlexError& e) {
        error = e.WDError();
        EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(1686, {target}));
    }
    EXPECT_EQ(error, 1631);
    ASSERT_TRUE(SystemSEPFilters());
    EXPECT_TRUE(SystemSEPFilters()->GetFltr(u"THIRD"_s));
    // The copy is not undone. The damaged file stays in the system folder while the program goes
    // on with THIRD.
    EXPECT_EQ(ReadFileBytes(target), damaged);
    EXPECT_EQ(StringFormat(), sfUnicode);
    FreeImportExportFilters();
}
