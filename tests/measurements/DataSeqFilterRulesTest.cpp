/*
 * Checks the rules that import filters keep for their series, names and run settings, how a filter
 * is looked up, and how a shortcut is made from a key press. The series tests build a filter with
 * FilterWithSeries, change it and read it back through Names and Descriptions. In the longer test
 * later expectations depend on earlier steps, so the order of its statements matters. The lookup
 * tests use the default set of the filter definitions, and one of them loads a file from a
 * temporary folder.
 */
#include "BorlexTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportFilters.h"
#include "measurements/TW_DataSeqImportFiltersDefs.h"
#include "measurements/TW_DataSeqImportSerie.h"
#include "measurements/TW_DataSeqImportSeries.h"
#include "measurements/model/TW_ShortCut.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DataSeqFilterRulesTest {

// The count is set first because this creates the series that the names are then written to. An
// empty list gives a filter without series.
std::unique_ptr<TWClass_DataSeqImportFilter> FilterWithSeries(const QStringList& names)
{
    auto filter = TW_Borlex::CreateRoot<TWClass_DataSeqImportFilter>();
    filter->SetSeriesCount(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        filter->ImportSeries()->Serie(i)->SetSeriesName(names[i]);
    return filter;
}

QStringList Names(const TWClass_DataSeqImportFilter& filter)
{
    QStringList names;
    for (qsizetype i = 0; i < filter.SeriesCount(); ++i)
        names.append(filter.ImportSeries()->Serie(i)->SeriesName());
    return names;
}

// Positions match those of Names; a series without a description adds an empty string, so both
// lists have the same length.
QStringList Descriptions(const TWClass_DataSeqImportFilter& filter)
{
    QStringList names;
    for (qsizetype i = 0; i < filter.SeriesCount(); ++i)
        names.append(filter.ImportSeries()->Serie(i)->UniplotParamDescription);
    return names;
}

// Each case holds the names as read, then the expected names and descriptions. The text is cut at
// the first comma and both parts are trimmed, so "a, x, y" becomes the name a with the description
// "x, y". Names that are equal without regard to case are numbered in order: A, a, B, A become A
// (1), a (2), B, A (3), and the unique B stays bare.
TEST(DataSeqImportFilter, UniplotParameterDescriptions)
{
    struct TCase
    {
        QStringList Read;
        QStringList Names;
        QStringList Descriptions;
    };
    const TCase cases[] = {
        {{u"Depth, m"_s, u"Qc, MPa"_s, u"Qc, kPa"_s},
         {u"Depth"_s, u"Qc (1)"_s, u"Qc (2)"_s},
         {u"m"_s, u"MPa"_s, u"kPa"_s}},
        {{u"A"_s, u"a, x, y"_s, u"B"_s, u"A"_s},
         {u"A (1)"_s, u"a (2)"_s, u"B"_s, u"A (3)"_s},
         {QString(), u"x, y"_s, QString(), QString()}},
        {{u" Fs ,  kPa "_s, u"Rf"_s}, {u"Fs"_s, u"Rf"_s}, {u"kPa"_s, QString()}},
        {{}, {}, {}},
    };
    for (const TCase& c : cases) {
        auto filter = FilterWithSeries(c.Read);
        // Numbering looks at the names after the cut: "Qc, MPa" and "Qc, kPa" differ as read, but
        // both become Qc and so need (1) and (2).
        filter->CheckUniplotParamDescription();
        EXPECT_EQ(Names(*filter), c.Names) << c.Read.join(u'|').toStdString();
        EXPECT_EQ(Descriptions(*filter), c.Descriptions) << c.Read.join(u'|').toStdString();
    }
}

TEST(DataSeqImportFilter, SeriesCountNamesAndReduction)
{
    auto filter = FilterWithSeries({u"A"_s, u"B"_s});
    // A negative count is ignored, while 0 is a real count and removes all series. Growing again
    // from 0 gives new series with numbered default names; A and B do not come back.
    filter->SetSeriesCount(-1);
    EXPECT_EQ(Names(*filter), (QStringList{u"A"_s, u"B"_s}));
    filter->SetSeriesCount(0);
    EXPECT_EQ(filter->SeriesCount(), 0);
    filter->SetSeriesCount(2);
    EXPECT_EQ(Names(*filter), (QStringList{u"Series 1"_s, u"Series 2"_s}));

    TWClass_DataSeqImportSerie* second = filter->ImportSeries()->Serie(1);
    // An empty name is filled in while the full name is built, and the default text with the
    // position counted from 1 is stored in the series. The prefix goes only into the returned
    // name.
    second->SetSeriesName(QString());
    filter->SeriesNamePrefix = u"CPT1_"_s;
    EXPECT_EQ(filter->BuildSeriesName(*second), u"CPT1_"_s + LocalizedString(1746) + u" 2"_s);
    EXPECT_EQ(second->SeriesName(), LocalizedString(1746) + u" 2"_s);
    second->SetSeriesName(u"Qc"_s);
    EXPECT_EQ(filter->BuildSeriesName(*second), u"CPT1_Qc"_s);

    second->CurrentReduction = 5;
    second->LastIstDa = true;
    // After the reset the maximum is very low and the minimum very high, so the first ordinary
    // value lies above the one and below the other and can replace both.
    filter->ResetReduction();
    EXPECT_EQ(second->MaxS, -1.7E38);
    EXPECT_EQ(second->MinS, 1.7E38);
    EXPECT_EQ(second->CurrentReduction, 0);
    EXPECT_TRUE(second->FirstWert);
    EXPECT_FALSE(second->LastIstDa);

    filter->ImportFileName = u"a.txt"_s;
    filter->UsedReduction = 4;
    filter->RostBaseLine = 2.5;
    second->RecordCount = 9;
    second->UniplotParamDescription = u"MPa"_s;
    second->SkipImport = true;
    // Only the settings of a single import run are cleared. RostBaseLine keeps its 2.5 and the
    // series keep their names, as the Qc read further down shows.
    filter->ResetRuntimeParams();
    EXPECT_TRUE(filter->ImportFileName.isEmpty());
    EXPECT_TRUE(filter->SeriesNamePrefix.isEmpty());
    EXPECT_EQ(filter->UsedReduction, 1);
    EXPECT_EQ(filter->ImportDataSeqMode, idsqm_ErrorWhenExisting);
    EXPECT_EQ(filter->AlternatDecChar, QChar(u' '));
    EXPECT_EQ(filter->RostBaseLine, 2.5);
    EXPECT_EQ(second->RecordCount, 0);
    EXPECT_TRUE(second->UniplotParamDescription.isEmpty());
    EXPECT_FALSE(second->SkipImport);

    // Series by position; a position without series reads empty and takes nothing.
    EXPECT_EQ(filter->GetSeriesName(1), u"Qc"_s);
    EXPECT_EQ(filter->GetSeriesName(2), QString());
    // With two series the valid positions are 0 and 1, so -1, 2 and 5 try both sides of the range.
    // Writing to 5 must not make the list grow.
    EXPECT_EQ(filter->GetSeriesDecimals(-1), 0);
    filter->SetSeriesName(0, u"Depth"_s);
    filter->SetSeriesName(5, u"Nowhere"_s);
    filter->SetAllSeriesDecimals(3);
    // The single setting comes after the common one and wins for position 1, while position 0
    // keeps 3.
    filter->SetSeriesDecimals(1, 1);
    filter->SetSeriesDecimals(2, 7);
    EXPECT_EQ(Names(*filter), (QStringList{u"Depth"_s, u"Qc"_s}));
    EXPECT_EQ(filter->GetSeriesDecimals(0), 3);
    EXPECT_EQ(filter->GetSeriesDecimals(1), 1);

    // This one call sets the UNIPLOT flag together with the fixed start, depth column, decimal
    // point and reduction.
    filter->PrepareBasicUniplot();
    EXPECT_TRUE(filter->IsUniPlot());
    EXPECT_EQ(filter->DataStart(), 4);
    EXPECT_EQ(filter->DepthColumn(), 2);
    EXPECT_EQ(filter->DecimalDelimiter(), u"."_s);
    EXPECT_EQ(filter->Reduction(), 1);
}

// The lookup ignores case. An unknown descriptor raises an error that carries the descriptor, so
// the result is used here without a check for null.
TEST(DataSeqImportFilters, NeedFilterRaisesForAnUnknownDescriptor)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
    definitions->SetDefaultFilters();
    EXPECT_EQ(definitions->Filters()->NeedFilter(u"cpt3para"_s)->Descriptor(), u"CPT3PARA"_s);
    try {
        definitions->Filters()->NeedFilter(u"X"_s);
        // Reached only when nothing was raised; without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "not raised";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 3354);
        EXPECT_EQ(e.Errors().first(), LocalizedStringFmt(3354, {u"X"_s}));
    }
    // The UNIPLOT filter has the basic settings.
    const TWClass_DataSeqImportFilter* uniPlot = definitions->Filters()->NeedFilter(u"DUNIPLOT"_s);
    EXPECT_EQ(uniPlot->DataStart(), 4);
    EXPECT_EQ(uniPlot->DepthColumn(), 2);
}

