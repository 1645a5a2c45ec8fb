// The coordinate entry dialog: the system list from the EPSG code list of the object type, the
// derived systems, the limits of the area of use and what OK writes; reached from the button of a
// general-data mask in a window of the running program.
#include "../MaskTestSupport.h"
#include "LayerTestSupport.h"
#include "ObjectTestSupport.h"
#include "TBorlexWindowDriver.h"

#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "editor/ui/TDLG_GetCoordinates.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CoordinateDialogTestDetail {

// An object of the type "HOLMVARA": general data in "HOLVASTM" with the EPSG code (code list
// "EPSGLIST"), the entered pair with 2 decimals and the three derived pairs (UTM with 1 decimal,
// Gauss-Krueger with none).
struct TCoordinateObject
{
    // Each flag takes out one part of the definitions. Without the table, the general data is
    // named "OTHER", so a lookup of "HOLVASTM" finds nothing; without the dictionary, the field
    // EPSG exists but has no code list. The defaults give the complete setup.
    explicit TCoordinateObject(bool withDictionary = true, bool withTable = true)
        : Object(TW_Borlex::CreateRoot<TWClass_BorlexObject>())
    {
        Object->Params()->SetProjectID(u"PRJ001"_s);
        Object->Params()->SetLocationID(7);
        TWClass_ObjectTypeDefinitions& definitions = *Object->ObjectTypeDefinitions();
        definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"HOLMVARA"_s);
        TWClass_TableStructure* structure =
            AddObjectTestTable(definitions, u"HOLMVARA"_s, withTable ? u"HOLVASTM"_s : u"OTHER"_s, 1,
                               u"LOCHEAD"_s, u"BOH"_s, {u"EPSG"_s});
        TWClass_FieldDefs& fields = *structure->FieldDefs();
        const std::pair<const char16_t*, uint8_t> numbers[] = {
            {u"XCOORD", 2},  {u"YCOORD", 2}, {u"UTM_OST", 1}, {u"UTM_NORD", 1},
            {u"RECHTS2", 0}, {u"HOCH2", 0},  {u"RECHTS3", 0}, {u"HOCH3", 0},
        };
        // The second value of each pair becomes the field's number of decimals, and so decides the
        // rounding of what is shown and written: 500000.123 turns into 500000.1 for UTM_OST and
        // would be a whole number for RECHTS3.
        for (const auto& [name, decimals] : numbers)
            fields.AddField(QString::fromUtf16(name), u"N"_s, QString::fromUtf16(name), 0, 0, decimals, 14);
        fields.SetFieldCnt();
        // Only the link from the field to the list depends on the flag. The dictionary itself is
        // filled below in either case, so a failing lookup is due to the field definition alone.
        if (withDictionary)
            fields.FindFieldDef(u"EPSG"_s)->SetField_Dic(u"EPSGLIST"_s);
        definitions.CheckObjectTypeStructures();
        // The order of the codes matters: the clamping test picks 99999 by its index 2 in the
        // system list. That code is there because PROJ has no system for it.
        Dictionaries.Add(u"EPSGLIST"_s, QString(), [](TWClass_Dictionary& dictionary) {
            TTestDictionaries::AddCode(dictionary, u"25832"_s, u"ETRS89 / UTM 32N"_s);
            TTestDictionaries::AddCode(dictionary, u"31467"_s, u"DHDN / GK 3"_s);
            TTestDictionaries::AddCode(dictionary, u"99999"_s, u"Unknown"_s);
        });
    }
    double Value(const QString& field) { return Object->GENDATA_GetFieldContentReal(field); }

    // Declared before Object, so it is built first and destroyed last; the dictionaries outlive
    // the object whose field definitions name them.
    LayerTestSupport::TLayerDictionaries Dictionaries;
    std::unique_ptr<TWClass_BorlexObject> Object;
};

