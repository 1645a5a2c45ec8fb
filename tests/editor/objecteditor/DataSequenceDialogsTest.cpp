// The dialogs of the data-sequence page as a user meets them: the type and name of a new sequence
// from the object type's data-sequence types, a name from a names dictionary, a new design
// profile, the master data of a SEP3 sequence and the calculations, opened from the page's buttons
// of the real editor and saved into the SQLite project.
#include "../MaskTestSupport.h"
#include "DataSequenceTestSupport.h"
#include "ObjectEditorTestSupport.h"
#include "ObjectTestSupport.h"

#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/objecteditor/TDataSequencePageController.h"
#include "editor/objecteditor/TObjectEditorController.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/objecteditor/ui/TDlgDSCalc.h"
#include "editor/objecteditor/ui/TDlgS3S.h"
#include "editor/objecteditor/ui/TDlg_BaseEdit_SndDSType.h"
#include "editor/objecteditor/ui/TDlg_DesignProfile.h"
#include "editor/objecteditor/ui/TDlg_SndProfileName.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "editor/ui/TDlg_MaskEdit.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_DataseqCalculation.h"
#include "foundation/config/TW_DataseqCalculations.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TRecordEvaluationServices.h"
#include "objects/TW_BorlexObject.h"
#include "queries/commands/TW_QueryMethod_CalcDataSequences.h"
#include "schema/datasequences/TW_DataSequenceNameObj.h"
#include "schema/datasequences/TW_DataSequenceNameObjs.h"
#include "schema/datasequences/TW_DataSequenceType.h"
#include "schema/datasequences/TW_DataSequenceTypeServices.h"
#include "schema/datasequences/TW_DataSequenceTypes.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "DictionaryFileSupport.h"
#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;
using namespace DataSequenceTestSupport;