TEST(DataSeqImportFilters, AFileWithoutHeaderIsRefusedAndLeftAsItIs)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"SONIFLTR.SYS"_s);
    // An older filter file: an object record without the stream header.
    const QByteArray bytes = StreamRecord(2008, 0, {StreamStringItem(1, u"OLD"_s)});
    WriteFileBytes(fileName, bytes);
    auto definitions = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
    // The direct load reports the missing header as an error, whereas LoadFromFolder answers false
    // and fills in the default filters, which is why CPT3PARA is found afterwards.
    EXPECT_THROW(definitions->LoadBorlexClassFromFile(fileName, true), EBorlexError);
    EXPECT_FALSE(definitions->LoadFromFolder(dir.path()));
    EXPECT_NE(definitions->Filters()->FilterByDescriptor(u"CPT3PARA"_s), nullptr);
    EXPECT_EQ(ReadFileBytes(fileName), bytes);
}

// The letter follows the key code and not the text: Ctrl+Shift+G delivers a control character and
// still gives G. In these cases a letter is taken only together with Ctrl or Alt. A plain G leaves
// an empty shortcut, which counts as valid, while Shift alone or Ctrl with F1 gives a modifier
// without a letter, which does not.
TEST(ShortCut, FromAKeyPress)
{
    struct TCase
    {
        Qt::KeyboardModifiers Modifiers;
        int Key;
        const char16_t* Text;
        const char16_t* Letter;
        bool Valid;
    };
    const TCase cases[] = {
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_G, u"\u0007", u"G", true},
        {Qt::AltModifier, Qt::Key_5, u"5", u"5", true},
        {Qt::ControlModifier, Qt::Key_Udiaeresis, u"ü", u"Ü", true},
        {Qt::NoModifier, Qt::Key_G, u"g", u"", true},
        {Qt::ShiftModifier, Qt::Key_G, u"G", u"", false},
        {Qt::ControlModifier, Qt::Key_F1, u"", u"", false},
    };
    for (const TCase& c : cases) {
        auto shortCut = TW_Borlex::CreateRoot<TWClass_ShortCut>();
        shortCut->SetFromKeyPress(c.Modifiers, c.Key, QString::fromUtf16(c.Text));
        EXPECT_EQ(shortCut->Letter(), QString::fromUtf16(c.Letter)) << c.Key;
        EXPECT_EQ(shortCut->IsValidCombination(), c.Valid) << c.Key;
        // The modifiers are kept as pressed even when the combination is not valid.
        EXPECT_EQ(shortCut->Ctrl(), c.Modifiers.testFlag(Qt::ControlModifier));
        EXPECT_EQ(shortCut->Shift(), c.Modifiers.testFlag(Qt::ShiftModifier));
        EXPECT_EQ(shortCut->Alt(), c.Modifiers.testFlag(Qt::AltModifier));
    }
    // The data type of the shortcut Ctrl+Shift+G is found by the key press.
    auto stored = TW_Borlex::CreateRoot<TWClass_ShortCut>();
    stored->SetCtrl(true);
    stored->SetShift(true);
    stored->SetLetter(u"G"_s);
    auto pressed = TW_Borlex::CreateRoot<TWClass_ShortCut>();
    // The text is empty here, so the match rests on the modifiers and the key code alone.
    pressed->SetFromKeyPress(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_G, QString());
    EXPECT_TRUE(pressed->IsSameShortCut(*stored));
}

} // namespace DataSeqFilterRulesTest
