/*
 * Checks how the list of import filters is saved to a folder, loaded again and completed with the
 * built-in filters. The storage tests fill one definitions object, save it and load the folder
 * into a second object, so that only what went through the file can be seen. Loading brings the
 * special filters into their built-in form and falls back to six defaults when the file cannot be
 * used. Other tests cover new descriptors, display lists and the process-wide instance, which is
 * loaded before use and freed after it.
 */
#include "BorlexTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportFilterLoader.h"
#include "measurements/TW_DataSeqImportFilters.h"
#include "measurements/TW_DataSeqImportFiltersDefs.h"
#include "measurements/TW_DataSeqImportSerie.h"
#include "measurements/TW_DataSeqImportSeries.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DataSeqImportFiltersTest {

// Keeps the list order, because the tests check the order of the filters as well as their
// presence.
QStringList Descriptors(const TWClass_DataSeqImportFiltersDefs& definitions)
{
    QStringList list;
    const TWClass_DataSeqImportFilters* filters = definitions.Filters();
    for (qsizetype i = 0; i < filters->Count(); ++i)
        list.append(filters->Filter(i)->Descriptor());
    return list;
}

QStringList SeriesNames(const TWClass_DataSeqImportFilter& filter)
{
    QStringList names;
    for (qsizetype i = 0; i < filter.SeriesCount(); ++i)
        names.append(filter.ImportSeries()->Serie(i)->SeriesName());
    return names;
}

// Each test gets a fixture of its own and with it a new, empty folder, which QTemporaryDir deletes
// at the end. A test that saves nothing therefore meets a missing filter file.
class FilterFolder : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
    QString File() const { return Dir.filePath(u"SONIFLTR.SYS"_s); }
    QByteArray Bytes() const
    {
        QFile file(File());
        // ASSERT macros need a function that returns void, so a failed open is recorded with
        // EXPECT and an empty array comes back.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir Dir;
};

// SONDUSER is saved with reduction 5, two series and the name Cone, but loading restores its fixed
// form: reduction 1, a single default series and the built-in display name. SFLT0001 is the
// contrast, as its delimiter and its three series survive.
TEST_F(FilterFolder, AStoredUserFormatComesBackInItsFixedForm)
{
    auto stored = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
    // The descriptor is given in lower case here and looked up in upper case after loading.
    TWClass_DataSeqImportFilter* user = stored->Filters()->AddFilter(u"sonduser"_s, u"Mine"_s);
    user->SetReduction(5);
    user->SetSeriesCount(2);
    user->ImportSeries()->Serie(0)->SetSeriesName(u"Cone"_s);
    TWClass_DataSeqImportFilter* own = stored->Filters()->AddFilter(u"SFLT0001"_s, u"Own"_s);
    own->SetDecimalDelimiter(u","_s);
    own->SetSeriesCount(3);
    stored->SaveToFolder(Dir.path());

    auto loaded = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
    EXPECT_TRUE(loaded->LoadFromFolder(Dir.path()));
    const TWClass_DataSeqImportFilter* back = loaded->Filters()->FilterByDescriptor(u"SONDUSER"_s);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsFreeFilter());
    EXPECT_EQ(back->Reduction(), 1);
    EXPECT_EQ(SeriesNames(*back), QStringList{LocalizedString(1746) + u" 1"_s});
    EXPECT_EQ(back->DisplayName(), LocalizedString(5928) + u"..."_s);
    const TWClass_DataSeqImportFilter* ownBack = loaded->Filters()->FilterByDescriptor(u"SFLT0001"_s);
    ASSERT_NE(ownBack, nullptr);
    EXPECT_EQ(ownBack->DecimalDelimiterC(), u',');
    EXPECT_EQ(SeriesNames(*ownBack), (QStringList{u"Series 1"_s, u"Series 2"_s, u"Series 3"_s}));
    EXPECT_EQ(ownBack->ImportDataSeqMode, idsqm_ErrorWhenExisting);
    EXPECT_EQ(ownBack->UsedReduction, 1);
}