namespace DataSequenceDialogsTestDetail {

// Base of the table descriptors: RegisterDialogType appends H, R and D, so the sequence register
// of this type is SNDDLGR, the descriptor under which the mask of the last test is registered.
const QString DialogSoundingType = u"SNDDLG"_s;
// With this type the page shows the master-data button without a registered mask and opens
// TDlgS3S; a type such as SNDDLG needs a mask for its register first.
const QString Sep3Type = u"ABDBSEP3"_s;

// A sounding type with master data, the sequence register (10, with the extra fields) and the
// sequence data (11); the register's name field takes the names dictionary when one is given.
void RegisterDialogType(TEditorSite& site, const QString& objectType, const QStringList& registerFields,
                        const QString& namesDictionary = QString())
{
    // The definitions are a root built for this call, and the type and its tables hang in them.
    // Tests call this function before AddSounding, because the sounding is stored in the tables
    // set up here.
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(objectType);
    type->SetDisplayNameCLDefault(u"Sounding"_s);
    AddObjectTestTable(*definitions, objectType, objectType + u"H"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"LONGNAME"_s});
    // The register gets the fields the test asks for on top of what AddObjectTestTable gives a
    // table of kind 10. The pointer belongs to the definitions and is kept to adjust single fields
    // below.
    TWClass_TableStructure* registry = AddObjectTestTable(*definitions, objectType, objectType + u"R"_s, 10,
                                                          u"SNDREG"_s, QString(), registerFields);
    // Just the SEP3 register has an MDATE field, so the lookup may find nothing. Type D makes it a
    // date field, which the SEP3 test later reads back with GetValueDate.
    if (TWClass_FieldDef* date = registry->FieldDefs()->FindFieldDef(u"MDATE"_s))
        date->SetField_Type(u"D"_s);
    // No caller lists SNDNAME among the register fields; it has to come with the register table
    // itself, since the result of the lookup is used without a check. A dictionary on this field
    // switches the page from the type dialog to the name dialog.
    if (!namesDictionary.isEmpty())
        registry->FieldDefs()->FindFieldDef(u"SNDNAME"_s)->SetField_Dic(namesDictionary);
    AddObjectTestTable(*definitions, objectType, objectType + u"D"_s, 11, u"SNDDATA"_s, QString());
    site.InstallFixtureType(*definitions, objectType);
    // Works on the same definitions object that was just installed, with the physical database of
    // the site. Dictionaries are left unloaded by the option; tests that need one register it
    // through TSystemDictionary.
    TObjectDatabaseAccess(*site.Physical, site.Database)
        .OBJECT_PrepareObjectType(objectType, definitions.get(), ProjectID,
                                  TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
}

// The tile layout's radio button of the design profiles.
void ChooseDesignProfiles(TEditorSite& site, TBAS_EDITOR& editor)
{
    // A failed assertion leaves just this helper, not the calling test. One of the callers
    // therefore checks SequenceListKind afterwards.
    QRadioButton* designProfiles = editor.SequenceKindButton(sndlt_dp);
    ASSERT_NE(designProfiles, nullptr);
    // Clicks near the left edge at half height, where the indicator sits. Qt lets a radio button
    // react inside its indicator and label area, and the centre of a button stretched by its
    // layout can lie outside of it.
    QTest::mouseClick(designProfiles, Qt::LeftButton, {}, QPoint(4, designProfiles->height() / 2));
    site.Driver.Settle();
}

// The message box breaks long lines.
QString Unwrapped(QString text)
{
    // The CR LF pairs have to go first: replacing the single line feeds before them would leave a
    // carriage return in front of the blank. The text is taken by value because replace changes it
    // in place.
    return text.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ');
}

// A type of the list with its names ("display=name").
void AddSequenceType(TWClass_DataSequenceTypes& list, const QString& name, const QString& unit,
                     const QStringList& names)
{
    // The unit ends up in the text of the type list: "Cone resistance" with MPa is shown as "Cone
    // resistance [MPa]", while "Friction" with an empty unit is shown without brackets.
    auto* type = list.AddClassToCollection<TWClass_DataSequenceType>();
    type->SetName(name);
    type->FieldDef()->SetField_Unit(unit);
    for (const QString& entry : names) {
        auto* nameObj = type->DataSequenceNameObjs()->AddClassToCollection<TWClass_DataSequenceNameObj>();
        // Splits at the first equals sign: "Cone tip=qc" gives the display name "Cone tip" and the
        // sequence name "qc". The second section runs to the end of the entry, so further equals
        // signs would stay in the sequence name.
        nameObj->SetDisplayName(entry.section(u'=', 0, 0));
        nameObj->SetSNDName(entry.section(u'=', 1));
    }
}

// The holder of the object type's data-sequence types: the program's definitions keep them (they
// load the types' files); the editor must have an object open.
TWClass_DataSequenceTypesHolder* EditorTypesHolder(TBAS_EDITOR& editor, const QString& objectType)
{
    // The holder belongs to the definitions and must not be deleted by the caller. Null comes back
    // when no object is open or no definitions exist, so callers assert on it before they add
    // types.
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    return editor.Controller().BorlexObject() && definitions
               ? definitions->GetDataSequenceTypesHolder(objectType)
               : nullptr;
}

// Doubles the first sequence value of every record.
class TDoubleFormula : public IRecordFormula
{
public:
    // Reads field 4, the value behind the depth in field 3; the chart record in the calculation
    // test is laid out the same way. A value of 2 gives 4. When the field holds no usable number,
    // ok is false and the returned number has no meaning.
    double Calculate(const TWClass_Record& record, bool& ok) override
    {
        bool valueOK = false;
        const double value = record.GetValueReal(4, valueOK);
        ok = valueOK;
        return value * 2;
    }
};

// Stands in for the formula evaluation of the program while it is installed. It keeps no state,
// and the caller of Install keeps ownership, so the object has to outlive its installation.
class TDoubleEvaluation : public IRecordEvaluationServices
{
public:
    // Ignores the formula text, the field definitions and the flag: whatever formula is asked for,
    // the result is the doubling one. The text "$qc$ * 2" in the test is chosen to agree with
    // that.
    std::unique_ptr<IRecordFormula> PrepareRecordFormula(const QString&, const TWClass_FieldDefs&,
                                                         bool) const override
    {
        return std::make_unique<TDoubleFormula>();
    }
};

// The configuration offers the calculations while the scope lives.
class TConfiguredCalculations
{
public:
    explicit TConfiguredCalculations(const QStringList& lines)
    {
        FList = BorlexConfig()->DataseqCalculations();
        // Counted before LoadConfig adds the lines, so that the destructor can tell the entries of
        // this scope from those that were there before.
        FCount = FList->CalculationCount();
        FList->LoadConfig(lines);
    }
    ~TConfiguredCalculations()
    {
        // Removes from the end down to the old count. The loop relies on RemoveFromCollection
        // lowering the count, and on nobody else appending calculations while the scope lives.
        while (FList->CalculationCount() > FCount)
            FList->Calculation(FList->CalculationCount() - 1)->RemoveFromCollection();
    }

private:
    // Not owned: the list is part of the global configuration.
    TWClass_DataseqCalculations* FList = nullptr;
    qsizetype FCount = 0;
};

// A dictionary of the system library with the codes ("code=default long text") while the scope lives.
class TSystemDictionary
{
public:
    TSystemDictionary(const QString& descriptor, const QStringList& codes) : FDescriptor(descriptor)
    {
        // The dictionary goes into the global registration, so it is visible to the dialogs of the
        // editor without being passed to them. It has to exist before a dialog that offers its
        // texts is opened.
        AddDictionaryFile(*DictionaryRegistration(), descriptor, 0, QString(),
                          [&](TWClass_Dictionary& dictionary) {
                              // "qc=Cone tip" becomes the code "qc" with the long text "Cone tip".
                              // The dialogs list the long text; the SEP3 dialog stores the code.
                              for (const QString& code : codes)
                                  AddTypedDictionaryCode(dictionary, code.section(u'=', 0, 0),
                                                         code.section(u'=', 1), 0, {});
                          });
    }
    // Without this the dictionary would stay registered for the tests that run later in the same
    // process.
    ~TSystemDictionary() { DictionaryRegistration()->RemoveRegistrationItemByDescriptor(FDescriptor); }

private:
    QString FDescriptor;
};

// A mask of the system library for the table, with an edit for each field, registered while the
// scope lives.
class TRegisteredMask
{
public:
    // The descriptor has to be that of the table the mask edits, for example SNDDLGR for the
    // sequence register of SNDDLG. It names both the registration item and the mask file.
    TRegisteredMask(const QString& descriptor, const QStringList& fields) : FDescriptor(descriptor)
    {
        TWClass_InputMaskRegistration* masks = InputMaskRegistration();
        std::unique_ptr<TWClass_Mask> mask = MaskTestSupport::NewMask(descriptor);
        // The same mask type is given to the registration item below; the two have to agree.
        mask->MaskType = gmaskt_GridData;
        int top = 8;
        for (const QString& field : fields) {
            TWClass_MaskItem_Edit* edit = MaskTestSupport::AddEdit(*MaskTestSupport::FirstPage(*mask), field);
            // The edits stand below each other at a distance of 30 with a height of 21: tops 8,
            // 38, 68 and so on, which leaves a gap of 9 so that none covers another.
            edit->Position()->SetBounds(120, top, 200, 21);
            top += 30;
        }
        // The path is kept in a member because the destructor has to delete exactly this file.
        FFile = QDir(masks->SyslibFolder()).filePath(descriptor + u".WBM"_s);
        mask->SaveBorlexClassToFile(FFile);
        // Registered after the file has been written, so the item never points to a mask that is
        // not there yet.
        masks->AddRegistrationItem(descriptor, descriptor + u" mask"_s, gmaskt_GridData, false);
        // Showing an object's node reads the registration file anew.
        masks->SaveRegistration();
    }
    ~TRegisteredMask()
    {
        // Undone in reverse order: the item goes first and the registration file is written again,
        // then the mask file is deleted. The other way round the registration would for a moment
        // name a missing file, and without saving, the next reading would bring the item back.
        TWClass_InputMaskRegistration* masks = InputMaskRegistration();
        masks->RemoveRegistrationItemByDescriptor(FDescriptor);
        masks->SaveRegistration();
        QFile::remove(FFile);
    }

private:
    QString FDescriptor;
    QString FFile;
};

} // namespace DataSequenceDialogsTestDetail

using namespace DataSequenceDialogsTestDetail;

