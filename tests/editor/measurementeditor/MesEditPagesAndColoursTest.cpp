#include "editor/measurementeditor/TMesEditCellColours.h"
#include "editor/measurementeditor/TMesEditControlStatus.h"
#include "editor/measurementeditor/TMesEditPageChoice.h"
#include "editor/measurementeditor/TW_MesEdit_DatTypOptions.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"

#include "foundation/model/TW_StringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MesEditPagesAndColoursTest {

// Roots GWS, WAN, G78 (grain size, shown by a property panel), HID (hidden) and L01 with its sub
// data type L02.
std::unique_ptr<TWClass_MeasurementDescription> SiteDescription()
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    auto add = [](TWClass_MeasurementDataTypes& list, const QString& descriptor, uint32_t options) {
        auto* dataType = list.AddClassToCollection<TWClass_MeasurementDataType>();
        dataType->SetDescriptor(descriptor);
        dataType->SetOptions(options);
        return dataType;
    };
    TWClass_MeasurementDataTypes& roots = *description->DataTypes();
    add(roots, u"GWS"_s, 0);
    add(roots, u"WAN"_s, 0);
    add(roots, u"G78"_s, 0)->SetOption(TWClass_MeasurementDataType::dtopt_BorlexClass, true);
    add(roots, u"HID"_s, 0)->SetOption(TWClass_MeasurementDataType::dtopt_Hidden, true);
    TWClass_MeasurementDataType* l01 = add(roots, u"L01"_s, 0);
    auto* group = l01->MeasurementDataTypeGroups()->AddClassToCollection<TWClass_MeasurementDataTypeGroup>();
    group->SetName(u"Levels"_s);
    add(*group->MeasurementDataTypes(), u"L02"_s, 0);
    return description;
}

TEST(MesEditPageChoice, OrderAndWhichDataTypesGetAPage)
{
    const auto description = SiteDescription();
    const struct
    {
        QStringList Possible;
        QString Order;
        bool MeasuringPoint;
        QStringList Pages;
    } cases[] = {
        {{u"GWS"_s, u"WAN"_s}, u"WAN,XXX"_s, false, {u"WAN"_s, u"GWS"_s}},
        {{u"GWS"_s, u"WAN"_s}, QString(), false, {u"GWS"_s, u"WAN"_s}},
        {{u"GWS"_s, u"WAN"_s}, u" wan , ,GWS,WAN"_s, false, {u"WAN"_s, u"GWS"_s}},
        {{u"GWS"_s, u"G78"_s}, QString(), false, {u"GWS"_s}},
        {{u"GWS"_s, u"G78"_s}, QString(), true, {u"GWS"_s, u"G78"_s}},
        {{u"HID"_s, u"WAN"_s}, u"HID"_s, true, {u"WAN"_s}},
        {{u"L01"_s, u"L02"_s}, u"L02"_s, true, {u"L01"_s}},
        {{u"GWS"_s}, u"WAN"_s, false, {u"GWS"_s}},
        {{u"NEW"_s}, QString(), false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TMesEditPageChoice::PageDataTypes(*description, c.Possible, c.Order, c.MeasuringPoint),
                  c.Pages)
            << c.Possible.join(u',').toStdString() << " / " << c.Order.toStdString();
    }
}

TEST(MesEditPageChoice, LargeLoadsAreConfirmedFirst)
{
    const struct
    {
        int Points, Limit;
        bool Slow, Ask;
    } cases[] = {{200, 200, false, true}, {199, 200, false, false}, {5000, 0, false, false},
                 {6, 0, true, true},      {5, 0, true, false},      {5, 200, true, false},
                 {0, 0, false, false}};
    for (const auto& c : cases)
        EXPECT_EQ(TMesEditPageChoice::MustConfirmLoad(c.Points, c.Limit, c.Slow), c.Ask)
            << c.Points << " / " << c.Limit << " / " << c.Slow;
}

