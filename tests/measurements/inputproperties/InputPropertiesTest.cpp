// Input-property definitions and the value sets aligned with them: defaults on creation, the
// stored form, the alignment options and the formula tokens replaced by the values.
#include "TextTestPrinters.h"

#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace InputPropertiesTest {

class InputProperties : public ::testing::Test
{
protected:
    // Appends a definition to the collection, which keeps it; the tests use the returned pointer
    // but never delete it. The number of decimals decides the text of the value later: 19 with 2
    // decimals becomes "19.00".
    TWClass_InputProperty* AddDefinition(const QString& macroName, double defaultValue, uint8_t decimals)
    {
        auto* property = Definitions->AddClassToCollection<TWClass_InputProperty>();
        property->SetMacroName(macroName);
        property->NumericDefinitions()->SetDefaultValue(defaultValue);
        property->NumericDefinitions()->SetPVByte(TWClass_InputPropertyNumeric::PropDecimals, decimals);
        return property;
    }
    // Puts each value into one text such as "phi=32.5" or "gamma=19.00 hidden", so that a single
    // comparison covers number, order, binding, result and visibility of the values.
    QStringList ValueTexts() const
    {
        QStringList texts;
        for (qsizetype i = 0; i < Values->Count(); ++i) {
            const TWClass_InputPropertyValue* value = Values->Value(i);
            const TWClass_InputProperty* definition = value->PropertyDefinitions();
            // A value without a definition shows as "?", so a lost binding appears as a readable
            // difference and not as a null access.
            texts.append((definition ? definition->MacroName() : u"?"_s) + u'=' + value->ResultValue() +
                         (value->Visible ? u""_s : u" hidden"_s));
        }
        return texts;
    }

    // GoogleTest builds a new fixture for each test, so both collections start empty. Values is
    // declared second and is therefore destroyed before the definitions.
    std::unique_ptr<TWClass_InputProperties> Definitions = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    std::unique_ptr<TWClass_InputPropertiesValues> Values =
        TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
};

} // namespace InputPropertiesTest

using namespace InputPropertiesTest;

TEST_F(InputProperties, ANewDefinitionHasItsDefaultsAndReadsBackUnchanged)
{
    // The empty macro name is on purpose: it leads to the substitute name "not defined", while the
    // second definition answers with its own name.
    TWClass_InputProperty* first = AddDefinition(QString(), 0, 0);
    TWClass_InputProperty* second = AddDefinition(u"phi"_s, 32.5, 1);
    EXPECT_EQ(first->GetUserClassName(), u"not defined"_s);
    EXPECT_EQ(second->GetUserClassName(), u"phi"_s);
    EXPECT_EQ(first->PropertyGUID().size(), second->PropertyGUID().size());
    EXPECT_FALSE(first->PropertyGUID().isEmpty());
    // A definition gets its GUID when it is created. Two definitions must differ in it, because
    // the values are looked up by this GUID.
    EXPECT_NE(first->PropertyGUID(), second->PropertyGUID());
    EXPECT_EQ(first->PropertyType(), TInputPropertyType::iptp_numeric);
    const TWClass_InputPropertyNumeric& numeric = *first->NumericDefinitions();
    EXPECT_DOUBLE_EQ(numeric.GetPVReal(TWClass_InputPropertyNumeric::PropSpinIncrement), 1.0);
    // A new definition allows a constant but no list, which agrees with constant as its default
    // input type.
    EXPECT_TRUE(numeric.GetPVBoolean(TWClass_InputPropertyNumeric::PropAllowInputTypeConstant));
    EXPECT_FALSE(numeric.GetPVBoolean(TWClass_InputPropertyNumeric::PropAllowInputTypeList));
    EXPECT_EQ(numeric.DefaultInputType(), TInputPropertyVariationType::ipnt_constant);
    EXPECT_EQ(numeric.GetUserClassName(), u"Numeric"_s);
    EXPECT_EQ(Definitions->GetUserClassName(), u"Input parameters"_s);

    const QByteArray bytes = Definitions->SaveToBytes();
    auto read = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    read->LoadFromBytes(bytes);
    // Saving the object that was read must give the same bytes, so the stored form loses nothing
    // and the GUIDs are not made anew on loading.
    EXPECT_EQ(read->SaveToBytes(), bytes);
    ASSERT_EQ(read->Count(), 2);
    EXPECT_EQ(read->Property(1)->PropertyGUID(), second->PropertyGUID());
    EXPECT_DOUBLE_EQ(read->Property(1)->NumericDefinitions()->DefaultValue(), 32.5);
}