// Runs the dialog twice on the same page. The first pass takes a name from the lists after a
// refused one, the second a typed name; leaving edit mode then saves both new sequences, which are
// read back from the database.
TEST(ObjectEditorDataSequenceDialogs, TheTypeDialogNamesANewSequenceFromTheObjectTypesTypes)
{
    InstallDataSequenceTypeServices();
    TEditorSite site;
    TSequenceAutoSave autoSave;
    RegisterDialogType(site, DialogSoundingType, {u"PARDESC"_s});
    // A sequence is written as name, colon and depth=value pairs: "qc:0.5=1.25" is the sequence qc
    // with the value 1.25 at depth 0.5.
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"qc:0.5=1.25"_s}, DialogSoundingType);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    // Fetched after the page has been opened, since EditorTypesHolder returns null without an open
    // object. The types have to be in the holder before the button for a new sequence is clicked.
    TWClass_DataSequenceTypesHolder* holder = EditorTypesHolder(*editor, DialogSoundingType);
    ASSERT_NE(holder, nullptr);
    // The first name of the first type is qc on purpose: the sounding already has that sequence,
    // so the name the dialog proposes is one it must refuse.
    AddSequenceType(*holder->DataSequenceTypesCPT(), u"Cone resistance"_s, u"MPa"_s,
                    {u"Cone tip=qc"_s, u"Corrected tip=qt"_s});
    AddSequenceType(*holder->DataSequenceTypesCPT(), u"Friction"_s, QString(), {u"Sleeve=fs"_s});
    ClickButton(site.Driver, *editor, TB_Edit);

    // The first type and its first name are proposed; the used name is refused and the dialog stays.
    QStringList types;
    QString proposed;
    QString refused;
    bool nameEditable = true;
    // The handler is set before the click that opens the dialog, because the modal dialog keeps
    // ClickButton from returning until the handler has closed it. What it sees is copied into
    // locals and compared afterwards.
    site.Driver.OnWindow<TDlg_BaseEdit_SndDSType>([&](TDlg_BaseEdit_SndDSType& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(8707));
        for (int i = 0; i < dialog.TypeList->count(); ++i)
            types.append(dialog.TypeList->itemText(i));
        proposed = dialog.NameEdit->text();
        nameEditable = dialog.NameEdit->isEnabled();
        EXPECT_FALSE(dialog.UserDefined->isChecked());
        EXPECT_FALSE(dialog.Boundaries.Group->isVisibleTo(&dialog));
        // Set before the click on OK for the same reason: the message box comes up inside that
        // click.
        site.Driver.OnMessageBox([&](const QString& text) { refused = text; });
        site.Driver.Click(dialog.ButtonOK);
        EXPECT_TRUE(dialog.isVisible());
        // Choosing by display name puts the sequence name into the edit: "Corrected tip" gives qt.
        // The edit itself stays disabled as long as the name comes from the lists.
        site.Driver.Choose(dialog.NameList, u"Corrected tip"_s);
        EXPECT_EQ(dialog.NameEdit->text(), u"qt"_s);
        site.Driver.Click(dialog.ButtonOK);
    });
    ClickButton(site.Driver, *editor, BT_SND1);
    // Fails when an expected window did not come up. Without it the expectations inside a handler
    // that never ran would go unnoticed.
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(types, (QStringList{u"Cone resistance [MPa]"_s, u"Friction"_s}));
    EXPECT_EQ(proposed, u"qc"_s);
    EXPECT_FALSE(nameEditable);
    // Text 1644 tells that a name is in use; text 1643, used further down, that it is empty.
    EXPECT_EQ(refused, LocalizedString(1644));

    // User-defined: the lists are emptied and the name is typed.
    site.Driver.OnWindow<TDlg_BaseEdit_SndDSType>([&](TDlg_BaseEdit_SndDSType& dialog) {
        // Ticking the box puts text 1219 into the edit as a start value and empties the type list,
        // so no choice from a list can overwrite what is typed next.
        site.Driver.Click(dialog.UserDefined);
        EXPECT_EQ(dialog.NameEdit->text(), LocalizedString(1219));
        EXPECT_EQ(dialog.TypeList->count(), 0);
        EXPECT_FALSE(dialog.TypeList->isEnabled());
        site.Driver.Type(dialog.NameEdit, u"  mine  "_s);
        site.Driver.Click(dialog.ButtonOK);
    });
    ClickButton(site.Driver, *editor, BT_SND1);
    site.Driver.ExpectAllWindowsSeen();
    ClickButton(site.Driver, *editor, TB_Edit);
    // New sequences are registered without values, hence the empty part behind the colon. The
    // typed "  mine  " was trimmed, and the lines stand in the order of their names, not in the
    // order of creation.
    EXPECT_EQ(StoredSequences(site, sounding), (QStringList{u"mine:"_s, u"qc:0.5=1.25"_s, u"qt:"_s}));
}

// Calls the dialog function directly, without an editor page, so the holder, the names in use and
// the kind are under the control of the test. The site is needed for its driver.
TEST(ObjectEditorDataSequenceDialogs, WithoutDesignProfileTypesTheTypeDialogOnlyTakesAUserDefinedName)
{
    InstallDataSequenceTypeServices();
    TEditorSite site;
    std::unique_ptr<TWClass_DataSequenceTypesHolder> holder =
        TW_Borlex::CreateRoot<TWClass_DataSequenceTypesHolder>();
    // There is a CPT type but none for design profiles. The empty type list below thus shows that
    // the dialog does not fall back on types of another kind.
    AddSequenceType(*holder->DataSequenceTypesCPT(), u"Cone resistance"_s, QString(), {u"Cone tip=qc"_s});

    // The flags start with the opposite of what is expected, so a handler that did not run makes
    // the checks fail.
    bool ticked = false;
    bool lockedBox = false;
    bool boundariesShown = false;
    site.Driver.OnWindow<TDlg_BaseEdit_SndDSType>([&](TDlg_BaseEdit_SndDSType& dialog) {
        ticked = dialog.UserDefined->isChecked();
        lockedBox = !dialog.UserDefined->isEnabled();
        boundariesShown = dialog.Boundaries.Group->isVisibleTo(&dialog);
        EXPECT_EQ(dialog.TypeList->count(), 0);
        // The type passed in, dpt_user, decides which boundary button is checked at the start.
        EXPECT_TRUE(dialog.Boundaries.User->isChecked());
        site.Driver.Type(dialog.NameEdit, u"Profile A"_s);
        site.Driver.Click(dialog.Boundaries.Double);
        site.Driver.Click(dialog.ButtonOK);
    });
    TSVO_DesignProfilType type = dpt_user;
    QString name;
    // Kind 2 asks for a design profile and shows the boundaries; the call with kind 0 further down
    // hides them. Type and name go in as start values and come back changed after OK:
    // dpt_doubleLayer from the clicked button and "Profile A" from the edit.
    EXPECT_TRUE(ExecuteSndDSTypeDialog({u"Profile B"_s}, 8705, holder.get(), type, 2, name));
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(ticked);
    EXPECT_TRUE(lockedBox);
    EXPECT_TRUE(boundariesShown);
    EXPECT_EQ(name, u"Profile A"_s);
    EXPECT_EQ(type, dpt_doubleLayer);

    // Renaming keeps the name passed in and ticks user-defined; the same name gives no result.
    site.Driver.OnWindow<TDlg_BaseEdit_SndDSType>([&](TDlg_BaseEdit_SndDSType& dialog) {
        EXPECT_TRUE(dialog.UserDefined->isChecked());
        EXPECT_TRUE(dialog.UserDefined->isEnabled());
        EXPECT_FALSE(dialog.Boundaries.Group->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.NameEdit->text(), u"qc"_s);
        site.Driver.Click(dialog.ButtonOK);
    });
    // The type dpt_rename makes the dialog start from the name passed in instead of a proposal
    // from the lists.
    type = dpt_rename;
    name = u"qc"_s;
    // The name qc is among the names in use, yet OK shows no message: an unchanged name is no
    // conflict with itself. The result is false, so the caller has nothing to rename.
    EXPECT_FALSE(ExecuteSndDSTypeDialog({u"qc"_s}, 8711, holder.get(), type, 0, name));
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(name, u"qc"_s);
}

