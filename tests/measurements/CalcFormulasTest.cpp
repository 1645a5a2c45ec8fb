/*
 * Checks what a calculation formula derives from its stored options and text, and how lists of
 * formulas are validated, saved, loaded, imported and exported. The first tests use loose formulas
 * from NewFormula; the later ones add formulas to a list and work through the raw pointers it
 * returns, so the list has to outlive them. The file tests share one sample list and a temporary
 * directory, and compare saved bytes to show whether a list changed. Import and export get their
 * file name from replaceable dialogs, so a test has to set up the fake before the call.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"
#include "TW_FakeMeasurementDialogs.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace CalcFormulasTest {

// The formula is a root object without a parent list or data type, and the caller owns it. With no
// argument the text is empty, which is enough for tests that look at options or states.
std::unique_ptr<TWClass_CalcFormula> NewFormula(const QString& formula = QString())
{
    auto calc = TW_Borlex::CreateRoot<TWClass_CalcFormula>();
    calc->SetFormel(formula);
    return calc;
}

TEST(CalcFormula, DetectionLimitRuleReadsBitSevenFirstAndWritingClearsTheOthers)
{
    // No option has been set yet, so the rule read here is the default: tcfdtl_max is what a
    // formula reports when none of the rule bits is present.
    auto formula = NewFormula();
    EXPECT_EQ(formula->DTLType(), tcfdtl_max);
    // Bits 7, 11 and 2 give 128 + 2048 + 4 = 2180. Bits 7 and 11 ask for different rules, and bit
    // 7 wins. Setting tcfdtl_max then removes both and leaves 4, so unrelated options survive a
    // change of rule.
    formula->SetOptions((1u << 7) | (1u << 11) | (1u << 2));
    EXPECT_EQ(formula->DTLType(), tcfdtl_zero);
    formula->SetDTLType(tcfdtl_max);
    EXPECT_EQ(formula->Options(), 1u << 2);
    EXPECT_EQ(formula->DTLType(), tcfdtl_max);

    struct TCase
    {
        TCalcFormulaDTL Type;
        uint32_t Bit;
    };
    // tcfdtl_max is missing from these cases because it has no bit of its own. Bit 2 is set again
    // before each case as a bystander: for tcfdtl_min the options must end as 4 + 2048 = 2052,
    // with no rule bit left over from the case before.
    for (const TCase& c : {TCase{tcfdtl_min, 11}, TCase{tcfdtl_zero, 7}, TCase{tcfdtl_value, 13}}) {
        formula->SetOptions(1u << 2);
        formula->SetDTLType(c.Type);
        EXPECT_EQ(formula->Options(), (1u << 2) | (1u << c.Bit));
        EXPECT_EQ(formula->DTLType(), c.Type);
    }
    formula->SetOptions(1u << 13);
    EXPECT_EQ(formula->DTLType(), tcfdtl_value);
}

TEST(CalcFormula, UnitSystemIndex)
{
    auto formula = NewFormula();
    struct TCase
    {
        int32_t Index;
        bool Original, Metric, Imperial, LocReg;
    };
    // Index 0 fits each of the four unit types. Index 1 shuts out imperial and index 2 shuts out
    // metric, while original and locreg fit under all three.
    const TCase cases[] = {
        {0, true, true, true, true},
        {1, true, true, false, true},
        {2, true, false, true, true},
    };
    for (const TCase& c : cases) {
        formula->SetUnitsIndex(c.Index);
        EXPECT_EQ(formula->GetUnitsIndex(), c.Index);
        EXPECT_EQ(formula->HasUnitType(tuc_original), c.Original) << c.Index;
        EXPECT_EQ(formula->HasUnitType(tuc_metric), c.Metric) << c.Index;
        EXPECT_EQ(formula->HasUnitType(tuc_imperial), c.Imperial) << c.Index;
        EXPECT_EQ(formula->HasUnitType(tuc_locreg), c.LocReg) << c.Index;
    }
    // The index goes back to 0 first, since the loop leaves it at 2; the two answers below hold
    // for a formula that is not tied to a unit system.
    formula->SetUnitsIndex(0);
    EXPECT_FALSE(formula->UnitSensitive());
    EXPECT_FALSE(formula->FpsUnits());
}

TEST(CalcFormula, SumFormulas)
{
    struct TCase
    {
        const char16_t* Text;
        bool Sum;
    };
    // A plus sign alone does not make a sum: "$A$+-1" has one and is still refused, as are texts
    // that also subtract, multiply or divide. A single field and an empty text are no sums either.
    const TCase cases[] = {
        {u"$A$+$B$", true},    {u"$A$+$B$-1", false}, {u"$A$+-1", false}, {u"$A$", false},
        {u"$A$+$B$*2", false}, {u"$A$+$B$/2", false}, {u"", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(NewFormula(QString::fromUtf16(c.Text))->IsSumFormula(), c.Sum)
            << QString::fromUtf16(c.Text).toStdString();
}

TEST(CalcFormula, ActionIdentAndTextFormulas)
{
    auto formula = NewFormula(u"$A$ m"_s);
    // Without an action the ident is empty. Once the action is set, the ident joins its number and
    // the destination data type with a bar, so both values have to be in place before it is read.
    EXPECT_EQ(formula->ActionIdent(), QString());
    formula->SetAction(tcfa_CopyRecord);
    formula->SetDestinationDataType(u"WAN"_s);
    EXPECT_EQ(formula->ActionIdent(), u"1|WAN"_s);
    EXPECT_EQ(formula->MacroForParser(), u"$A$ m"_s);
    // The flag changes what the parser receives: "§T>" is put in front of the formula text when
    // the macro is asked for.
    formula->SetProvideText(true);
    EXPECT_EQ(formula->MacroForParser(), u"§T>$A$ m"_s);
}

TEST(CalcFormula, StateImagesAndHints)
{
    auto formula = NewFormula();
    struct TCase
    {
        TFormulaCalculationState State;
        int32_t Image;
        int32_t Hint; // text number; -1 the error text, 0 none
    };
    const TCase cases[] = {
        {tfcalcs_Unknown, 382, 0},
        {tfcalcs_NotCalculatedOnlyComplete, 264, 5297},
        {tfcalcs_NotCalculatedNoRecordValues, 264, 5298},
        {tfcalcs_NotCalculatedConditionFalse, 432, 5299},
        {tfcalcs_NotCalculatedConditionNotChanged, 432, 5300},
        {tfcalcs_CalculatedStarted, 382, 0},
        {tfcalcs_Calculated, 46, 0},
        {tfcalcs_CalculatedError, 93, -1},
        {tfcalcs_CalculatedNoOverwrite, 38, 8801},
        {tfcalcs_CalculatedNotLastValid, 432, 8802},
    };
    // The error text is set once, before the loop, so it is present in each state. The cases with
    // hint 0 thereby also prove that a stored error stays hidden unless the state is
    // tfcalcs_CalculatedError.
    formula->CalculationError = u"division by zero"_s;
    for (const TCase& c : cases) {
        formula->CalculationState = c.State;
        EXPECT_EQ(formula->GetCalculationStateImage(), c.Image) << int(c.State);
        // Turns the Hint column into the expected text: 5297 looks up that text number, -1 takes
        // the formula's own error text, and 0 expects an empty string.
        const QString hint = c.Hint > 0 ? LocalizedString(uint16_t(c.Hint))
                                        : (c.Hint < 0 ? formula->CalculationError : QString());
        EXPECT_EQ(formula->GetCalculationStateHint(), hint) << int(c.State);
    }
}

TEST(CalcFormula, RuntimeStateIsCopiedButNotTheExportMark)
{
    auto source = NewFormula(u"$A$"_s);
    source->CalculationResult = u"12.5"_s;
    source->CalculationState = tfcalcs_Calculated;
    source->ConditionState = tfcnds_ConditionTrue;
    source->DestinationFieldIndex = 9;
    source->DestinationField()->SetField_Name(u"DEST"_s);
    // Exporting has a side effect: it succeeds and marks the source in ForExport. It runs before
    // AssignClass so that the mark is there to be copied, which the copy must not do.
    EXPECT_TRUE(source->ExportBorlexClass());
    EXPECT_TRUE(source->ForExport);
    auto copy = NewFormula();
    copy->AssignClass(source.get());
    EXPECT_EQ(copy->CalculationResult, u"12.5"_s);
    EXPECT_EQ(copy->CalculationState, tfcalcs_Calculated);
    EXPECT_EQ(copy->ConditionState, tfcnds_ConditionTrue);
    EXPECT_EQ(copy->DestinationFieldIndex, 9);
    EXPECT_EQ(copy->DestinationField()->Field_Name(), u"DEST"_s);
    EXPECT_FALSE(copy->ForExport);
    EXPECT_EQ(copy->Formel(), u"$A$"_s);
    // A text destination shows the raw result.
    copy->DestinationField()->SetField_Type(u"C"_s);
    // The type is set to "C" just before this, because the displayed result depends on the
    // destination field's type.
    EXPECT_EQ(copy->UICalculationResult(), u"12.5"_s);
}

TEST(CalcFormulas, NamesAreNeededAndUniqueIgnoringCase)
{
    auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    TWClass_CalcFormula* first = formulas->AddFormula(u"Sum"_s, u"$A$+$B$"_s, u"C"_s);
    TWClass_CalcFormula* second = formulas->AddFormula(u"Level"_s, u"$A$"_s, u"D"_s);
    EXPECT_EQ(RefusalOf(*first), 0);
    // "SUM" collides with "Sum" of the first formula although the case differs. RefusalOf gives 0
    // for an accepted item and otherwise the number of the refusal, so a duplicate (1644) and an
    // empty name (7042) can be told apart.
    second->SetName(u"SUM"_s);
    EXPECT_EQ(RefusalOf(*second), 1644);
    second->SetName(QString());
    EXPECT_EQ(RefusalOf(*second), 7042);
    EXPECT_EQ(second->GetUserClassName(), LocalizedString(6948));
}

TEST(CalcFormulas, ActiveDestinationsByUnitSystem)
{
    auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    EXPECT_FALSE(formulas->HasActiveFormulas());
    TWClass_CalcFormula* metric = formulas->AddFormula(u"Metric"_s, u"$A$"_s, u"LEVEL"_s);
    // Unit index 1 limits the formula to metric. The destination is therefore found for tuc_metric
    // and not for tuc_imperial, and a new formula counts for neither until SetActive(true).
    metric->SetUnitsIndex(1);
    EXPECT_FALSE(formulas->HasActiveFormulas());
    metric->SetActive(true);
    EXPECT_TRUE(formulas->HasActiveFormulas());
    EXPECT_TRUE(formulas->HasDestinationActive(u"LEVEL"_s, tuc_metric));
    EXPECT_FALSE(formulas->HasDestinationActive(u"LEVEL"_s, tuc_imperial));
    // Destination names are compared with their case, unlike the formula names, whose uniqueness
    // check ignores it.
    EXPECT_FALSE(formulas->HasDestinationActive(u"level"_s, tuc_metric));
    formulas->DeaktivateAll();
    EXPECT_FALSE(formulas->HasActiveFormulas());
    // The options must equal 512 exactly: deactivating takes away the active mark but does not
    // reset the whole option word, so bit 9 stays.
    EXPECT_EQ(metric->Options(), (1u << 9));
}

class FormulaFile : public ::testing::Test
{
protected:
    QString FileName() const { return Dir.filePath(u"levels.WCF"_s); }

    // The order matters to the tests: index 0 is "Level", with condition, detection limit and
    // event field, and index 1 is "Copy", with the record action and its data type. The caller
    // owns the returned list.
    std::unique_ptr<TWClass_CalcFormulas> Sample() const
    {
        auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
        TWClass_CalcFormula* level =
            formulas->AddFormula(u"Level"_s, u"$LOCREG.ZCOORDB$-$GWS:GWDEPTH$"_s, u"GWLEVEL"_s);
        level->SetActive(true);
        level->SetOnlyComplete(true);
        level->SetCondition(u"$GWS:GWDEPTH$>0"_s);
        level->SetDTLType(tcfdtl_value);
        level->SetDetectionLimitValue(u"0.5"_s);
        level->SetEventField(u"GWDEPTH"_s);
        TWClass_CalcFormula* copy = formulas->AddFormula(u"Copy"_s, u"§T>$A$"_s, u"NOTE"_s);
        copy->SetProvideText(true);
        copy->SetExecOnCondResChange(true);
        copy->SetAction(tcfa_CopyRecord);
        copy->SetDestinationDataType(u"WAN"_s);
        return formulas;
    }

    // GoogleTest builds a new fixture for each test, so each gets its own directory, which is
    // removed together with its files when the fixture is destroyed.
    QTemporaryDir Dir;
};

TEST_F(FormulaFile, RoundTrips)
{
    const auto formulas = Sample();
    SaveCalcFormulasFile(*formulas, FileName());
    EXPECT_TRUE(ReadFileBytes(FileName()).startsWith(StreamHeader(u"Borlex-CalcFormulas"_s, 1, 0)));
    const auto loaded = LoadCalcFormulasFile(FileName());
    // Saving the loaded list again and comparing bytes covers the stored properties in one step; a
    // property that was written but not read back would show up as a difference.
    EXPECT_EQ(loaded->SaveToBytes(), formulas->SaveToBytes());
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(loaded->Formula(0)->DTLType(), tcfdtl_value);
    EXPECT_EQ(loaded->Formula(0)->Condition(), u"$GWS:GWDEPTH$>0"_s);
    EXPECT_EQ(loaded->Formula(1)->ActionIdent(), u"1|WAN"_s);
}

TEST_F(FormulaFile, AnotherIdentifierOrANewerVersionIsRefused)
{
    const auto formulas = Sample();
    TBorlexStream stream;
    formulas->SaveBorlexClassToStream(stream);
    const QByteArray bytes = stream.Data();
    const QByteArray header = StreamHeader(u"Borlex-CalcFormulas"_s, 1, 0);
    ASSERT_TRUE(bytes.startsWith(header));
    // The part after the header is kept, so the three files below differ in nothing but their
    // header. A refusal can then come only from the version or the identifier, and the last file,
    // put together again with the right header, has to load.
    const QByteArray record = bytes.mid(header.size());

    WriteFileBytes(FileName(), StreamHeader(u"Borlex-CalcFormulas"_s, 2, 0) + record);
    EXPECT_EQ(ErrorNumberOf([&] { LoadCalcFormulasFile(FileName()); }), 1627);
    WriteFileBytes(FileName(), StreamHeader(u"Borlex-Formulas"_s, 1, 0) + record);
    EXPECT_EQ(ErrorNumberOf([&] { LoadCalcFormulasFile(FileName()); }), 1633);
    WriteFileBytes(FileName(), StreamHeader(u"Borlex-CalcFormulas"_s, 1, 0) + record);
    EXPECT_EQ(LoadCalcFormulasFile(FileName())->Count(), 2);
}

TEST_F(FormulaFile, ImportThroughTheComparisonAndExportThroughTheSaveDialog)
{
    auto description = SampleDescription();
    TWClass_MeasurementDataType* gws = description->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    TWClass_CalcFormulas* own = gws->CalcFormulas();
    own->AddFormula(u"Own"_s, u"$GWS:GWDEPTH$*2"_s, u"GWLEVEL"_s);
    SaveCalcFormulasFile(*Sample(), FileName());
    const QByteArray before = own->SaveToBytes();

    // The scope makes the fake answer the dialogs while it lives. FileName is still empty here,
    // which the code under test sees as a cancelled file dialog.
    TW_FakeMeasurementDialogs dialogs;
    TW_FakeMeasurementDialogs::TScope scope(dialogs);
    // Cancelled at the file: false and nothing changes.
    EXPECT_FALSE(own->ImportCollectionClass());
    EXPECT_EQ(dialogs.Filters, QStringList{LocalizedString(5379)});
    EXPECT_EQ(own->SaveToBytes(), before);

    // Cancelled in the comparison: false and nothing changes; the loaded list sat where the own one
    // does.
    dialogs.FileName = FileName();
    // The parent is noted inside the callback, while the imported list is at hand. Afterwards the
    // pointer is compared by address and not followed.
    const TW_Borlex* loadedParent = nullptr;
    dialogs.Compare = [&](TW_Borlex&, TW_Borlex& imported) {
        loadedParent = imported.ParentBorlex();
        EXPECT_EQ(imported.Ident(), own->Ident());
        return false;
    };
    EXPECT_FALSE(own->ImportCollectionClass());
    EXPECT_EQ(loadedParent, gws);
    EXPECT_EQ(own->SaveToBytes(), before);
    // One comparison after two imports: the first call ended at the file dialog and never opened
    // the comparison.
    ASSERT_EQ(dialogs.Comparisons.size(), 1u);
    EXPECT_EQ(dialogs.Comparisons[0].Caption, LocalizedString(1398));
    EXPECT_EQ(dialogs.Comparisons[0].LeftCaption, LocalizedString(1413));
    EXPECT_EQ(dialogs.Comparisons[0].HelpId, 9029);

    // Confirmed after taking over the first imported formula.
    dialogs.Compare = [](TW_Borlex& mine, TW_Borlex& imported) {
        // The callback does the taking over itself. It adds a copy to the own list and returns
        // true to confirm, so "Own" is followed by "Level" and the count becomes 2.
        mine.AddClassCopyToCollection(imported.CollectionItemClass(0));
        return true;
    };
    EXPECT_TRUE(own->ImportCollectionClass());
    ASSERT_EQ(own->Count(), 2);
    EXPECT_EQ(own->Formula(1)->Name(), u"Level"_s);

    // A damaged file raises; the list stays.
    WriteFileBytes(FileName(), QByteArray("no formulas"));
    // A new snapshot is needed because the confirmed import has changed the list since the first
    // one.
    const QByteArray now = own->SaveToBytes();
    EXPECT_NE(ErrorNumberOf([&] { own->ImportCollectionClass(); }), 0);
    EXPECT_EQ(own->SaveToBytes(), now);

    // Export: cancelled writes nothing; confirmed writes the list.
    const QString exported = Dir.filePath(u"out.WCF"_s);
    dialogs.FileName.clear();
    own->AfterExportBorlexClass();
    EXPECT_FALSE(QFile::exists(exported));
    dialogs.FileName = exported;
    own->AfterExportBorlexClass();
    EXPECT_EQ(LoadCalcFormulasFile(exported)->Count(), 2);
}

TEST(CalcFormulas, QuietDialogsCancelTheImport)
{
    auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    formulas->AddFormula(u"A"_s, u"$X$"_s, u"Y"_s);
    const QByteArray before = formulas->SaveToBytes();
    // No fake is installed in this test, so the import meets the dialogs that are in place by
    // default and has to come back as cancelled, with the list unchanged.
    EXPECT_FALSE(formulas->ImportCollectionClass());
    EXPECT_EQ(formulas->SaveToBytes(), before);
}

TEST(CalcFormulas, ParameterTreeOfADataTypeFormula)
{
    auto description = SampleDescription();
    TWClass_MeasurementDataType* chs = description->DATATYPE_COMPLEX_FindDataType(u"CHS"_s);
    // The formula hangs in the list of a data type, and that makes it a data type formula; the
    // loose one further down has no such parent and answers false.
    TWClass_CalcFormula* formula = chs->CalcFormulas()->AddFormula(u"F"_s, u"$CHS:NA$"_s, u"NA"_s);
    EXPECT_TRUE(formula->IsDataTypeFormula());
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    QString hint;
    EXPECT_TRUE(formula->BuildParameterTree(nullptr, 0, hint, tree.get()));
    // The root data type's formula parameters: those of CHE and its sub data type.
    const QStringList lines = TreeLines(*tree);
    EXPECT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.join(u'\n').contains(u"CHE"_s));
    auto loose = NewFormula();
    EXPECT_FALSE(loose->IsDataTypeFormula());
}

} // namespace CalcFormulasTest