// The dialog as the program prepares it for the object type, not shown.
std::unique_ptr<TDLG_GetCoordinates> PreparedDialog(TCoordinateObject& object, bool editAllowed = true)
{
    auto dialog = std::unique_ptr<TDLG_GetCoordinates>(CreateBorlexForm<TDLG_GetCoordinates>(*object.Object));
    TCoordinateEntry& entry = dialog->Entry();
    entry.MainTabDesc = u"HOLVASTM"_s;
    entry.EPSGCodeField = u"EPSG"_s;
    entry.XCoordField = u"XCOORD"_s;
    entry.YCoordField = u"YCOORD"_s;
    dialog->SetEditAllowed(editAllowed);
    dialog->SetCoordDictionary(
        object.Dictionaries.Dictionaries.Registration().GetDictionaryByDescriptor(u"EPSGLIST"_s));
    // The order of these calls is the order of the rows in the viewer list: row 0 is 25832, row 1
    // is 31466, row 2 is 31467. 31466 is not in the code list, so a derived system need not be one
    // the user can choose.
    dialog->AddDestCoordSystem(25832, u"UTM_OST"_s, fuo_Override, u"UTM_NORD"_s);
    dialog->AddDestCoordSystem(31466, u"RECHTS2"_s, fuo_Override, u"HOCH2"_s);
    dialog->AddDestCoordSystem(31467, u"RECHTS3"_s, fuo_Override, u"HOCH3"_s);
    // Comes last, since reading the stored code and pair relies on the field names, the dictionary
    // and the derived systems set above. Tests therefore fill the object before they call this
    // function.
    dialog->ReadFromObject();
    return dialog;
}

// The pair 500000 / 5800000 of EPSG 25832 as PROJ's cs2cs gives it ("cs2cs EPSG:25832 EPSG:31467",
// easting and northing swapped back into x and y).
constexpr double GK3X = 3500072.471;
// The tests compare with a tolerance of 1.0 because the target fields keep no decimals:
// 5801880.575 is stored as 5801881, which is 0.425 away.
constexpr double GK3Y = 5801880.575;

} // namespace CoordinateDialogTestDetail

using namespace CoordinateDialogTestDetail;

TEST(CoordinateDialog, TheStoredCodeChoosesTheSystem)
{
    TCoordinateObject object;
    object.Object->GENDATA_SetFieldContent(u"EPSG"_s, u"25832"_s, true);
    object.Object->GENDATA_SetFieldContentReal(u"XCOORD"_s, 500000.123, true);
    object.Object->GENDATA_SetFieldContentReal(u"YCOORD"_s, 5800000, true);
    auto dialog = PreparedDialog(object);
    EXPECT_EQ(dialog->InputEPSG(), 25832);
    EXPECT_EQ(dialog->Systems()->currentText(), u"ETRS89 / UTM 32N"_s);
    EXPECT_TRUE(dialog->EditX()->isEnabled());
    EXPECT_TRUE(dialog->ButtonOK()->isEnabled());
    // An assertion, not an expectation: topLevelItem returns null for a row that does not exist,
    // and the lines below dereference it.
    ASSERT_EQ(dialog->CoordViewerList()->topLevelItemCount(), 3);
    // The own system's row is the entered pair rounded to the decimals of its fields (1 here).
    EXPECT_EQ(dialog->CoordViewerList()->topLevelItem(0)->text(1), u"500000.1"_s);
    // Row 2 is EPSG 31467; column 1 holds x and column 2 holds y.
    EXPECT_NEAR(dialog->CoordViewerList()->topLevelItem(2)->text(1).toDouble(), GK3X, 1.0);
    EXPECT_NEAR(dialog->CoordViewerList()->topLevelItem(2)->text(2).toDouble(), GK3Y, 1.0);
}

// accept is called directly here, which a disabled button does not prevent, so the refusal to
// write has to sit in accept as well as in the button state.
TEST(CoordinateDialog, NoStoredCodeChoosesNothingAndOKWaits)
{
    TCoordinateObject object;
    auto dialog = PreparedDialog(object);
    EXPECT_EQ(dialog->InputEPSG(), -1);
    EXPECT_EQ(dialog->Systems()->currentIndex(), -1);
    EXPECT_FALSE(dialog->EditX()->isEnabled());
    EXPECT_FALSE(dialog->EditY()->isEnabled());
    EXPECT_FALSE(dialog->ButtonOK()->isEnabled());
    EXPECT_EQ(dialog->CoordViewerList()->topLevelItemCount(), 0);
    // OK without a system writes nothing.
    dialog->accept();
    // A null and an empty QString compare equal, so this holds for a field that was never set and
    // for one set to empty text.
    EXPECT_EQ(object.Object->GENDATA_GetFieldContent(u"EPSG"_s), QString());
    EXPECT_TRUE(dialog->ModifiedFields().isEmpty());
}