TEST(ObjectEditorDataSequenceDialogs, TheNameDialogsRefuseEmptyAndUsedNamesAndAnUnchangedNameGivesNoResult)
{
    TEditorSite site;
    // One row for each way the dialog can end: typed text, expected message, result, and the name
    // the caller holds afterwards.
    struct TCase
    {
        const char16_t* Typed;
        uint16_t Message; // the message before the dialog is cancelled; 0: OK closes it
        bool Result;
        const char16_t* Name;
    };
    // The text of blanks counts as empty after trimming. "QT" collides with the used name qt
    // because case is ignored. " new one " comes back as "new one". In the rows without a result
    // the caller's name stays qc.
    const TCase cases[] = {
        {u"qc", 0, false, u"qc"},
        {u"   ", 1643, false, u"qc"},
        {u"QT", 1644, false, u"qc"},
        {u" new one ", 0, true, u"new one"},
    };
    for (const TCase& row : cases) {
        const QString typed = QString::fromUtf16(row.Typed);
        QString message;
        site.Driver.OnWindow<TDlg_SndProfileName>([&](TDlg_SndProfileName& dialog) {
            EXPECT_EQ(dialog.windowTitle(), LocalizedString(2203));
            EXPECT_EQ(dialog.NameEdit->text(), u"qc"_s);
            site.Driver.Type(dialog.NameEdit, typed);
            if (row.Message) {
                site.Driver.OnMessageBox([&](const QString& text) { message = text; });
                site.Driver.Click(dialog.ButtonOK);
                EXPECT_TRUE(dialog.isVisible());
                // After a refusal the dialog is still open, and without Cancel the call below
                // would not return.
                site.Driver.Click(dialog.ButtonCancel);
            } else {
                site.Driver.Click(dialog.ButtonOK);
            }
        });
        // Set anew for each row, since an accepted name overwrites it.
        QString name = u"qc"_s;
        // No dictionary NODICT is registered here, so the name comes from typing alone.
        EXPECT_EQ(ExecuteSndProfileNameDialog({u"qc"_s, u"qt"_s}, 2203, u"NODICT"_s, name), row.Result)
            << typed.toStdString();
        site.Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(name, QString::fromUtf16(row.Name));
        EXPECT_EQ(message, row.Message ? LocalizedString(row.Message) : QString()) << typed.toStdString();
    }
}

TEST(ObjectEditorDataSequenceDialogs, TheDesignProfileNameTakes34CharactersAndTheBoundaries)
{
    TEditorSite site;
    // One character more than the edit takes, so the cut shows at the smallest excess.
    const QString long35 = QString(35, u'x');
    QString kept;
    bool boundariesLocked = false;
    site.Driver.OnWindow<TDlg_DesignProfile>([&](TDlg_DesignProfile& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(3355));
        boundariesLocked = !dialog.Boundaries.Group->isEnabled();
        EXPECT_TRUE(dialog.Boundaries.User->isChecked());
        site.Driver.Type(dialog.NameEdit, long35);
        // Read before OK to show that the edit itself cuts the text while it is typed; the name
        // returned later has the same 34 characters.
        kept = dialog.NameEdit->text();
        site.Driver.Click(dialog.Boundaries.Single);
        site.Driver.Click(dialog.ButtonOK);
    });
    QString name;
    TSVO_DesignProfilType type = dpt_user;
    // The second argument locks the boundaries. With false the user may change them, and the click
    // on Single comes back as dpt_singleLayer.
    EXPECT_TRUE(ExecuteDesignProfileDialog({}, false, name, type));
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(boundariesLocked);
    EXPECT_EQ(kept, QString(34, u'x'));
    EXPECT_EQ(name, QString(34, u'x'));
    EXPECT_EQ(type, dpt_singleLayer);

    // Locked boundaries; an empty and a used name are refused.
    QStringList messages;
    site.Driver.OnWindow<TDlg_DesignProfile>([&](TDlg_DesignProfile& dialog) {
        boundariesLocked = !dialog.Boundaries.Group->isEnabled();
        // The name variable still holds the 34 characters of the first call, yet the first OK is
        // answered with the message for an empty name: the dialog does not start from the name
        // passed in. A handler is set for each of the two boxes.
        site.Driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        site.Driver.Click(dialog.ButtonOK);
        site.Driver.Type(dialog.NameEdit, u"used"_s);
        site.Driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        site.Driver.Click(dialog.ButtonOK);
        EXPECT_TRUE(dialog.isVisible());
        site.Driver.Click(dialog.ButtonCancel);
    });
    // "used" is refused although the list holds "USED", so case is ignored here as well. The
    // result after Cancel is false.
    EXPECT_FALSE(ExecuteDesignProfileDialog({u"USED"_s}, true, name, type));
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(boundariesLocked);
    EXPECT_EQ(messages, (QStringList{LocalizedString(1643), LocalizedString(1644)}));
}

