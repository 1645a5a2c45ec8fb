// The rules of the grain-size catalogue's editor and of its import, without windows, and the
// stored calculation value of an analysis.
#include "BorlexTestSupport.h"
#include "StandInRegistry.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainCalculation.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/editors/TGrainConfigEditor.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GrainConfigEditorTestDetail {

// Passes the diameters on in the order given, without sorting them or dropping duplicates. It
// serves the filter sets and the Koehn sets alike, as both collections have the same type.
void AddSet(TWClass_GrainConfFilterSets* sets, const QString& name, std::initializer_list<double> diameters)
{
    auto* set = sets->AddClassToCollection<TWClass_GrainConfFilterSet>();
    set->SetFilterSetName(name);
    // A new set holds a sieve of its own.
    set->Filters()->Clear();
    for (double diameter : diameters)
        set->Filters()->AddFilter(diameter);
}

// Only the name and the height scale are set; the other properties keep what a new entry holds.
void AddAreometer(TWClass_GrainConfiguration& catalogue, const QString& name, double heightScale)
{
    auto* areometer = catalogue.Areometers()->AddClassToCollection<TWClass_GrainConfAreometer>();
    areometer->SetName(name);
    areometer->SetReal(TWClass_GrainConfAreometer::PropHeightScale, heightScale);
}

// Names come in collection order, so a comparison with an expected list checks the order as well
// as the content.
QStringList SetNames(const TWClass_GrainConfFilterSets* sets)
{
    QStringList names;
    for (qsizetype i = 0; i < sets->Count(); ++i)
        names.append(sets->Item(i)->FilterSetName());
    return names;
}

QStringList AreometerNames(const TWClass_GrainConfiguration& catalogue)
{
    QStringList names;
    for (qsizetype i = 0; i < catalogue.Areometers()->Count(); ++i)
        names.append(catalogue.Areometers()->Item(i)->Name());
    return names;
}

}

using namespace GrainConfigEditorTestDetail;

TEST(GrainConfigEditor, TheEntryPagesRules)
{
    auto catalogue = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    AddAreometer(*catalogue, u"H 1"_s, 15);
    // The pointer is borrowed: the catalogue owns the areometer and has to outlive its use here.
    TWClass_GrainConfAreometer* areometer = catalogue->Areometers()->Item(0);
    // Heights of older files: 8.2 opens as 0.995 to 1.03; a valid interval stays.
    areometer->SetReal(TWClass_GrainConfAreometer::PropHeight1, 1.5);
    areometer->SetReal(TWClass_GrainConfAreometer::PropHeight8, 8.2);
    // The result tells whether the heights were changed. The second call below meets 0.995 and
    // 1.03, leaves them and returns false, so normalising twice does no harm.
    EXPECT_TRUE(TGrainConfigEditor::NormaliseInterval(*areometer));
    EXPECT_EQ(areometer->Real(TWClass_GrainConfAreometer::PropHeight1), 0.995);
    EXPECT_EQ(areometer->Real(TWClass_GrainConfAreometer::PropHeight8), 1.03);
    EXPECT_FALSE(TGrainConfigEditor::NormaliseInterval(*areometer));
    // The total correction is the sum of its parts; typed only while both are 0.
    EXPECT_DOUBLE_EQ(TGrainConfigEditor::SetCorrections(*areometer, 0.5, 0.25, 9), 0.75);
    // The typed 9 is ignored because the parts are not 0: 0.5 + 0.25 = 0.75. The total is both
    // returned and stored in the areometer.
    EXPECT_DOUBLE_EQ(areometer->Real(TWClass_GrainConfAreometer::PropFullKorr), 0.75);
    // With both parts 0 the typed 1.2 replaces the stored 0.75; it is not added to it.
    EXPECT_DOUBLE_EQ(TGrainConfigEditor::SetCorrections(*areometer, 0, 0, 1.2), 1.2);
    EXPECT_DOUBLE_EQ(areometer->Real(TWClass_GrainConfAreometer::PropFullKorr), 1.2);
    // Sieves 2, 0.063, 2, 1 become 2, 1, 0.063.
    AddSet(catalogue->FilterSets(), u"S"_s, {});
    TWClass_GrainConfFilterSet* set = catalogue->FilterSets()->Item(0);
    TGrainConfigEditor::TakeSieves(*set, {2, 0.063, 2, 1});
    // An assertion that ends the test, because the lines below read items 0 to 2 and need them to
    // exist.
    ASSERT_EQ(set->Filters()->Count(), 3);
    EXPECT_EQ(set->Filters()->Item(0)->FilterDiameter(), 2);
    EXPECT_EQ(set->Filters()->Item(1)->FilterDiameter(), 1);
    EXPECT_EQ(set->Filters()->Item(2)->FilterDiameter(), 0.063);
    // 25 h 70 min become 23 h 59 min; the times shortest first.
    auto* times = catalogue->AreometerDefaultTimesSets()->AddClassToCollection<TWClass_GrainConfAreometerDefaultTimesSet>();
    // The fields are days, hours, minutes and seconds. Each is capped on its own, 25 to 23 and 70
    // to 59, with no carry into the next larger field, so the days stay 0. Sorting then gives 30
    // s, 2 h, 23 h 59 min.
    TGrainConfigEditor::TakeTimes(*times->Times(), {{0, 2, 0, 0}, {0, 25, 70, 0}, {0, 0, 0, 30}});
    ASSERT_EQ(times->Times()->Count(), 3);
    EXPECT_EQ(times->Times()->Item(0)->Seconds(), 30);
    EXPECT_EQ(times->Times()->Item(1)->Hours(), 2);
    const TWClass_GrainConfAreometerDefaultTime* longest = times->Times()->Item(2);
    EXPECT_EQ(longest->Days(), 0);
    EXPECT_EQ(longest->Hours(), 23);
    EXPECT_EQ(longest->Minutes(), 59);
}