TEST(CoordinateDialog, AValueOutsideTheAreaOfUseIsClampedOnLeave)
{
    TCoordinateObject object;
    object.Object->GENDATA_SetFieldContent(u"EPSG"_s, u"25832"_s, true);
    auto dialog = PreparedDialog(object);
    dialog->show();
    // The limit comes from the same lookup by EPSG code and not from a fixed number, so the test
    // follows the area of use that is installed. Without an extent XMax would mean nothing, hence
    // the assertion.
    const TVEZOCoordinateSystem system = VEZOCoordinateSystemByEPSG(25832);
    ASSERT_TRUE(system.HasExtent);
    dialog->EditX()->Editor()->setText(u"99999999"_s);
    // The event is built by hand and sent synchronously, so the clamping has run when sendEvent
    // returns and the test does not depend on the window really having the focus. It goes to the
    // spin edit, not to its inner editor.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(dialog->EditX(), &leave);
    // The slack of 0.01 leaves room for a limit rounded to the two decimals of XCOORD.
    EXPECT_LE(dialog->EditX()->Value(), system.XMax + 0.01);
    // An EPSG code PROJ does not know leaves the limits as they were.
    const double xMax = dialog->Entry().XMax;
    dialog->Systems()->setCurrentIndex(2);
    // Compared exactly, because the limits must be left alone and not computed again to nearly the
    // same value.
    EXPECT_EQ(dialog->Entry().XMax, xMax);
    EXPECT_EQ(dialog->EditX()->MaxValue(), xMax);
}

// The missing right blocks input only. RECHTS3 and HOCH3 are empty at the start, so the values
// found after accept can only come from the conversion.
TEST(CoordinateDialog, WithoutEditRightTheEditsAreReadOnlyAndOKStillWrites)
{
    TCoordinateObject object;
    object.Object->GENDATA_SetFieldContent(u"EPSG"_s, u"25832"_s, true);
    object.Object->GENDATA_SetFieldContentReal(u"XCOORD"_s, 500000, true);
    object.Object->GENDATA_SetFieldContentReal(u"YCOORD"_s, 5800000, true);
    auto dialog = PreparedDialog(object, false);
    EXPECT_TRUE(dialog->EditX()->isReadOnly());
    EXPECT_FALSE(dialog->Systems()->isEnabled());
    EXPECT_TRUE(dialog->ButtonOK()->isEnabled());
    dialog->accept();
    EXPECT_NEAR(object.Value(u"RECHTS3"_s), GK3X, 1.0);
    EXPECT_NEAR(object.Value(u"HOCH3"_s), GK3Y, 1.0);
    // The tolerance above would also accept an unrounded 3500072.471; this line demands a whole
    // number, as the field has no decimals.
    EXPECT_EQ(object.Value(u"RECHTS3"_s), std::round(object.Value(u"RECHTS3"_s)));
    // Changed fields are reported as "name=value". EPSG is listed although 25832 was already
    // stored.
    EXPECT_TRUE(dialog->ModifiedFields().contains(u"EPSG=25832"_s));
}