// The type services are installed as in the first test, but the dictionary on the name field takes
// precedence: both the button for a new sequence and the one for renaming open
// TDlg_SndProfileName.
TEST(ObjectEditorDataSequenceDialogs, WithANamesDictionaryNewAndRenameAskThroughTheNameDialog)
{
    InstallDataSequenceTypeServices();
    TEditorSite site;
    TSequenceAutoSave autoSave;
    // Registered before the page is opened and under the descriptor that RegisterDialogType puts
    // on the name field of the register.
    TSystemDictionary names(u"SNDNAMES"_s, {u"qc=Cone tip"_s, u"qt=Corrected tip"_s});
    RegisterDialogType(site, DialogSoundingType, {u"PARDESC"_s}, u"SNDNAMES"_s);
    const int32_t sounding =
        AddSounding(site, u"CPT 1"_s, {u"qc:0.5=1.25"_s, u"fs:1=2"_s}, DialogSoundingType);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);

    QStringList offered;
    site.Driver.OnWindow<TDlg_SndProfileName>([&](TDlg_SndProfileName& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(2202));
        for (int i = 0; i < dialog.ParameterList->count(); ++i)
            offered.append(dialog.ParameterList->item(i)->text());
        // Selecting a row copies its long text into the edit, not the code: row 1 gives "Corrected
        // tip" and not qt. The list is only an aid; the typed u2, which is no entry of the
        // dictionary, is accepted too.
        dialog.ParameterList->setCurrentRow(1);
        EXPECT_EQ(dialog.NameEdit->text(), u"Corrected tip"_s);
        site.Driver.Type(dialog.NameEdit, u"u2"_s);
        site.Driver.Click(dialog.ButtonOK);
    });
    ClickButton(site.Driver, *editor, BT_SND1);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(offered, (QStringList{u"Cone tip"_s, u"Corrected tip"_s}));

    // Renaming to the same name closes the dialog and changes nothing. The list of names taking
    // the focus (as it does when the dialog comes up, or by Tab) leaves the name alone.
    ClickSequence(site, *editor, u"qc"_s);
    // Taking the focus must not count as a selection. Otherwise the current name qc would be
    // replaced by a text of the list before the user has chosen anything, and OK would rename the
    // sequence.
    site.Driver.OnWindow<TDlg_SndProfileName>([&](TDlg_SndProfileName& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(2174));
        dialog.ParameterList->setFocus(Qt::TabFocusReason);
        site.Driver.Settle();
        EXPECT_TRUE(dialog.ParameterList->hasFocus());
        EXPECT_EQ(dialog.NameEdit->text(), u"qc"_s);
        site.Driver.Click(dialog.ButtonOK);
    });
    ClickButton(site.Driver, *editor, BT_SND2);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(SelectedSequences(*editor), QStringList{u"qc"_s});
    // The second renaming changes the name for real. The values move along, so the sequence stored
    // as "qc:0.5=1.25" is read back as "qt:0.5=1.25".
    site.Driver.OnWindow<TDlg_SndProfileName>([&](TDlg_SndProfileName& dialog) {
        site.Driver.Type(dialog.NameEdit, u"qt"_s);
        site.Driver.Click(dialog.ButtonOK);
    });
    ClickButton(site.Driver, *editor, BT_SND2);
    site.Driver.ExpectAllWindowsSeen();
    ClickButton(site.Driver, *editor, TB_Edit);
    EXPECT_EQ(StoredSequences(site, sounding), (QStringList{u"fs:1=2"_s, u"qt:0.5=1.25"_s, u"u2:"_s}));
}