TEST(GrainConfigEditor, TheCatalogueMustHaveBeenReadAndIsWrittenWhole)
{
    QTemporaryDir folder;
    // The subfolder config does not exist yet; only the temporary folder around it does.
    const QString file = folder.filePath(u"config/GrainConf.wxc"_s);
    auto catalogue = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    try {
        // This catalogue was created in memory and has read no file, so it must be refused.
        TGrainConfigEditor::RequireLoaded(*catalogue, file);
        // Reached only when nothing was thrown. The try block is used because the error's number
        // and text are checked too.
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 5811);
        EXPECT_TRUE(error.Message().contains(file)) << error.Message().toStdString();
    }
    AddSet(catalogue->FilterSets(), u"Coarse"_s, {63, 2, 0.063});
    // The folder is made.
    TGrainConfigEditor::Save(*catalogue, file);
    // A fresh object, so that the names compared below can only come from the file.
    auto read = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    read->LoadConfigFile(file);
    // After a successful load the same check passes without an error.
    EXPECT_NO_THROW(TGrainConfigEditor::RequireLoaded(*read, file));
    EXPECT_EQ(SetNames(read->FilterSets()), QStringList{u"Coarse"_s});
    EXPECT_EQ(TGrainConfigEditor::DialogCaption(true), LocalizedString(4885));
    EXPECT_EQ(TGrainConfigEditor::DialogCaption(false), LocalizedString(4886) + u':');
}