// Five filters go in and three come out. One DUNIPLOT takes the place of the three UNIPLOT
// entries, the old ROSTSOND is replaced as well, and both special filters stand behind the user's
// SFLT0002.
TEST_F(FilterFolder, SpecialFiltersAreNeverKeptTwiceAndCloseTheList)
{
    auto stored = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
    stored->Filters()->AddFilter(u"ROSTSOND"_s, u"old rost"_s);
    stored->Filters()->AddFilter(u"DUNIPLOT"_s, u"old uniplot"_s)->SetIsUniPlot(true);
    stored->Filters()->AddFilter(u"UNI2"_s, u"another uniplot"_s)->SetIsUniPlot(true);
    // This entry can be recognised only by its descriptor, in any case of letters, whereas UNI2
    // above can be recognised only by its flag.
    stored->Filters()->AddFilter(u"duniplot"_s, u"uniplot without its flag"_s);
    stored->Filters()->AddFilter(u"SFLT0002"_s, u"Own"_s);
    stored->SaveToFolder(Dir.path());

    auto loaded = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
    ASSERT_TRUE(loaded->LoadFromFolder(Dir.path()));
    EXPECT_EQ(Descriptors(*loaded), (QStringList{u"SFLT0002"_s, u"DUNIPLOT"_s, u"ROSTSOND"_s}));
    const TWClass_DataSeqImportFilter* uniPlot = loaded->Filters()->FilterByDescriptor(u"DUNIPLOT"_s);
    EXPECT_TRUE(uniPlot->IsUniPlot());
    // The stored entry had only its flag set, so the start, the depth column and the display name
    // checked here come from the built-in form.
    EXPECT_EQ(uniPlot->DataStart(), 4);
    EXPECT_EQ(uniPlot->DepthColumn(), 2);
    EXPECT_EQ(uniPlot->DisplayName(), LocalizedString(9140));
    EXPECT_EQ(loaded->Filters()->FilterByDescriptor(u"ROSTSOND"_s)->DisplayName(), LocalizedString(9090));
}

TEST_F(FilterFolder, AMissingOrUnreadableFileGivesTheDefaultFilters)
{
    const QStringList defaults{u"SONDUSER"_s, u"CPT3PARA"_s, u"CPT4PARA"_s,
                               u"CPT5PARA"_s, u"DUNIPLOT"_s, u"ROSTSOND"_s};
    auto missing = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
    // The result tells only whether the file was read; the list is filled and usable either way.
    EXPECT_FALSE(missing->LoadFromFolder(Dir.path()));
    EXPECT_EQ(Descriptors(*missing), defaults);
    const TWClass_DataSeqImportFilter* cpt4 = missing->Filters()->FilterByDescriptor(u"CPT4PARA"_s);
    EXPECT_EQ(cpt4->DisplayName(), LocalizedString(9072));
    // The names are compared in series order, in which text 9076 stands before 9075.
    EXPECT_EQ(SeriesNames(*cpt4), (QStringList{LocalizedString(9073), LocalizedString(9074),
                                               LocalizedString(9076), LocalizedString(9075)}));
    // The first four filters are SONDUSER and the three CPT ones; the two special filters at the
    // end are left out of this check.
    for (qsizetype i = 0; i < 4; ++i) {
        const TWClass_DataSeqImportFilter* filter = missing->Filters()->Filter(i);
        for (qsizetype s = 0; s < filter->SeriesCount(); ++s)
            EXPECT_EQ(filter->ImportSeries()->Serie(s)->Decimals(), 3) << filter->Descriptor().toStdString();
    }
    EXPECT_EQ(missing->Filters()->Filter(0)->SeriesCount(), 1);
    EXPECT_EQ(missing->Filters()->FilterByDescriptor(u"CPT5PARA"_s)->SeriesCount(), 5);

    // A file without the header (the oldest format) or with a broken body.
    for (const QByteArray& bytes : {QByteArray("TPF0 old filters"), QByteArray()}) {
        QFile file(File());
        // Opening for writing empties the file, so the second pass leaves a file of zero bytes. It
        // is closed before the load so that the written bytes have reached it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        auto damaged = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
        EXPECT_FALSE(damaged->LoadFromFolder(Dir.path()));
        EXPECT_EQ(Descriptors(*damaged), defaults);
    }
}