// Opens the SEP3 dialog three times: with an invalid date, with valid data and a refused method,
// and outside edit mode to see the stored data. Between the second and the third the record is
// read from the database.
TEST(ObjectEditorDataSequenceDialogs, TheSep3MasterDataAreWrittenBackOnlyWithAValidDate)
{
    TEditorSite site;
    TSequenceAutoSave autoSave;
    // RegisterDialogType is not told about this dictionary; the dialog finds its methods under the
    // descriptor S3LOGART. Its long texts fill the list, its codes go into the METHOD field.
    TSystemDictionary methods(u"S3LOGART"_s, {u"GR=Gamma ray"_s, u"SP=Self potential"_s});
    RegisterDialogType(
        site, Sep3Type,
        {u"COMPANY"_s, u"MDATE"_s, u"MSTART"_s, u"MEND"_s, u"METHOD"_s, u"NOTE"_s, u"RESULT"_s});
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"log:1=2"_s}, Sep3Type);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    TBorlexSpeedButton* button = editor->Button(BT_StmSond);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisibleTo(editor));
    ClickButton(site.Driver, *editor, TB_Edit);

    // Without a valid date OK writes nothing.
    site.Driver.OnWindow<TDlgS3S>([&](TDlgS3S& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(2310));
        site.Driver.Type(dialog.CompanyEdit, u"Drill Co"_s);
        site.Driver.Type(dialog.DateEdit, u"no date"_s);
        // The dialog closes without a message, and the company typed with the bad date is dropped
        // as well: the object stays unmodified and the next opening shows an empty company.
        site.Driver.Click(dialog.ButtonOK);
    });
    ClickButton(site.Driver, *editor, BT_StmSond);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().IsModified());

    // The date edit reads the local notation, so the text is made from a fixed day-month-year
    // string by way of a date value. The test then holds for whatever date format the machine
    // uses.
    const QString date = Ext_DateToLocalText(Ext_StrToDateDMY(u"03.04.2025"_s));
    site.Driver.OnWindow<TDlgS3S>([&](TDlgS3S& dialog) {
        EXPECT_EQ(dialog.CompanyEdit->text(), QString());
        site.Driver.Type(dialog.CompanyEdit, u"Drill Co"_s);
        site.Driver.Type(dialog.DateEdit, date);
        site.Driver.Type(dialog.StartDepthEdit, u"1.5"_s);
        site.Driver.Type(dialog.NoteEdit, u"calm"_s);
        // A method that is no default long text of the dictionary is refused.
        dialog.MethodList->setCurrentText(u"Sonar"_s);
        // Declared inside the handler, and so is its message handler; both are needed just until
        // the click on OK has returned.
        QString warning;
        site.Driver.OnMessageBox([&](const QString& text) { warning = text; });
        site.Driver.Click(dialog.ButtonOK);
        EXPECT_EQ(Unwrapped(warning), Unwrapped(ListEntryNotAllowedMessage(true)));
        EXPECT_TRUE(dialog.isVisible());
        // The choice is made by long text, but the record gets the code: "Self potential" is
        // stored as SP, and the dialog turns SP back into the long text when it is opened again.
        site.Driver.Choose(dialog.MethodList, u"Self potential"_s);
        site.Driver.Click(dialog.ButtonOK);
    });
    ClickButton(site.Driver, *editor, BT_StmSond);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(editor->Controller().IsModified());
    ClickButton(site.Driver, *editor, TB_Edit);

    // A fresh object read from the database, so the checks see what was saved and not the state
    // the editor holds in memory.
    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(sounding);
    // The data sequences have to be loaded before they can be looked up by name.
    stored->DATASEQ_CheckLoadData();
    QString descriptor;
    // Fills the descriptor under which the sequence is registered. The register record is found by
    // that descriptor, not by the name shown on the page.
    ASSERT_TRUE(stored->DATASEQ_IsRegistered(u"log"_s, descriptor));
    const TWClass_Record* record = stored->DATASEQ_ReturnSndRegRecord(descriptor);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetValue(u"COMPANY"_s), u"Drill Co"_s);
    // Compared in the fixed day-month-year notation, which does not depend on the local format
    // used for typing.
    EXPECT_EQ(Ext_DateToStrDMY(record->GetValueDate(record->FindFieldIndex(u"MDATE"_s))), u"03.04.2025"_s);
    EXPECT_EQ(record->GetValue(u"MSTART"_s), u"1.5"_s);
    EXPECT_EQ(record->GetValue(u"NOTE"_s), u"calm"_s);
    EXPECT_EQ(record->GetValue(u"METHOD"_s), u"SP"_s);

    // Outside edit mode everything is read-only.
    site.Driver.OnWindow<TDlgS3S>([&](TDlgS3S& dialog) {
        EXPECT_EQ(dialog.CompanyEdit->text(), u"Drill Co"_s);
        EXPECT_EQ(dialog.DateEdit->text(), date);
        EXPECT_EQ(dialog.MethodList->currentText(), u"Self potential"_s);
        EXPECT_FALSE(dialog.CompanyEdit->isEnabled());
        EXPECT_FALSE(dialog.ButtonOK->isEnabled());
        site.Driver.Click(dialog.ButtonCancel);
    });
    ClickButton(site.Driver, *editor, BT_StmSond);
    site.Driver.ExpectAllWindowsSeen();
}

TEST(ObjectEditorDataSequenceDialogs, WithoutARegisteredMaskTheMasterDataButtonIsHidden)
{
    TEditorSite site;
    RegisterDialogType(site, DialogSoundingType, {u"PARDESC"_s});
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"qc:0.5=1.25"_s}, DialogSoundingType);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    // The button exists but is hidden. isVisibleTo tells whether it would show together with the
    // editor, whatever the state of the window around it.
    ASSERT_NE(editor->Button(BT_StmSond), nullptr);
    EXPECT_FALSE(editor->Button(BT_StmSond)->isVisibleTo(editor));
    // The command itself tells that no mask is registered.
    QString message;
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    // A hidden button cannot be clicked by a user, so the command behind it is called directly on
    // the page's controller.
    editor->Controller().DataSequencePage().EditSequenceMasterData();
    site.Driver.Settle();
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(Unwrapped(message), LocalizedString(2679));
}