TEST(MesEditControlStatus, ReadOnlyPages)
{
    const struct
    {
        bool Active, NodeReadOnly, Converted, StartText, DataTypeReadOnly, Grain, GrainConfig, ReadOnly;
    } cases[] = {
        {false, false, false, false, false, false, false, true},
        {true, false, false, false, false, false, false, false},
        {true, true, false, true, false, false, false, true},
        {true, false, true, true, false, false, false, true},
        {true, false, false, false, true, false, false, true},
        {true, false, false, true, true, false, false, false},
        {true, false, false, false, false, true, false, true},
        {true, false, false, false, false, true, true, false},
        {true, false, false, true, false, true, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TMesEditControlStatus::IsReadOnly(c.Active, c.NodeReadOnly, c.Converted, c.StartText,
                                                    c.DataTypeReadOnly, c.Grain, c.GrainConfig),
                  c.ReadOnly)
            << c.Active << c.NodeReadOnly << c.Converted << c.StartText << c.DataTypeReadOnly << c.Grain
            << c.GrainConfig;
}

struct TButtonCase
{
    TMesEditButton Button;
    bool Visible;
    bool Enabled;
};

void ExpectButtons(const TMesEditControlState& state, const std::vector<TButtonCase>& expected,
                   const char* label)
{
    const auto status = TMesEditControlStatus::Compute(state);
    for (const TButtonCase& c : expected) {
        EXPECT_EQ(status[size_t(c.Button)].Visible, c.Visible) << label << " button " << c.Button;
        EXPECT_EQ(status[size_t(c.Button)].Enabled, c.Enabled) << label << " button " << c.Button;
    }
}

TEST(MesEditControlStatus, ButtonsByWhatTheWindowShows)
{
    TMesEditControlState empty;
    ExpectButtons(empty,
                  {{mebEdit, true, false},
                   {mebSave, true, false},
                   {mebRefresh, true, false},
                   {mebInsertLine, true, false},
                   {mebSmpLink, false, false},
                   {mebHelp, true, true}},
                  "empty");

    TMesEditControlState browsing;
    browsing.HasData = browsing.PagesExist = browsing.HasFocusedDataType = true;
    browsing.MeasuringPointNode = true;
    ExpectButtons(browsing,
                  {{mebEdit, true, true},
                   {mebSave, true, false},
                   {mebUndo, true, false},
                   {mebRefresh, true, true},
                   {mebCopy, true, false},
                   {mebExport, true, true},
                   {mebSmpLink, true, false},
                   {mebCompact, true, false},
                   {mebDeleteLine, true, false},
                   {mebInputMask, true, true}},
                  "browsing");

    TMesEditControlState editing = browsing;
    editing.Editing = true;
    ExpectButtons(editing,
                  {{mebSave, true, true},
                   {mebUndo, true, true},
                   {mebPaste, true, true},
                   {mebNextDS, true, true},
                   {mebInsertLine, true, true},
                   {mebDuplicateLine, true, true},
                   {mebDeleteLine, true, true},
                   {mebAddMultiLine, true, true},
                   {mebGenDesc, false, true},
                   {mebExtDataAllRecords, false, false}},
                  "editing");

    // Units shown in another system: read-only, Edit disabled.
    TMesEditControlState converted = browsing;
    converted.ReadOnly = true;
    ExpectButtons(converted, {{mebEdit, true, false}}, "converted");

    // A start text: insert, duplicate and delete disabled while editing.
    TMesEditControlState startText = editing;
    startText.StartTextMode = true;
    ExpectButtons(startText,
                  {{mebEdit, true, true},
                   {mebInsertLine, true, false},
                   {mebDuplicateLine, true, false},
                   {mebDeleteLine, true, false},
                   {mebSave, true, true}},
                  "start text");

    TMesEditControlState laboratory = editing;
    laboratory.LaboratoryMode = true;
    laboratory.FocusedLabCondition = true;
    ExpectButtons(laboratory,
                  {{mebInsertLine, false, true},
                   {mebDeleteLine, false, true},
                   {mebSmpLink, false, true},
                   {mebInputMask, false, true},
                   {mebExtDataAllRecords, true, true}},
                  "laboratory");

    TMesEditControlState panel = editing;
    panel.ClassPanel = true;
    ExpectButtons(panel,
                  {{mebRefresh, false, true},
                   {mebCut, false, true},
                   {mebExport, false, true},
                   {mebInsertLine, false, true},
                   {mebDeleteLine, true, true}},
                  "class panel");

    TMesEditControlState levels = editing;
    levels.FocusedComplex = true;
    levels.FocusedDescriptor = u"L21"_s;
    ExpectButtons(levels, {{mebCompact, false, true}, {mebGenDesc, true, true}, {mebKillDesc, true, true}},
                  "levels");

    TMesEditControlState objectNode = editing;
    objectNode.MeasuringPointNode = false;
    objectNode.UnitDefinitions = true;
    ExpectButtons(objectNode,
                  {{mebSmpLink, false, true},
                   {mebImport, false, true},
                   {mebCompact, false, true},
                   {mebInputMask, false, true}},
                  "object node");
}

TEST(MesEditControlStatus, OnlyBuiltCommandsAreOffered)
{
    for (TMesEditButton button :
         {mebEdit, mebSave, mebUndo, mebRefresh, mebCut, mebCopy, mebPaste, mebTopDS, mebPrevDS, mebNextDS,
          mebBottomDS, mebInsertLine, mebDuplicateLine, mebDeleteLine, mebCompact, mebSmpLink, mebImport, mebHelp})
        EXPECT_TRUE(TMesEditControlStatus::CommandBuilt(button)) << button;
    for (TMesEditButton button : {mebCalculate, mebExport, mebOptions, mebAddMultiLine, mebGenDesc,
                                  mebKillDesc, mebExtDataAllRecords, mebInputMask})
        EXPECT_FALSE(TMesEditControlStatus::CommandBuilt(button)) << button;
}

TEST(MesEditCellColours, TheFourStepsLaterOnesOverride)
{
    using C = TMesEditCellColours;
    using O = TWClass_MesEdit_DatTypOptions;
    auto options = TW_Borlex::CreateRoot<TWClass_MesEdit_DatTypOptions>();
    options->ColorList()->AddString(u"RED;NO3>=10@B"_s);
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const struct
    {
        const char* Label;
        TMesEditCellFacts Facts;
        QColor Background;
        QColor Expected;
        QColor Text;
        int Style;
    } cases[] = {
        {"formula target, odd, empty",
         {true, true, false, 0, false, true, u"SUMKAT"_s, QString()},
         white,
         QColor(226, 237, 245),
         black,
         0},
        {"formula target, even",
         {true, false, false, 0, false, true, u"SUMKAT"_s, u"25.2"_s},
         white,
         QColor(242, 248, 251),
         black,
         0},
        {"formula target keeps the selection shade",
         {true, true, false, 0, false, true, u"SUMKAT"_s, QString()},
         QColor(216, 220, 237),
         QColor(216, 220, 237),
         black,
         0},
        {"laboratory condition 3 replaces the shade",
         {true, true, true, 3, false, true, u"SUMKAT"_s, u"1"_s},
         white,
         QColor(230, 255, 230),
         black,
         0},
        {"laboratory condition 2",
         {false, true, true, 2, false, true, u"CA"_s, u"1"_s},
         white,
         QColor(250, 255, 210),
         black,
         0},
        {"laboratory condition 5",
         {false, false, true, 5, false, true, u"CA"_s, u"1"_s},
         white,
         QColor(210, 210, 255),
         black,
         0},
        {"other condition leaves it",
         {false, false, true, 4, false, true, u"CA"_s, u"1"_s},
         white,
         white,
         black,
         0},
        {"condition without laboratory mode",
         {false, false, false, 3, false, true, u"CA"_s, u"1"_s},
         white,
         white,
         black,
         0},
        {"list exceeded over the condition",
         {false, false, true, 3, true, true, u"NO3"_s, u"15"_s},
         white,
         QColor(255, 199, 206),
         QColor(255, 0, 0),
         O::StyleBold},
        {"colour rule with decimal comma",
         {false, false, false, 0, false, true, u"NO3"_s, u"12,5"_s},
         white,
         white,
         QColor(255, 0, 0),
         O::StyleBold},
        {"colour rule not met",
         {false, false, false, 0, false, true, u"NO3"_s, u"9,9"_s},
         white,
         white,
         black,
         0},
        {"no rules on a text field",
         {false, false, false, 0, false, false, u"NO3"_s, u"15"_s},
         white,
         white,
         black,
         O::StyleItalic},
        {"no rules on a value that is no number",
         {false, false, false, 0, false, true, u"NO3"_s, u"<10"_s},
         white,
         white,
         black,
         O::StyleItalic},
    };
    for (const auto& c : cases) {
        QColor background = c.Background;
        QColor text = black;
        int style = O::StyleItalic;
        C::Decide(c.Facts, options.get(), background, text, style);
        EXPECT_EQ(background, c.Expected) << c.Label;
        EXPECT_EQ(text, c.Text) << c.Label;
        // The rules run only on a numeric value that reads as a number.
        const bool rulesRan =
            c.Facts.Numeric && !c.Facts.ValueText.isEmpty() && c.Facts.ValueText != u"<10"_s;
        EXPECT_EQ(style, rulesRan ? c.Style : O::StyleItalic) << c.Label;
    }
}

TEST(MesEditCellColours, EmptyCellsInLaboratoryMode)
{
    const struct
    {
        bool Laboratory;
        bool Empty;
        bool Crossed;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        QColor colour(1, 2, 3);
        EXPECT_EQ(TMesEditCellColours::CrossColour(c.Laboratory, c.Empty, colour), c.Crossed);
        EXPECT_EQ(colour, c.Crossed ? QColor(192, 192, 192) : QColor(1, 2, 3));
    }
}

} // namespace MesEditPagesAndColoursTest