TEST(GrainConfigImport, NewNamesAreAppendedAndKnownOnesSkipped)
{
    QTemporaryDir folder;
    auto shared = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    AddSet(shared->FilterSets(), u"Coarse"_s, {63, 2});
    AddAreometer(*shared, u"H 1"_s, 15);
    auto other = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    AddSet(other->FilterSets(), u"Fine"_s, {2, 0.063});
    AddSet(other->FilterSets(), u"Coarse"_s, {31.5});
    // Named alike: the one present stays; another name with the same scale height is kept.
    AddAreometer(*other, u"H 1"_s, 99);
    AddAreometer(*other, u"H 2"_s, 15);
    AddSet(other->KoehnSets(), u"Koehn"_s, {0.063, 0.02});
    const QString file = folder.filePath(u"lab.wxc"_s);
    other->SaveConfigFile(file);
    const auto imported = TGrainConfigImport::TryLoad(file);
    // A failed load gives a null pointer, and Merge below dereferences the result, so the test
    // must stop here.
    ASSERT_NE(imported, nullptr);
    // Counted are the entries added: Fine, H 2 and Koehn. Coarse and H 1 are known by name and do
    // not count.
    EXPECT_EQ(TGrainConfigImport::Merge(*shared, *imported), 3);
    EXPECT_EQ(SetNames(shared->FilterSets()), (QStringList{u"Coarse"_s, u"Fine"_s}));
    // Still the two sieves 63 and 2, not the single 31.5 of the imported set with the same name.
    EXPECT_EQ(shared->FilterSets()->Item(0)->Filters()->Count(), 2);
    EXPECT_EQ(shared->FilterSets()->Item(1)->Filters()->Item(1)->FilterDiameter(), 0.063);
    EXPECT_EQ(AreometerNames(*shared), (QStringList{u"H 1"_s, u"H 2"_s}));
    EXPECT_EQ(shared->Areometers()->Item(0)->Real(TWClass_GrainConfAreometer::PropHeightScale), 15);
    EXPECT_EQ(SetNames(shared->KoehnSets()), QStringList{u"Koehn"_s});
    // A second import adds nothing.
    const QByteArray before = shared->SaveToBytes();
    EXPECT_EQ(TGrainConfigImport::Merge(*shared, *imported), 0);
    EXPECT_EQ(shared->SaveToBytes(), before);
    // A file that is no catalogue: refused, nothing merged.
    const QString damaged = folder.filePath(u"damaged.wxc"_s);
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("not a catalogue at all");
    // Closing flushes the text to disk before TryLoad opens the file.
    out.close();
    EXPECT_EQ(TGrainConfigImport::TryLoad(damaged), nullptr);
    // A missing file is answered like an unreadable one, with null and not with an exception.
    EXPECT_EQ(TGrainConfigImport::TryLoad(folder.filePath(u"missing.wxc"_s)), nullptr);
    EXPECT_EQ(shared->SaveToBytes(), before);
}

TEST(GrainCalculation, AStoredValueReadsAndSavesAsItWas)
{
    auto value = TW_Borlex::CreateRoot<TWClass_GrainCalculation>();
    value->SetCode(17);
    // 2.625 is 2 + 1/2 + 1/8 and so exact in binary, which allows the comparison without a
    // tolerance.
    value->SetU(2.625);
    const QByteArray stored = value->SaveToBytes();
    // Read by the class and saved again: the same bytes.
    auto read = TW_Borlex::CreateRoot<TWClass_GrainCalculation>();
    read->LoadFromBytes(stored);
    EXPECT_EQ(read->Code(), 17);
    EXPECT_EQ(read->U(), 2.625);
    EXPECT_EQ(read->SaveToBytes(), stored);
    auto copy = read->CreateCopy();
    EXPECT_EQ(copy->SaveToBytes(), stored);
    EXPECT_EQ(read->BorlexClassRegGUID(), 711);
    // Content written while the class was a stand-in (a preserved record) reads as the class.
    TW_ClassRegistry registry;
    RegisterWithStandIns(registry, {711});
    QByteArray preserved;
    {
        TW_ClassRegistryScope scope(registry);
        std::unique_ptr<TW_Borlex> standIn = TW_Borlex::CreateRoot(*registry.GetBorlexClass(711));
        EXPECT_NE(dynamic_cast<TW_BorlexLoaded*>(standIn.get()), nullptr);
        standIn->LoadFromBytes(stored);
        preserved = standIn->SaveToBytes();
    }
    EXPECT_EQ(preserved, stored);
    auto again = TW_Borlex::CreateRoot<TWClass_GrainCalculation>();
    again->LoadFromBytes(preserved);
    EXPECT_EQ(again->Code(), 17);
    EXPECT_EQ(again->SaveToBytes(), stored);
}