// Goes through the ways out of one dialog in turn: Cancel, a layout template, a formula template
// and the base line. The stored sequences are compared before and after, so the results of the
// three calculating steps are checked together at the end.
TEST(ObjectEditorDataSequenceDialogs, TheCalculationDialogCalculatesMovesTheBaseLineOrChangesNothing)
{
    TEditorSite site;
    TSequenceAutoSave autoSave;
    RegisterDialogType(site, DialogSoundingType, {u"PARDESC"_s});
    const QString total = LocalizedString(9097);
    QStringList sequences{u"qc:1=2,2=4"_s, total + u":1=2"_s};
    // Gives the four sequences with the localized names 9092 to 9095 the values 1 to 4 at depth 1,
    // for example 9092 - 9091 = 1. The names come from the resources, so they fit whatever
    // language the program runs in.
    for (const uint16_t band : {9092, 9093, 9094, 9095})
        sequences.append(LocalizedString(band) + u":1=" + QString::number(band - 9091));
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, sequences, DialogSoundingType);
    // The first line is a formula with the target sequence qd, the second a layout file. Their
    // order fixes the rows chosen below: 0 for the formula, 1 for the layout.
    TConfiguredCalculations calculations({u"$qd$ = $qc$ * 2"_s, u"$%BORLEXROOT$layouts/qc.wlo"_s});
    TDoubleEvaluation evaluation;
    // The former services are kept and put back once the calculations are done, because the
    // evaluation object lives on the stack of this test.
    const IRecordEvaluationServices* previous = IRecordEvaluationServices::Install(&evaluation);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    ClickSequence(site, *editor, u"qc"_s);
    // Taken before the first dialog, as the base for finding what the calculations added.
    const QStringList before = StoredSequences(site, sounding);

    // Cancel changes nothing.
    site.Driver.OnWindow<TDlgDSCalc>([&](TDlgDSCalc& dialog) {
        EXPECT_EQ(dialog.TemplateList->count(), 2);
        // No template is selected yet, so there is nothing to execute. The base line needs no
        // template and is available at once, with 0.5 as its start value.
        EXPECT_FALSE(dialog.ButtonExecute->isEnabled());
        EXPECT_TRUE(dialog.ButtonBaseLine->isEnabled());
        EXPECT_DOUBLE_EQ(dialog.BaseLineEdit->Value(), 0.5);
        site.Driver.Click(dialog.ButtonCancel);
    });
    ClickButton(site.Driver, *editor, BT_DSCalc);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().IsModified());

    // A layout template goes to the program's layout step with its file and the database's name;
    // the series a chart of it computes shows on the page and is saved with the object.
    QStringList asked;
    // Replaces the layout step of the program by one that notes its arguments and adds a series
    // itself, so no layout file has to exist. The former hook is returned and put back right after
    // the dialog.
    const auto program = TWClass_QueryMethod_CalcDataSequences::SetLayoutSeriesHook(
        [&asked](const QString& file, const QString& databaseName, TWClass_BorlexObject& object) {
            asked.append(file + u'|' + databaseName);
            TWClass_Table* table = object.DATASEQ_TableNeeded(u"chart"_s);
            ASSERT_NE(table, nullptr);
            // The record has to carry the ID of the table it belongs to in field 2; depth and
            // value follow in fields 3 and 4. The two fields before it stay empty.
            const QString id = QString::number(TWClass_BorlexObject::TTABS_GetTempTabID(table->Descriptor()));
            AddTestRecord(*table, {QString(), QString(), id, u"1.5"_s, u"7.25"_s});
        });
    ASSERT_TRUE(program) << "the start installs the graphics' layout step";
    site.Driver.OnWindow<TDlgDSCalc>([&](TDlgDSCalc& dialog) {
        dialog.TemplateList->setCurrentRow(1);
        site.Driver.Click(dialog.ButtonExecute);
    });
    ClickButton(site.Driver, *editor, BT_DSCalc);
    TWClass_QueryMethod_CalcDataSequences::SetLayoutSeriesHook(program);
    site.Driver.ExpectAllWindowsSeen();
    const TWClass_DataseqCalculations& configured = *BorlexConfig()->DataseqCalculations();
    // The layout line was loaded last, so it is the last calculation of the list. Its text is
    // compared with the file the hook was given, as "file|database name".
    const QString layoutFile = configured.Calculation(configured.CalculationCount() - 1)->Text();
    EXPECT_EQ(asked, QStringList{layoutFile + u'|' + site.Database->DatabaseName()});
    EXPECT_TRUE(ListedSequences(*editor).contains(u"chart"_s)) << ListedSequences(*editor).join(u' ').toStdString();

    // The formula writes its target sequence.
    site.Driver.OnWindow<TDlgDSCalc>([&](TDlgDSCalc& dialog) {
        dialog.TemplateList->setCurrentRow(0);
        site.Driver.Click(dialog.ButtonExecute);
    });
    ClickButton(site.Driver, *editor, BT_DSCalc);
    site.Driver.ExpectAllWindowsSeen();

    // The base line makes the two ratio sequences of the new value.
    ClickSequence(site, *editor, u"qc"_s);
    site.Driver.OnWindow<TDlgDSCalc>([&](TDlgDSCalc& dialog) {
        // A decimal comma whatever the user's separator.
        site.Driver.Type(dialog.BaseLineEdit, u"0,8"_s);
        site.Driver.Click(dialog.ButtonBaseLine);
    });
    ClickButton(site.Driver, *editor, BT_DSCalc);
    site.Driver.ExpectAllWindowsSeen();
    ClickButton(site.Driver, *editor, TB_Edit);
    IRecordEvaluationServices::Install(previous);

    const QStringList after = StoredSequences(site, sounding);
    // Whole lines are compared, so a sequence whose values had changed would count as added too.
    // Exactly four lines therefore mean qd, chart and the two ratio sequences, with the old
    // sequences untouched.
    QStringList added;
    for (const QString& line : after)
        if (!before.contains(line))
            added.append(line);
    ASSERT_EQ(added.size(), 4) << after.join(u" | "_s).toStdString();
    // Doubled from "qc:1=2,2=4": 2 gives 4.00 and 4 gives 8.00 at the same depths. The calculated
    // values are stored with two decimals, while the chart value keeps the text the hook wrote.
    EXPECT_TRUE(added.contains(u"qd:1=4.00,2=8.00"_s)) << added.join(u" | "_s).toStdString();
    EXPECT_TRUE(added.contains(u"chart:1.5=7.25"_s)) << added.join(u" | "_s).toStdString();
}

// Follows a design profile from its creation through saving to its renaming. One profile on the
// page stands for three stored sequences, so the database is checked after each step.
TEST(ObjectEditorDataSequenceDialogs, ADesignProfileCreatedOnThePageIsSavedWithTheObjectAndRenamed)
{
    TEditorSite site;
    TSequenceAutoSave autoSave;
    const QString logType = u"W1BORLOG"_s;
    RegisterDialogType(site, logType, {u"PARDESC"_s});
    const int32_t log = AddSounding(site, u"Log 1"_s, {u"qc:1=2"_s}, logType);
    TBAS_EDITOR* editor = OpenSequencePage(site, log);
    ASSERT_NE(editor, nullptr);
    // The kind is chosen before edit mode is switched on. The button for a new sequence then
    // creates a design profile instead of a measured sequence.
    ChooseDesignProfiles(site, *editor);
    ASSERT_EQ(editor->Controller().DataSequencePage().SequenceListKind(), int32_t(sndlt_dp));
    // The empty list of design profiles keeps the page and its buttons.
    EXPECT_TRUE(editor->SequencePanel()->isVisibleTo(editor));
    ClickButton(site.Driver, *editor, TB_Edit);

    // Without data-sequence types the design-profile dialog names the profile.
    site.Driver.OnWindow<TDlg_DesignProfile>([&](TDlg_DesignProfile& dialog) {
        EXPECT_TRUE(dialog.Boundaries.Group->isEnabled());
        site.Driver.Type(dialog.NameEdit, u"Profile A"_s);
        site.Driver.Click(dialog.ButtonOK);
    });
    ClickButton(site.Driver, *editor, BT_SND1);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(SelectedSequences(*editor), QStringList{u"Profile A"_s});
    ClickButton(site.Driver, *editor, TB_Edit);

    // Reads the object anew at each call, so it can be used after both savings. The names are
    // sorted to make the comparison independent of the order in which they are registered.
    const auto storedProfiles = [&] {
        std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(log);
        stored->DATASEQ_CheckLoadData();
        QStringList names;
        stored->DATASEQ_AddNames(names, false, 0, false, true);
        names.sort();
        return names;
    };
    // The page shows "Profile A", but the object stores three sequences with the prefixes _DPBE:,
    // _DPHE: and _DPLE: before that name. The sequence qc keeps its plain name beside them.
    EXPECT_EQ(storedProfiles(),
              (QStringList{u"_DPBE:Profile A"_s, u"_DPHE:Profile A"_s, u"_DPLE:Profile A"_s, u"qc"_s}));

    // Renamed through the name dialog; the same name again gives no result.
    ClickButton(site.Driver, *editor, TB_Edit);
    ClickSequence(site, *editor, u"Profile A"_s);
    site.Driver.OnWindow<TDlg_SndProfileName>([&](TDlg_SndProfileName& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(2203));
        site.Driver.Click(dialog.ButtonOK);
    });
    ClickButton(site.Driver, *editor, BT_SND2);
    // The same name closed the first dialog without renaming, so the profile is still selected and
    // the button can be clicked again.
    site.Driver.OnWindow<TDlg_SndProfileName>([&](TDlg_SndProfileName& dialog) {
        site.Driver.Type(dialog.NameEdit, u"Profile B"_s);
        site.Driver.Click(dialog.ButtonOK);
    });
    ClickButton(site.Driver, *editor, BT_SND2);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(SelectedSequences(*editor), QStringList{u"Profile B"_s});
    ClickButton(site.Driver, *editor, TB_Edit);
    // All three parts have to carry the new name. One left behind under "Profile A" would show up
    // here as an additional name.
    EXPECT_EQ(storedProfiles(),
              (QStringList{u"_DPBE:Profile B"_s, u"_DPHE:Profile B"_s, u"_DPLE:Profile B"_s, u"qc"_s}));
}