TEST(CoordinateDialog, BadDefinitionsAreRefusedBeforeTheDialogShows)
{
    struct TCase
    {
        bool WithTable;
        bool WithDictionary;
        QString Field;
        uint16_t Text;
    };
    // Each row breaks exactly one thing and expects its own error number: 8502 for the missing
    // table, 8472 for the unknown field, 2737 for the field without a code list.
    const TCase cases[] = {
        {false, true, u"EPSG"_s, 8502},
        {true, true, u"NOSUCH"_s, 8472},
        {true, false, u"EPSG"_s, 2737},
    };
    for (const TCase& c : cases) {
        // The constructor takes the dictionary flag first, while the struct lists the table flag
        // first. Both are bool, so swapping them would compile unnoticed.
        TCoordinateObject object(c.WithDictionary, c.WithTable);
        const QString before = object.Object->GENDATA_GetFieldContent(u"XCOORD"_s);
        try {
            GetTableFieldDictionary(*object.Object, u"HOLVASTM"_s, c.Field);
            // Reached only if the call did not throw. ADD_FAILURE does not end the test, so the
            // remaining rows still run.
            ADD_FAILURE() << "no error for " << c.Text;
        } catch (const EBorlexError& error) {
            EXPECT_EQ(error.WDError(), c.Text);
        }
        EXPECT_EQ(object.Object->GENDATA_GetFieldContent(u"XCOORD"_s), before);
    }
    // The dialog itself: the error comes before any window.
    TCoordinateObject object(false);
    QStringList changed;
    // No window driver runs in this test, so nothing would operate a dialog that did open.
    EXPECT_THROW(EditCoordinates_ByObjectType(object.Object.get(), changed, true, u"HOLMVARA"_s),
                 EBorlexError);
    // The definitions are just as incomplete here, yet a type other than the object's own gives
    // false instead of an error.
    EXPECT_FALSE(EditCoordinates_ByObjectType(object.Object.get(), changed, true, u"BOREHOLE"_s));
    EXPECT_TRUE(changed.isEmpty());
}

// From the click: the coordinate button of the general-data mask opens the dialog; the user chooses
// the system, types the pair and confirms; the object and the mask show what was written.
TEST(CoordinateDialog, TheMaskButtonOpensItAndOKWritesTheGeneralData)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    TCoordinateObject object;
    auto mask = MaskTestSupport::NewMask(u"HOLMVARA"_s);
    TWClass_MaskPage* page = MaskTestSupport::FirstPage(*mask);
    TWClass_MaskItem_Edit* x = MaskTestSupport::AddEdit(*page, u"XCOORD"_s, VRealV);
    x->Position()->SetBounds(10, 10, 120, 21);
    TWClass_MaskItem_Edit* epsg = MaskTestSupport::AddEdit(*page, u"EPSG"_s);
    epsg->Position()->SetBounds(10, 40, 120, 21);
    auto* button = page->MaskItems()->AddClassToCollection<TWClass_MaskItem_Button>();
    button->SetButtonID(1);
    button->Position()->SetBounds(150, 10, 120, 21);
    button->LabelLocalizeStrings()->SetString(gstr_english, u"Coordinates"_s);

    // Declared after the object and the mask, so it is destroyed before them. It deletes the
    // editor as its child, and the editor was given plain pointers to both.
    QWidget host(&window, Qt::Window);
    host.resize(500, 300);
    auto* editor = new TBorlexMaskEditor(&host);
    editor->Initalize(object.Object.get(), MSKEdTIT, true, mask.get(), u"HOLMVARA"_s, QString());
    editor->resize(500, 300);
    editor->Controller().ShowData(true);
    host.show();
    // The cast gives null if the item has no control or the control is no button; the assertion
    // below stops the test before the click would use it.
    auto* control = qobject_cast<QAbstractButton*>(editor->ControlOf(button));
    ASSERT_NE(control, nullptr);

    // Has to be registered before the click, or nothing would be there to operate the dialog once
    // it opens.
    driver.OnWindow<TDLG_GetCoordinates>([&](TDLG_GetCoordinates& dialog) {
        EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
        // The system comes first, because the edits stay disabled until one is chosen and could
        // not take the typed pair.
        driver.Choose(dialog.Systems(), u"ETRS89 / UTM 32N"_s);
        EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
        driver.Type(dialog.EditX()->Editor(), u"500000"_s);
        driver.Type(dialog.EditY()->Editor(), u"5800000"_s);
        driver.Click(dialog.ButtonOK());
    });
    driver.Click(control);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(object.Object->GENDATA_GetFieldContent(u"EPSG"_s), u"25832"_s);
    EXPECT_EQ(object.Value(u"XCOORD"_s), 500000.0);
    EXPECT_NEAR(object.Value(u"RECHTS3"_s), GK3X, 1.0);
    EXPECT_NEAR(object.Value(u"HOCH3"_s), GK3Y, 1.0);
    // The test does not call ShowData again, so the new texts show that the mask was refreshed
    // after the dialog closed.
    EXPECT_EQ(editor->ControlText(epsg), u"25832"_s);
    // Compared as a number, so the check does not depend on how many decimals the control
    // displays.
    EXPECT_EQ(editor->ControlText(x).toDouble(), 500000.0);
}