TEST_F(InputProperties, TheValuesFollowTheDefinitionsAsTheOptionsSay)
{
    TWClass_InputProperty* phi = AddDefinition(u"phi"_s, 32.5, 1);
    TWClass_InputProperty* gamma = AddDefinition(u"gamma"_s, 19, 2);
    // With no option set, a value is created for each definition in the order of the definitions,
    // and it starts with the default in the definition's decimals.
    Values->PrepareFromConfig(Definitions.get(), 0);
    EXPECT_EQ(ValueTexts(), (QStringList{u"phi=32.5"_s, u"gamma=19.00"_s}));
    // This typed value must survive the later calls: phi stays 30 and does not return to its
    // default 32.5.
    Values->GetPropertyValueByGUID(phi->PropertyGUID())->SetInputValue(u"30"_s);

    // A definition that goes: its value is hidden and sorts last, or removed.
    const QString gammaGUID = gamma->PropertyGUID();
    // The GUID was copied before the removal, so the later look-up does not need the removed
    // definition.
    gamma->RemoveFromCollection();
    TWClass_InputProperty* c = AddDefinition(u"c"_s, 5, 0);
    // The new c takes the second place, right after phi. The value of gamma keeps its text 19.00
    // but moves behind the values in use.
    Values->PrepareFromConfig(Definitions.get(), tipvpo_UnvisibleNotUsed);
    EXPECT_EQ(ValueTexts(), (QStringList{u"phi=30"_s, u"c=5"_s, u"gamma=19.00 hidden"_s}));
    // With both options set, removing wins over hiding: the hidden value of gamma goes.
    Values->PrepareFromConfig(Definitions.get(), tipvpo_RemoveNotUsed | tipvpo_UnvisibleNotUsed);
    EXPECT_EQ(ValueTexts(), (QStringList{u"phi=30"_s, u"c=5"_s}));
    EXPECT_EQ(Values->GetPropertyValueByGUID(gammaGUID), nullptr);

    // Existing values only are bound again.
    Values->GetPropertyValueByGUID(c->PropertyGUID())->RemoveFromCollection();
    // The definition of c still exists, but its value was just removed. With option 0 it would be
    // created again and the list would show "c=5" too.
    Values->PrepareFromConfig(Definitions.get(), tipvpo_PrepareExisting);
    EXPECT_EQ(ValueTexts(), (QStringList{u"phi=30"_s}));

    // Without definitions nothing is used.
    Values->PrepareFromConfig(nullptr, tipvpo_RemoveNotUsed);
    // With null in place of the definitions, the remaining value of phi counts as not used, and
    // the remove option clears it.
    EXPECT_EQ(Values->Count(), 0);
}

TEST_F(InputProperties, FormulaTokensTakeTheValues)
{
    AddDefinition(u"phi"_s, 30, 0);
    AddDefinition(u"Par1"_s, 0.25, 2);
    Values->PrepareFromConfig(Definitions.get(), 0);
    // A token is the macro name between two dollar signs, compared without case: $PHI$ finds phi.
    // The text put in has the decimals of the definition, here 0, so it is "30".
    EXPECT_EQ(Values->ReplaceFormelParams(u"$PHI$ * 2"_s), u"30 * 2"_s);
    // $Lf$ matches no definition and stays in the formula with its dollar signs, while the known
    // tokens around it are replaced.
    EXPECT_EQ(Values->ReplaceFormelParams(u"$Lf$ * 0.1 + $par1$ + $phi$"_s), u"$Lf$ * 0.1 + 0.25 + 30"_s);
    // Without dollar signs a name is ordinary text, even when a definition has that name.
    EXPECT_EQ(Values->ReplaceFormelParams(u"phi"_s), u"phi"_s);

    // The values are stored with their object and read back.
    const QByteArray bytes = Values->SaveToBytes();
    auto read = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
    read->LoadFromBytes(bytes);
    EXPECT_EQ(read->SaveToBytes(), bytes);
    ASSERT_EQ(read->Count(), 2);
    EXPECT_EQ(read->Value(1)->InputValue(), u"0.25"_s);
}