// Numbers are stored with the low byte first: D8 07 reads as 0x07D8 = 2008 and AF 03 as 0x03AF =
// 943. Only the start is compared, so the filters behind it can change without touching this test.
TEST_F(FilterFolder, TheFileStartsWithItsHeader)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
    definitions->SetDefaultFilters();
    definitions->SaveToFolder(Dir.path());
    // Old class id 2008, "Borlex-SONFLT", version 1.1, then the record of class 943.
    EXPECT_TRUE(Bytes().startsWith(QByteArray(HexBytes("D8 07 0D 00") + QByteArray("Borlex-SONFLT") +
                                              HexBytes("01 01 01 00 AF 03 01 00 00 00"))));
}

// The number follows the last user filter in list order and not the highest one: after 0007 and
// then 0003 comes 0004. Case does not matter, other descriptors such as CPT3PARA are passed over,
// and an empty list starts with 0001.
TEST(DataSeqImportFilters, NewDescriptorFollowsTheLastUserFilter)
{
    auto filters = TW_Borlex::CreateRoot<TWClass_DataSeqImportFilters>();
    EXPECT_EQ(filters->NewDescriptor(), u"SFLT0001"_s);
    filters->AddFilter(u"SFLT0007"_s, u"a"_s);
    filters->AddFilter(u"CPT3PARA"_s, u"b"_s);
    filters->AddFilter(u"sflt0003"_s, u"c"_s);
    EXPECT_EQ(filters->NewDescriptor(), u"SFLT0004"_s);
    filters->AddFilter(u"SFLTX"_s, u"d"_s); // no number: passed over
    EXPECT_EQ(filters->NewDescriptor(), u"SFLT0004"_s);
}

TEST(DataSeqImportFilters, NamesForListsAndSeriesCount)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_DataSeqImportFiltersDefs>();
    definitions->SetDefaultFilters();
    TBorlexStringList names;
    // The flag decides whether SONDUSER is listed: without it five of the six defaults remain and
    // CPT3PARA comes first.
    definitions->Filters()->GetFilterNames(names, false);
    EXPECT_EQ(names.Count(), 5);
    EXPECT_EQ(names[0], LocalizedString(9061) + u" [CPT3PARA]"_s);
    // Emptied so that index 0 surely belongs to the second call.
    names.Clear();
    definitions->Filters()->GetFilterNames(names, true);
    EXPECT_EQ(names[0], LocalizedString(5928) + u"... [SONDUSER]"_s);
    // The object beside a name is the filter itself, so a chosen entry leads back to it without
    // reading the descriptor out of the text.
    EXPECT_EQ(names.Objects(0), definitions->Filters()->Filter(0));

    TWClass_DataSeqImportFilter* filter = definitions->Filters()->FilterByDescriptor(u"CPT5PARA"_s);
    // Shrinking from five cuts series off the end. Growing again does not restore them: the third
    // is a new Series 3 with 2 decimals instead of the 3 of the built-in series.
    filter->SetSeriesCount(2);
    EXPECT_EQ(SeriesNames(*filter), (QStringList{LocalizedString(9073), LocalizedString(9074)}));
    filter->SetSeriesCount(3);
    EXPECT_EQ(SeriesNames(*filter).last(), u"Series 3"_s);
    EXPECT_EQ(filter->ImportSeries()->Serie(2)->Decimals(), 2);
}

TEST_F(FilterFolder, TheProcessWideFiltersComeFromTheSystemLibraryFolder)
{
    // The folder is empty, so the six default filters are what this loads.
    LoadDataSeqImportFilters(Dir.path());
    ASSERT_NE(DataSeqImportFilters(), nullptr);
    EXPECT_EQ(DataSeqImportFilters()->Filters()->Count(), 6);
    // The instance would outlive the test without this call and be seen by later tests in the same
    // process.
    FreeDataSeqImportFilters();
    EXPECT_EQ(DataSeqImportFilters(), nullptr);
}

} // namespace DataSeqImportFiltersTest