// Differs from the test before in the one CPT type of the holder: as soon as the object type has
// data-sequence types, the page asks through the type dialog, even when none of them fits a design
// profile.
TEST(ObjectEditorDataSequenceDialogs, TypesButNoneForDesignProfilesLeaveANewProfileUserDefined)
{
    InstallDataSequenceTypeServices();
    TEditorSite site;
    TSequenceAutoSave autoSave;
    const QString logType = u"W1BORLOG"_s;
    RegisterDialogType(site, logType, {u"PARDESC"_s});
    const int32_t log = AddSounding(site, u"Log 1"_s, {u"qc:1=2"_s}, logType);
    TBAS_EDITOR* editor = OpenSequencePage(site, log);
    ASSERT_NE(editor, nullptr);
    TWClass_DataSequenceTypesHolder* holder = EditorTypesHolder(*editor, logType);
    ASSERT_NE(holder, nullptr);
    // Added before the button for a new profile is clicked, since the types present at that moment
    // decide which dialog comes up.
    AddSequenceType(*holder->DataSequenceTypesCPT(), u"Cone resistance"_s, QString(), {u"Cone tip=qc"_s});
    ChooseDesignProfiles(site, *editor);
    ClickButton(site.Driver, *editor, TB_Edit);

    site.Driver.OnWindow<TDlg_BaseEdit_SndDSType>([&](TDlg_BaseEdit_SndDSType& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(8705));
        EXPECT_TRUE(dialog.UserDefined->isChecked());
        // Locked in the ticked state, because without a type for design profiles there is no list
        // to go back to.
        EXPECT_FALSE(dialog.UserDefined->isEnabled());
        EXPECT_EQ(dialog.TypeList->count(), 0);
        EXPECT_TRUE(dialog.Boundaries.Group->isVisibleTo(&dialog));
        site.Driver.Type(dialog.NameEdit, u"Profile C"_s);
        site.Driver.Click(dialog.ButtonOK);
    });
    ClickButton(site.Driver, *editor, BT_SND1);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(SelectedSequences(*editor), QStringList{u"Profile C"_s});
    ClickButton(site.Driver, *editor, TB_Edit);
    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(log);
    stored->DATASEQ_CheckLoadData();
    // One of the three stored parts of the profile is enough here; the full set is checked in the
    // test before.
    EXPECT_TRUE(stored->DATASEQ_IsRegistered(u"_DPLE:Profile C"_s));
}

TEST(ObjectEditorDataSequenceDialogs, TheMasterDataOfARegisteredMaskAreEditedInTheMaskAndKeptOnlyOnOK)
{
    TEditorSite site;
    TSequenceAutoSave autoSave;
    RegisterDialogType(site, DialogSoundingType, {u"PARDESC"_s});
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"qc:0.5=1.25"_s}, DialogSoundingType);
    // Registered before the page is opened, as the button for the master data is shown only with a
    // mask for the register table. The object also removes the mask again when the test ends.
    TRegisteredMask mask(DialogSoundingType + u"R"_s, {u"PARDESC"_s});
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->Button(BT_StmSond), nullptr);
    EXPECT_TRUE(editor->Button(BT_StmSond)->isVisibleTo(editor));
    ClickButton(site.Driver, *editor, TB_Edit);

    // Opens the mask, types the text and leaves by OK or Cancel. The window handler takes the text
    // and the flag by value, so it does not depend on the parameters of this call.
    const auto typeDescription = [&](const QString& text, bool confirm) {
        site.Driver.OnWindow<TDlg_MaskEdit>([&site, text, confirm](TDlg_MaskEdit& dialog) {
            ASSERT_NE(dialog.Editor(), nullptr);
            // The mask knows its items by field name and the editor knows the control of each
            // item, so the control is found without relying on its position in the mask.
            QWidget* control = dialog.Editor()->ControlOf(dialog.Mask()->FindItem_Edit(u"PARDESC"_s));
            ASSERT_NE(control, nullptr);
            site.Driver.Type(control, text);
            site.Driver.Click(confirm ? dialog.ButtonOK : dialog.ButtonCancel);
        });
        ClickButton(site.Driver, *editor, BT_StmSond);
        site.Driver.ExpectAllWindowsSeen();
    };
    // Cancelled, the record keeps its value.
    typeDescription(u"dropped"_s, false);
    EXPECT_FALSE(editor->Controller().IsModified());
    typeDescription(u"cone in sand"_s, true);
    EXPECT_TRUE(editor->Controller().IsModified());
    ClickButton(site.Driver, *editor, TB_Edit);

    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(sounding);
    stored->DATASEQ_CheckLoadData();
    QString descriptor;
    // The same way to the register record as in the SEP3 test: load, look up the descriptor by
    // name, then fetch the record. The record belongs to the stored object.
    ASSERT_TRUE(stored->DATASEQ_IsRegistered(u"qc"_s, descriptor));
    const TWClass_Record* record = stored->DATASEQ_ReturnSndRegRecord(descriptor);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetValue(u"PARDESC"_s), u"cone in sand"_s);
}