// The stored comparison-list entry names the group before its first ":" and the list after it.
TEST(MesEditCellColours, TheStoredEntryChoosesTheComparisonList)
{
    auto dataType = TW_Borlex::CreateRoot<TWClass_MeasurementDataType>();
    TWClass_CompListGroup* example = dataType->CompareLists()->AddGroup(u"EXAMPLE"_s, u"EX"_s);
    const TWClass_CompList* first = example->CompLists()->AddList(u"Class I"_s);
    const TWClass_CompList* second = example->CompLists()->AddList(u"Class II: strict"_s);
    struct TCase
    {
        const char16_t* Entry;
        const TWClass_CompList* Chosen;
    };
    const TCase cases[] = {
        {u"EXAMPLE: Class I", first},  {u" EXAMPLE :Class I ", first}, {u"EXAMPLE: Class II: strict", second},
        {u"EXAMPLE Class I", nullptr}, {u"EXAMPLE: Class IV", nullptr}, {u"OTHER: Class I", nullptr},
        {u"", nullptr},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TMesEditCellColours::ChosenCompareList(dataType.get(), QString::fromUtf16(c.Entry)), c.Chosen)
            << QString::fromUtf16(c.Entry).toStdString();
    EXPECT_EQ(TMesEditCellColours::ChosenCompareList(nullptr, u"EXAMPLE: Class I"_s), nullptr);
}
