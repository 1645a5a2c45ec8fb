// The frames and dialogs of the measurement settings, bound directly and driven through their
// controls key by key: the translations frame and dialog, the unit dialog, the data type frame and
// its load options.
#include "../MeasurementTestSupport.h"
#include "MessageDialogRecorder.h"
#include "ModalDialogAnswers.h"
#include "PropertyFrameTestSupport.h"

#include "TestDictionaries.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/ui/TDlgSearchCode.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/ui/EditorUiHooks.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroup.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexCxMaskEdit.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypeLoadOptions.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"
#include "measurements/model/TW_ShortCut.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "measurements/ui/MeasurementsFrameRegistration.h"
#include "measurements/ui/MeasurementsUiHooks.h"
#include "measurements/ui/TAddParameterGroup.h"
#include "measurements/ui/TDlgCreateDictionary.h"
#include "measurements/ui/TFrmDatMakAsk.h"
#include "measurements/ui/TDlgSelectMethod.h"
#include "measurements/ui/TDlgSelectParameters.h"
#include "measurements/ui/TDlgSelectUnit.h"
#include "measurements/ui/TWFRM_ExchangeListFrame.h"
#include "measurements/ui/TWFRM_MeasurementDataType.h"
#include "measurements/ui/TWFRM_MeasurementDataTypeLoadOptions.h"
#include "measurements/ui/TWFRM_MeasurementFieldDef.h"
#include "measurements/ui/TWFRM_MeasurementInvType.h"
#include "measurements/ui/TWFRM_MeasurementParameterGroupsSYS.h"
#include "measurements/ui/TWFRM_MesProgram.h"
#include "measurements/ui/TWFRM_MesPrograms.h"
#include "measurements/ui/TWFRM_MesvalMethod.h"
#include "measurements/ui/TWFRM_NamedCollection.h"
#include "measurements/ui/TWFRM_ParameterViews.h"
#include "measurements/ui/TWFRM_Plausibilities.h"
#include "measurements/ui/TWFRM_Plausibility.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSet.h"
#include "schema/tables/TW_MeasurementHooks.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Plausibility.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TBorlexDataGrid.h"
#include "schema/ui/TDlgEditLocalizeStrings.h"
#include "schema/ui/TWFRM_FieldDef_FieldUnit.h"
#include "schema/ui/TWFRM_LocalizeStrings.h"
#include "schema/ui/TWFRM_ObjectTypeVersionOptionSet.h"
#include "schema/ui/TWFRM_StringResourceEntry.h"
#include "schema/units/TW_UnitSystemsHolder.h"
#include "shell/ui/BorlexUiStartup.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace MeasurementSettingsFramesTestDetail {

// The comma operator runs EditorUi_InstallHooks() for its effect and then yields true, so the
// hooks are in place once this constant is initialised, before a test body binds a frame with a
// grid. The value can only be true; the first translations test asserts it as a named
// precondition.
const bool GridFactoryInstalled = (EditorUi_InstallHooks(), true);

// Finds a language by the value of its id column and not by a fixed position, so the result stays
// right when a frame leaves a language out. The record index is used as the model row by the
// callers, which relies on both having the same order. A language without a row gives -1.
int RowOfLanguage(const TBorlexDataGrid& grid, TResourceLanguage language)
{
    const TWClass_Table* table = grid.Table();
    // A grid without a table ends the loop at once and falls through to -1, so callers need only
    // check the index.
    for (int32_t i = 0; table && i < table->RecordCount(); ++i) {
        // Field values are compared as text, so the enum value is turned into its decimal string
        // first.
        if (table->GetRecord(i)->GetValue(TWFRM_LocalizeStrings::FieldLangId) == QString::number(language))
            return i;
    }
    return -1;
}

// Runs the event loop a few times, because work done in one pass may post more events, such as a
// queued refresh after a stored edit. A step that looks at the result of a key or a click needs
// this where the work isn't done inside the event itself.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// A click on the text cell of the language's row makes it the current cell.
void ClickTextCell(TBorlexDataGrid& grid, TResourceLanguage language)
{
    // A failed ASSERT in a void helper leaves only the helper, while the calling test goes on. A
    // missing language is therefore reported here, and the checks that follow in the test may fail
    // as a consequence.
    const int row = RowOfLanguage(grid, language);
    ASSERT_GE(row, 0);
    const QModelIndex index = grid.model()->index(row, TWFRM_LocalizeStrings::FieldText);
    // The rectangle of a cell scrolled out of view lies outside the viewport, and a click at its
    // centre would hit nothing. Scrolling has to come before visualRect() is asked.
    grid.scrollTo(index);
    // Cell rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the grid widget.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    Settle();
}

// The keys typed wherever the focus is (the focused cell opens its editor with the first key).
void TypeKeys(const QString& text)
{
    for (const QChar c : text) {
        // The focus is asked for again with each character. The first one reaches the grid and
        // opens the cell editor, which then has the focus, so the rest must go to the editor.
        // Without a focused widget the typing stops here.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        // The character is narrowed to a char, which fits the plain ASCII texts the tests type.
        QTest::keyClick(target, char(c.unicode()));
    }
    Settle();
}

// Sends one key to whatever has the focus. With an open cell editor that is the editor, so Tab
// ends the edit there; without one it is the grid itself. The pending work is done before the
// function returns, so the caller can check the model straight away.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    Settle();
}

// Builds a translation set with German and English filled and the other languages left without an
// entry. The caller owns it, while frames get the raw pointer; declaring it before the frame makes
// the frame go first at the end of the test.
std::unique_ptr<TWClass_LocalizeStrings> Strings(const QString& german, const QString& english)
{
    auto strings = TW_Borlex::CreateRoot<TWClass_LocalizeStrings>();
    strings->SetString(gstr_german, german);
    strings->SetString(gstr_english, english);
    return strings;
}

// The program's unit conversion system, freed at the end of the test.
struct TUnitSystemScope
{
    // The conversion system is shared by the whole program and reached through
    // UnitConversionSystem(). Tests declare this scope ahead of the frames and dialogs that use
    // units, so that these are destroyed before the system is freed.
    TUnitSystemScope()
    {
        // The macro names the file, but the loader takes the folder it lies in, hence
        // absolutePath().
        LoadUnitConversionSystem(QFileInfo(QString::fromUtf8(BORLEX_UNITCONVERSION_FILE)).absolutePath());
    }
    ~TUnitSystemScope() { FreeUnitConversionSystem(); }
    // A copy would free the shared system a second time when it goes out of scope, so copying is
    // ruled out.
    TUnitSystemScope(const TUnitSystemScope&) = delete;
    TUnitSystemScope& operator=(const TUnitSystemScope&) = delete;
};

// Collects the names from column 0 of the unit rows a user could find in the tree, in tree order.
// Rows without a parent are the unit groups and don't count. Collapsed groups still contribute
// their units, since only the hidden state is looked at.
QStringList ShownUnitRows(const TBorlexCxTreeList& tree)
{
    QStringList rows;
    // The iterator wants a non-const widget although the tree is only read here, which is why the
    // const is cast away.
    for (QTreeWidgetItemIterator it(const_cast<TBorlexCxTreeList*>(&tree)); *it; ++it) {
        // isHidden() tells only about the item itself. A unit under a hidden group is out of sight
        // without being marked, so its parent is asked as well.
        if ((*it)->parent() && !(*it)->isHidden() && !(*it)->parent()->isHidden())
            rows.append((*it)->text(0));
    }
    return rows;
}

} // namespace MeasurementSettingsFramesTestDetail

using namespace MeasurementSettingsFramesTestDetail;

// ---- Translations --------------------------------------------------------------------------------

// One row per language; a measuring-point type hides its own resource language.
TEST(TranslationsFrame, ListsElevenLanguagesAndTenWhenTheOwnerHidesOne)
{
    ASSERT_TRUE(GridFactoryInstalled);
    auto strings = Strings(u"Bohrung"_s, u"Borehole"_s);
    TPropertyFrameOn<TWFRM_LocalizeStrings> f(strings.get());
    ASSERT_NE(f.Frame->EditGrid(), nullptr);
    // Two languages have a text, yet all eleven get a row: the rows come from the list of
    // languages and not from the stored entries.
    EXPECT_EQ(f.Frame->EditGrid()->model()->rowCount(), 11);
    EXPECT_EQ(f.Frame->EditGrid()->CellText(RowOfLanguage(*f.Frame->EditGrid(), gstr_english),
                                            TWFRM_LocalizeStrings::FieldText),
              u"Borehole"_s);
    // German stands in row 0. The expected name is fetched through the resource id of the
    // language, so the check doesn't depend on the language the program shows.
    EXPECT_EQ(f.Frame->EditGrid()->CellText(0, TWFRM_LocalizeStrings::FieldLang),
              LocalizedString(TWClass_StringResources::GetLanguageNameResourceID(gstr_german)));
    // The id column is hidden from the user but stays in the table, as RowOfLanguage reads it to
    // find its rows.
    EXPECT_TRUE(f.Frame->EditGrid()->isColumnHidden(TWFRM_LocalizeStrings::FieldLangId));

    // The description owns the type and its translations, so it has to outlive the second frame,
    // which only gets a pointer into it.
    auto description = SampleDescription();
    TWClass_MeasurementInvType* invType = description->InvTypes()->InvType(0);
    ASSERT_NE(invType, nullptr);
    // Makes sure the sample type does hide a language; otherwise the ten rows expected below would
    // have no ground.
    ASSERT_GT(invType->HiddenResourceLanguage(), 0);
    TPropertyFrameOn<TWFRM_LocalizeStrings> g(invType->DisplayName_LocalizeStrings());
    ASSERT_NE(g.Frame->EditGrid(), nullptr);
    // The count shows that one of the eleven rows is gone, and the failed lookup below shows that
    // it is the right one.
    EXPECT_EQ(g.Frame->EditGrid()->model()->rowCount(), 10);
    EXPECT_EQ(RowOfLanguage(*g.Frame->EditGrid(),
                            static_cast<TResourceLanguage>(invType->HiddenResourceLanguage())),
              -1);
}

// The language column takes no input, and neither the arrow key below the last row nor Insert adds
// a row.
TEST(TranslationsFrame, TheLanguageColumnIsReadOnlyAndNoRowIsAddedOrDeleted)
{
    auto strings = Strings(u"Bohrung"_s, u"Borehole"_s);
    // The serialised bytes are compared instead of single texts, so a change anywhere in the
    // translation set would be noticed.
    const QByteArray before = strings->SaveToBytes();
    TPropertyFrameOn<TWFRM_LocalizeStrings> f(strings.get());
    TBorlexDataGrid* grid = f.Frame->EditGrid();
    ASSERT_NE(grid, nullptr);
    // Two ways into the cell are tried: EditCell as a call from code, and the model's item flags,
    // which decide whether the view opens an editor.
    EXPECT_FALSE(grid->EditCell(0, TWFRM_LocalizeStrings::FieldLang, u"Klingonisch"_s));
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, TWFRM_LocalizeStrings::FieldLang)) &
                 Qt::ItemIsEditable);
    // These switches of the table description state the rule; the keys pressed below show that the
    // grid acts on it.
    EXPECT_FALSE(f.Frame->EditTable()->TableStructure()->Description()->AllowInsertRecord());
    EXPECT_FALSE(f.Frame->EditTable()->TableStructure()->Description()->AllowDeleteRecord());

    ClickTextCell(*grid, gstr_swedish);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Insert);
    PressKey(Qt::Key_Delete, Qt::ControlModifier);
    // Count and bytes complement each other. An added empty row would show in the count even if
    // nothing was stored for it, and a text lost to the delete key would show in the bytes.
    EXPECT_EQ(grid->model()->rowCount(), 11);
    EXPECT_EQ(strings->SaveToBytes(), before);
}

// What is typed into a text cell and left by Tab is stored at once; a text typed away removes the
// language's entry.
TEST(TranslationsFrame, ATypedTextIsStoredAndAClearedTextRemovesItsEntry)
{
    auto strings = Strings(u"Bohrung"_s, u"Borehole"_s);
    TPropertyFrameOn<TWFRM_LocalizeStrings> f(strings.get());
    TBorlexDataGrid* grid = f.Frame->EditGrid();
    ASSERT_NE(grid, nullptr);
    // The key helpers send to the focused widget, so the grid gets the focus before the first cell
    // is used.
    grid->setFocus();

    ClickTextCell(*grid, gstr_france);
    TypeKeys(u"Forage"_s);
    // Leaving the cell is what stores the text. It is read from the bound object right afterwards,
    // without any OK or save step.
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(strings->GetString(gstr_france), u"Forage"_s);

    ClickTextCell(*grid, gstr_english);
    TypeKeys(u"x"_s);
    // The first key replaces the old content, so after "x" and Backspace the editor is empty. Had
    // "x" been appended to "Borehole", Backspace would have brought back the old word and the
    // entry would have stayed.
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Tab);
    // The entry itself must be gone, not just hold an empty text; GetString alone could not tell
    // the two apart. The German entry shows that only the edited language is touched.
    EXPECT_EQ(strings->LanguageItem(gstr_english), nullptr);
    EXPECT_EQ(strings->GetString(gstr_german), u"Bohrung"_s);
}

// The long help of a mask item is a memo text: its text column keeps several lines.
TEST(TranslationsFrame, MemoTextsKeepTheirLines)
{
    auto item = TW_Borlex::CreateRoot<TWClass_MaskItem_Edit>();
    TWClass_LocalizeStrings* help = item->LongHelpLocalizeStrings();
    ASSERT_NE(help, nullptr);
    // The memo flag comes with the translation set of the long help; the field type checked below
    // depends on it.
    ASSERT_TRUE(help->MemoContent());
    TPropertyFrameOn<TWFRM_LocalizeStrings> f(help);
    ASSERT_NE(f.Frame->EditGrid(), nullptr);
    const TWClass_FieldDef* text =
        f.Frame->EditTable()->TableStructure()->FieldDefs()->FieldDef(TWFRM_LocalizeStrings::FieldText);
    // The frame chooses the type of its text column by the bound object, and "M" is the type that
    // takes several lines.
    EXPECT_EQ(text->Field_Type(), u"M"_s);
    const int row = RowOfLanguage(*f.Frame->EditGrid(), gstr_english);
    // The text goes in as a whole through EditCell, so the line break arrives as a character of
    // the text and not as an Enter key that an editor might take as the end of the input.
    EXPECT_TRUE(
        f.Frame->EditGrid()->EditCell(row, TWFRM_LocalizeStrings::FieldText, u"First line\nSecond line"_s));
    EXPECT_EQ(help->GetString(gstr_english), u"First line\nSecond line"_s);
}

// Cancel, Escape and closing the window bring back both changed texts; OK keeps them.
TEST(TranslationsDialog, CancelEscapeAndClosingRestoreTheTextsAndOKKeepsThem)
{
    // The four ways out of the dialog. The trace in the loop prints them as 0 to 3 in this order.
    enum TLeave
    {
        ByCancel,
        ByEscape,
        ByClosing,
        ByOK,
    };
    for (TLeave leave : {ByCancel, ByEscape, ByClosing, ByOK}) {
        SCOPED_TRACE(int(leave));
        // Each way starts with a fresh set of strings, so a text stored or restored by one way
        // can't decide the outcome of the next.
        auto strings = Strings(u"Bohrung"_s, u"Borehole"_s);
        bool seen = false;
        QString caption;
        // The steps have to be registered before Execute, because Execute returns only after the
        // dialog is closed. They run while it is open, and seen tells that it opened at all.
        OnModal<TDlgEditLocalizeStrings>(
            [&](TDlgEditLocalizeStrings& dialog) {
                caption = dialog.windowTitle();
                TBorlexDataGrid* grid = dialog.LocalizeFrame()->EditGrid();
                ASSERT_NE(grid, nullptr);
                // The German text is stored by its Tab before the English one is typed, so in
                // every pass at least one changed text has already reached the strings when the
                // dialog is left.
                ClickTextCell(*grid, gstr_german);
                TypeKeys(u"Brunnen"_s);
                PressKey(Qt::Key_Tab);
                ClickTextCell(*grid, gstr_english);
                TypeKeys(u"Well"_s);
                if (leave == ByCancel) {
                    // In the three ways that discard, Tab stores the second text first. The dialog
                    // must therefore undo two texts already written, not merely drop an open
                    // editor.
                    PressKey(Qt::Key_Tab);
                    QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
                } else if (leave == ByEscape) {
                    PressKey(Qt::Key_Tab);
                    // Escape goes to the dialog itself and not to the focused widget, so a grid or
                    // cell editor cannot take the key first.
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                } else if (leave == ByClosing) {
                    PressKey(Qt::Key_Tab);
                    dialog.close();
                } else {
                    // The text still being typed goes in with OK.
                    QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
                }
            },
            &seen);
        // Execute works on the given strings directly and answers true only for OK; the caller
        // reads the outcome from the same object.
        const bool confirmed =
            TDlgEditLocalizeStrings::Execute(strings.get(), LocalizedString(1880), QPoint(-1, -1));
        EXPECT_TRUE(seen);
        EXPECT_EQ(caption, LocalizedString(1880));
        EXPECT_EQ(confirmed, leave == ByOK);
        if (leave == ByOK) {
            EXPECT_EQ(strings->GetString(gstr_german), u"Brunnen"_s);
            EXPECT_EQ(strings->GetString(gstr_english), u"Well"_s);
        } else {
            // Both texts had been overwritten in the object while the dialog was open, so finding
            // the old ones again shows that leaving brought them back.
            EXPECT_EQ(strings->GetString(gstr_german), u"Bohrung"_s);
            EXPECT_EQ(strings->GetString(gstr_english), u"Borehole"_s);
        }
    }
}

// ---- Unit dialog ----------------------------------------------------------------------------------

// Typing filters the units by name or symbol; OK returns the symbol of the chosen unit, Cancel none.
TEST(UnitDialog, TheSearchFiltersTheUnitsAndOKReturnsTheSymbol)
{
    TUnitSystemScope units;
    ASSERT_NE(UnitConversionSystem(), nullptr);
    {
        // The dialog is shown without a modal loop here, so the test can type and look at the tree
        // by turns. The block ends it before the modal runs below.
        TDlgSelectUnit dialog(UnitConversionSystem());
        dialog.show();
        // The unfiltered tree must hold many units, otherwise the single hits below would say
        // nothing about the search.
        EXPECT_GT(ShownUnitRows(*dialog.Tree()).size(), 40);
        // "yar" is found in the name Yard although it is typed in lower case.
        QTest::keyClicks(dialog.SearchEdit(), u"yar"_s);
        EXPECT_EQ(ShownUnitRows(*dialog.Tree()), QStringList{u"Yard"_s});
        // keyClicks appends to what is there, so the old search text has to be cleared first.
        dialog.SearchEdit()->clear();
        // "DEGC" is no part of the name "Degree Celsius"; it is found through the symbol degC,
        // again without regard to case.
        QTest::keyClicks(dialog.SearchEdit(), u"DEGC"_s);
        EXPECT_EQ(ShownUnitRows(*dialog.Tree()), QStringList{u"Degree Celsius"_s});
        // Narrowing the tree to one row doesn't choose that row. A unit counts only once its row
        // is selected.
        EXPECT_TRUE(dialog.SelectedSymbol().isEmpty()) << "no unit row is selected yet";
    }
    for (const bool confirm : {true, false}) {
        bool seen = false;
        OnModal<TDlgSelectUnit>(
            [&](TDlgSelectUnit& dialog) {
                QTest::keyClicks(dialog.SearchEdit(), u"cels"_s);
                // Units are children of their groups, so the lookup has to go down the tree.
                // Exactly one hit is needed, as the row is clicked next.
                const QList<QTreeWidgetItem*> found =
                    dialog.Tree()->findItems(u"Degree Celsius"_s, Qt::MatchExactly | Qt::MatchRecursive, 0);
                ASSERT_EQ(found.size(), 1);
                const QRect cell = dialog.Tree()->visualItemRect(found.front());
                QTest::mouseClick(dialog.Tree()->viewport(), Qt::LeftButton, {}, cell.center());
                // Both passes select the same unit and differ only in the button, so the empty
                // result after Cancel comes from the button and not from a missing choice.
                QTest::mouseClick(confirm ? dialog.ButtonOK() : dialog.ButtonCancel(), Qt::LeftButton);
            },
            &seen);
        const QString symbol = TDlgSelectUnit::Execute();
        EXPECT_TRUE(seen);
        EXPECT_EQ(symbol, confirm ? u"degC"_s : QString());
    }
}

// ---- Data type ------------------------------------------------------------------------------------

namespace MeasurementSettingsFramesTestDetail {

struct TDataTypeFixture
{
    // Members are initialised in the order they are declared. The two pointers below are looked up
    // in the description and belong to it, so it has to stay the first member, and the pointers
    // are valid as long as the fixture lives.
    std::unique_ptr<TWClass_MeasurementDescription> Description = SampleDescription();
    // A lookup that finds nothing leaves a null pointer; some tests assert the pointer before they
    // use it. Every test builds its own fixture, so a rename or a deleted parameter doesn't reach
    // another test.
    TWClass_MeasurementDataType* GWS = Description->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    TWClass_MeasurementInvType* BOH = Description->InvTypes()->FindInvType(u"BOH"_s);
};

// Matches the whole text of column 0 among the top-level rows and gives nullptr if there is none.
// Look the row up again after a change that may refill the list instead of keeping the pointer.
QTreeWidgetItem* InvTypeRow(const TBorlexCxTreeList& list, const QString& descriptor)
{
    const QList<QTreeWidgetItem*> found = list.findItems(descriptor, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.front();
}

// Toggles the box as a user would, so a second call on the same row takes the first one back. The
// node must be a row of the given list.
void ClickCheckBox(TBorlexCxTreeList& list, QTreeWidgetItem* node)
{
    // The space key toggles the check box of the current row.
    list.setFocus();
    // The key acts on the current row, so the row is made current before the key is sent.
    list.setCurrentItem(node);
    QTest::keyClick(list.viewport(), Qt::Key_Space);
    Settle();
}

} // namespace MeasurementSettingsFramesTestDetail

// A stored sort field that matches no entry selects the default entry; choosing the default entry
// stores an empty sort field, choosing a field its entry.
TEST(DataTypeFrame, AnUnknownSortFieldSelectsTheDefaultEntry)
{
    TDataTypeFixture fix;
    ASSERT_NE(fix.GWS, nullptr);
    // The value is set before the frame is bound, so it meets the frame's setup as a stored value
    // and not as a choice in the list.
    fix.GWS->SetSortField(u"XYZ"_s);
    TPropertyFrameOn<TWFRM_MeasurementDataType> f(fix.GWS);
    TBorlexComboBox* sort = f.Frame->CmbSortField();
    EXPECT_EQ(sort->currentIndex(), 0);
    // The default entry joins date and time and has no field name of its own to store, which is
    // why it stands for the empty sort field below.
    EXPECT_EQ(sort->currentText(), u"Sample date [SMPDATE] + Sample time [SMPTIME]"_s);
    int depth = -1;
    // The search starts behind the default entry and goes by the field name in brackets at the
    // end, so the long name of the parameter may be anything.
    for (int i = 1; i < sort->count() && depth < 0; ++i) {
        if (sort->itemText(i).endsWith(u"[GWDEPTH]"_s))
            depth = i;
    }
    ASSERT_GT(depth, 0) << sort->itemText(1).toStdString();
    const QString depthEntry = sort->itemText(depth);
    sort->setFocus();
    // Each Down key moves on by one entry and works like a user's choice. The loop ends because
    // the entry found above lies within the list.
    while (sort->currentIndex() < depth)
        QTest::keyClick(sort, Qt::Key_Down);
    // What is stored is the complete text of the entry, long name and bracketed field name
    // together.
    EXPECT_EQ(fix.GWS->SortField(), depthEntry);
    QTest::keyClick(sort, Qt::Key_Home);
    EXPECT_EQ(sort->currentIndex(), 0);
    // Going back to entry 0 stores an empty string, not the text "Sample date [SMPDATE] + ..."
    // that the list shows.
    EXPECT_EQ(fix.GWS->SortField(), QString());
}

// The shortcut lists write the modifier pair and the letter, and show them again.
TEST(DataTypeFrame, ShortcutsRoundTrip)
{
    for (const QString& modifiers : {u"ALT+SHIFT"_s, u"CTRL+SHIFT"_s}) {
        SCOPED_TRACE(modifiers.toStdString());
        TDataTypeFixture fix;
        {
            // The first frame lives only in this block. It is gone before the second one is bound,
            // so what the second shows can only come from the stored shortcut.
            TPropertyFrameOn<TWFRM_MeasurementDataType> f(fix.GWS);
            f.Frame->CmbCtrl()->setFocus();
            // Down only moves forward, so the wanted pair has to stand below the entry shown at
            // first.
            while (f.Frame->CmbCtrl()->currentText() != modifiers)
                QTest::keyClick(f.Frame->CmbCtrl(), Qt::Key_Down);
            f.Frame->CmbChar()->setFocus();
            // Typing a letter in the focused list selects the entry that begins with it, and the
            // choice is written at once.
            QTest::keyClicks(f.Frame->CmbChar(), u"G"_s);
        }
        const TWClass_ShortCut* shortCut = fix.GWS->ShortCut();
        // Both pairs contain SHIFT. They differ in the second key: "CTRL+SHIFT" sets Ctrl and
        // leaves Alt off, "ALT+SHIFT" the reverse.
        EXPECT_TRUE(shortCut->Shift());
        EXPECT_EQ(shortCut->Ctrl(), modifiers == u"CTRL+SHIFT"_s);
        EXPECT_EQ(shortCut->Alt(), modifiers == u"ALT+SHIFT"_s);
        EXPECT_EQ(shortCut->Letter(), u"G"_s);
        TPropertyFrameOn<TWFRM_MeasurementDataType> again(fix.GWS);
        EXPECT_EQ(again.Frame->CmbCtrl()->currentText(), modifiers);
        EXPECT_EQ(again.Frame->CmbChar()->currentText(), u"G"_s);
    }
}

// Without date the time and the time stamp cannot be chosen; without time the time stamp cannot.
TEST(DataTypeFrame, TheDateOptionDisablesTimeAndTimeStamp)
{
    TDataTypeFixture fix;
    TPropertyFrameOn<TWFRM_MeasurementDataType> f(fix.GWS);
    // Looks the node up by its option bit on each call, so no pointer is kept across a toggle. An
    // option that has no node counts as not enabled.
    const auto enabled = [&](int bit) {
        QTreeWidgetItem* node = f.Frame->OptionNode(bit);
        return node && (node->flags() & Qt::ItemIsEnabled);
    };
    EXPECT_TRUE(enabled(10));
    EXPECT_TRUE(enabled(18));
    EXPECT_FALSE(enabled(9)) << "read only is shown, not chosen";
    EXPECT_FALSE(enabled(12)) << "the system data type is shown, not chosen";
    EXPECT_EQ(f.Frame->OptionNode(12)->text(0), u"System data type"_s);

    // Ticking bit 10 turns the time off. The time stamp of bit 18 goes with it, while bit 10 stays
    // enabled so that the choice can be taken back, as the next click does.
    ClickCheckBox(*f.Frame->OptionsList(), f.Frame->OptionNode(10));
    EXPECT_TRUE(fix.GWS->Option_WithoutTime());
    EXPECT_TRUE(enabled(10));
    EXPECT_FALSE(enabled(18));
    ClickCheckBox(*f.Frame->OptionsList(), f.Frame->OptionNode(10));
    EXPECT_FALSE(fix.GWS->Option_WithoutTime());
    EXPECT_TRUE(enabled(18));
    // Bit 5 turns date and time off together, so this time bit 10 is disabled as well as bit 18.
    ClickCheckBox(*f.Frame->OptionsList(), f.Frame->OptionNode(5));
    EXPECT_TRUE(fix.GWS->Option_WithoutDateTime());
    EXPECT_FALSE(enabled(10));
    EXPECT_FALSE(enabled(18));
    EXPECT_EQ(f.Frame->OptionNode(5)->checkState(0), Qt::Checked);
}

// A typed rename applied when the edit is left keeps the measuring-point types' assignments.
TEST(DataTypeFrame, ARenameKeepsTheMeasuringPointTypes)
{
    TDataTypeFixture fix;
    TPropertyFrameOn<TWFRM_MeasurementDataType> f(fix.GWS);
    // Leaving a field needs the window to be the active one.
    f.Owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Owner));
    // The list shows which measuring-point types have the data type assigned, with a tick for each
    // that has.
    QTreeWidgetItem* boh = InvTypeRow(*f.Frame->InvTypesList(), u"BOH"_s);
    ASSERT_NE(boh, nullptr);
    EXPECT_EQ(boh->checkState(0), Qt::Checked);
    // Column 2 gives the kind of the type. Text 6546 is also what the frame of the BOH type shows
    // as its kind, and PRB has another one.
    EXPECT_EQ(boh->text(2), LocalizedString(6546));
    EXPECT_EQ(InvTypeRow(*f.Frame->InvTypesList(), u"PRB"_s)->text(2), LocalizedString(7760));

    TBorlexCxMaskEdit* descriptor = f.Frame->TbxDescriptor();
    descriptor->setFocus();
    // "GWS" becomes "GW" with Backspace and "GWT" with the typed letter, which is typed in lower
    // case and stored in upper case.
    QTest::keyClick(descriptor, Qt::Key_End);
    QTest::keyClick(descriptor, Qt::Key_Backspace);
    QTest::keyClicks(descriptor, u"t"_s);
    // The types refer to a data type by its descriptor as text. A rename has to be carried into
    // their lists, and this waits until the field is left, so the intermediate "GW" never becomes
    // a name.
    EXPECT_EQ(fix.GWS->Descriptor(), u"GWS"_s) << "nothing changes while typing";
    EXPECT_TRUE(fix.BOH->DataTypes()->HasString(u"GWS"_s, false));
    QTest::keyClick(descriptor, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(fix.GWS->Descriptor(), u"GWT"_s);
    // The new name must be in the list and the old one out of it; a rename that only added the new
    // one would leave a reference to a data type that no longer exists.
    EXPECT_TRUE(fix.BOH->DataTypes()->HasString(u"GWT"_s, false));
    EXPECT_FALSE(fix.BOH->DataTypes()->HasString(u"GWS"_s, false));
    // The row is fetched again, because the pointer from before the rename may belong to a row
    // that has been replaced.
    boh = InvTypeRow(*f.Frame->InvTypesList(), u"BOH"_s);
    ASSERT_NE(boh, nullptr);
    EXPECT_EQ(boh->checkState(0), Qt::Checked);

    // Unticking the row removes the assignment.
    ClickCheckBox(*f.Frame->InvTypesList(), boh);
    // The tick is written into the type's own list of data types and not into the data type bound
    // to the frame.
    EXPECT_FALSE(fix.BOH->DataTypes()->HasString(u"GWT"_s, false));
}

// A sub data type shows neither the measuring-point types nor the shortcut.
TEST(DataTypeFrame, ASubDataTypeShowsNeitherList)
{
    TDataTypeFixture fix;
    // A sub data type isn't found among the root data types, so another lookup is used for it.
    TWClass_MeasurementDataType* chs = fix.Description->DATATYPE_COMPLEX_FindDataType(u"CHS"_s);
    ASSERT_NE(chs, nullptr);
    // The frame's behaviour depends on this property, so it is made certain before anything is
    // concluded from hidden controls.
    ASSERT_TRUE(chs->INFO_IsSubDatType());
    TPropertyFrameOn<TWFRM_MeasurementDataType> f(chs);
    // isVisibleTo() asks whether the control would show if the frame did, so the answer doesn't
    // depend on whether the window is on the screen.
    EXPECT_FALSE(f.Frame->PanInvTypes()->isVisibleTo(f.Frame));
    EXPECT_FALSE(f.Frame->CmbCtrl()->isVisibleTo(f.Frame));
    EXPECT_FALSE(f.Frame->CmbChar()->isVisibleTo(f.Frame));
    // The counter-check with a root data type shows that the panel isn't simply hidden for every
    // type.
    TPropertyFrameOn<TWFRM_MeasurementDataType> g(fix.GWS);
    EXPECT_TRUE(g.Frame->PanInvTypes()->isVisibleTo(g.Frame));
}

// The maximum number of records loaded first is kept within 10 and 32767; the density and the
// count are enabled only with the time range controller.
TEST(DataTypeLoadOptionsFrame, TheRecordCountIsClampedAndFollowsTheController)
{
    struct TCase
    {
        QString Typed;
        // The count is stored in 16 bits with a sign, whose largest value is the upper limit
        // 32767.
        int16_t Stored;
    };
    // One case on each side of the range and one inside: 5 is raised to 10, 40000 is cut to 32767,
    // and 2500 is stored as typed.
    for (const TCase& c : {TCase{u"5"_s, 10}, TCase{u"40000"_s, 32767}, TCase{u"2500"_s, 2500}}) {
        SCOPED_TRACE(c.Typed.toStdString());
        auto options = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypeLoadOptions>();
        // The controller is switched off before the frame is bound, so the two controls must be
        // disabled by the setup alone.
        options->SetUseTimeLineRuler(false);
        TPropertyFrameOn<TWFRM_MeasurementDataTypeLoadOptions> f(options.get());
        EXPECT_FALSE(f.Frame->EDInitRecCount()->isEnabled());
        EXPECT_FALSE(f.Frame->CBBuildMesFrequency()->isEnabled());
        f.Frame->CBUseTimeLineRuler()->setFocus();
        // Ticking the box writes the option and enables the count in the same step; only then can
        // a number be typed.
        QTest::keyClick(f.Frame->CBUseTimeLineRuler(), Qt::Key_Space);
        EXPECT_TRUE(options->UseTimeLineRuler());
        ASSERT_TRUE(f.Frame->EDInitRecCount()->isEnabled());
        // The keys go to the line edit inside the spin box. Its content is selected first so that
        // the typed number replaces it.
        QLineEdit* editor = f.Frame->EDInitRecCount()->Editor();
        f.Frame->EDInitRecCount()->setFocus();
        editor->selectAll();
        QTest::keyClicks(editor, c.Typed);
        // The value is checked without leaving the field, so it is stored with the keys. On the
        // way to 2500 the single digit 2 lies below the minimum, and the final value shows that
        // the digits typed so far aren't replaced by the limit.
        EXPECT_EQ(options->InitiallyRecordCount(), c.Stored);
    }
}

// ---- String-resource entries and named collections -------------------------------------------------

// Trailing blanks typed into a text go, leading blanks stay.
TEST(StringResourceEntryFrame, TypedTextsLoseOnlyTheirTrailingBlanks)
{
    auto entry = TW_Borlex::CreateRoot<TWClass_StringResourceEntry>();
    entry->SetResourceString(gstr_german, u"Bohrung"_s);
    TPropertyFrameOn<TWFRM_StringResourceEntry> f(entry.get());
    EXPECT_EQ(f.Frame->EDDEU()->text(), u"Bohrung"_s);
    f.Frame->EDENG()->setFocus();
    // Of "  Name  " only the two blanks at the end go. The two in front stay, so a text may be
    // indented on purpose.
    QTest::keyClicks(f.Frame->EDENG(), u"  Name  "_s);
    QTest::keyClick(f.Frame->EDENG(), Qt::Key_Tab);
    EXPECT_EQ(entry->GetResourceString(gstr_english), u"  Name"_s);
    // Each edit writes its own language; the German text set before must come through unchanged.
    EXPECT_EQ(entry->GetResourceString(gstr_german), u"Bohrung"_s);
}

// The name of a group of sub data types above its data types; trailing blanks go.
TEST(NamedCollectionFrame, TheGroupNameIsStoredWithoutTrailingBlanks)
{
    TDataTypeFixture fix;
    TWClass_MeasurementDataType* che = fix.Description->DATATYPE_ROOT_FindDataType(u"CHE"_s);
    ASSERT_NE(che, nullptr);
    // The first group of the CHE type stands for any named collection: it has a name of its own
    // and a list of items.
    TWClass_MeasurementDataTypeGroup* group = che->MeasurementDataTypeGroups()->Group(0);
    ASSERT_NE(group, nullptr);
    TPropertyFrameOn<TWFRM_NamedCollection> f(group);
    EXPECT_TRUE(f.Frame->PanTop()->isVisibleTo(f.Frame));
    EXPECT_EQ(f.Frame->EDName()->text(), u"Details"_s);
    ASSERT_NE(f.Frame->CollectionFrame(), nullptr);
    // The inner frame must be bound to the very list of the group, so that editing there changes
    // the group and not a copy.
    EXPECT_EQ(f.Frame->CollectionFrame()->GetPropertyClassObject(),
              group->NamedCollectionItems()->AsBorlex());
    f.Frame->EDName()->setFocus();
    QTest::keyClick(f.Frame->EDName(), Qt::Key_End);
    // Typed behind "Details", the keys give "Details 2  " in the edit and "Details 2" in the
    // group. The blank within the name stays, and the value is stored without leaving the field.
    QTest::keyClicks(f.Frame->EDName(), u" 2  "_s);
    EXPECT_EQ(group->Name(), u"Details 2"_s);
}

// In a database's description the data types of a group hide the name input: only the collection
// frame shows.
TEST(NamedCollectionFrame, ACollectionThatHidesTheNameInputShowsOnlyItsFrame)
{
    TDataTypeFixture fix;
    // The object only has to exist: setting ParentDatabase to something other than null is what
    // puts the description into a database here.
    auto database = TW_Borlex::CreateRoot<TWClass_StringList>();
    fix.Description->ParentDatabase = database.get();
    TWClass_MeasurementDataTypeGroup* group =
        fix.Description->DATATYPE_ROOT_FindDataType(u"CHE"_s)->MeasurementDataTypeGroups()->Group(0);
    {
        // The frame is confined to this block, so it is gone before the pointer it depends on is
        // reset.
        TPropertyFrameOn<TWFRM_NamedCollection> f(group);
        EXPECT_FALSE(f.Frame->PanTop()->isVisibleTo(f.Frame));
        EXPECT_TRUE(f.Frame->CollectionFrame()->isVisibleTo(f.Frame));
    }
    // Locals are destroyed in reverse order, so the database object goes before the fixture.
    // Without this reset the description would hold a pointer to a freed object while it is being
    // destroyed.
    fix.Description->ParentDatabase = nullptr;
}

// ---- Measuring-point types ------------------------------------------------------------------------

// A short name another type of the list has makes the frame invalid with 5532; a validated rename
// is kept; a stored kind outside 1 to 3 shows "unknown".
TEST(InvTypeFrame, ADuplicateShortNameIsRefusedAndKindsOutsideTheListAreUnknown)
{
    TDataTypeFixture fix;
    // Message boxes are recorded in Requests instead of waiting for someone to close them, so a
    // refusal can be counted and read.
    TMessageDialogRecorder dialogs;
    TPropertyFrameOn<TWFRM_MeasurementInvType> f(fix.BOH);
    EXPECT_EQ(f.Frame->DdlType()->currentText(), LocalizedString(6546));
    EXPECT_EQ(f.Frame->TbxName()->text(), u"BOH points"_s);
    TBorlexCxMaskEdit* descriptor = f.Frame->TbxDescriptor();
    descriptor->setFocus();
    descriptor->selectAll();
    QTest::keyClicks(descriptor, u"prb"_s);
    EXPECT_EQ(descriptor->text(), u"PRB"_s) << "typed in upper case";
    // The duplicate is written into the object all the same. Refusing it is the task of
    // FrameIsValid, which is asked when the page is to be left.
    EXPECT_EQ(fix.BOH->Descriptor(), u"PRB"_s);
    EXPECT_FALSE(f.Frame->FrameIsValid(true));
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    // The recorded text may contain line breaks that the message box has put in, so both sides are
    // reduced to single blanks before they are compared.
    EXPECT_EQ(dialogs.Requests[0].Text.simplified(),
              LocalizedStringFmt(5532, {TWVariant(u"PRB"_s)}).simplified());
    descriptor->selectAll();
    // The name is typed over the refused one in the same frame, which must become valid again
    // without being bound anew.
    QTest::keyClicks(descriptor, u"BHX"_s);
    EXPECT_TRUE(f.Frame->FrameIsValid(true));
    EXPECT_EQ(fix.BOH->Descriptor(), u"BHX"_s);

    // 0 and 4 are the values next to the allowed range on either side. The options are set
    // directly, as the list of the frame offers no such kind.
    for (const uint32_t kind : {0u, 4u}) {
        fix.BOH->SetOptions(kind);
        TPropertyFrameOn<TWFRM_MeasurementInvType> g(fix.BOH);
        EXPECT_EQ(g.Frame->DdlType()->currentText(), LocalizedString(2893));
    }
}

// Every frame of the measurement settings opens on a fresh object of its class and, left alone,
// writes nothing into it.
TEST(MeasurementSettingsFrames, EveryRegisteredFrameOpensAndWritesNothing)
{
    // The registry is filled only by the measurement settings, so the walk below covers their
    // frames and no others.
    TBorlexFrameClasses registry;
    RegisterMeasurementsFrameClasses(registry);
    // Guards against a registration that adds nothing, with which the walk would pass without
    // opening a frame.
    ASSERT_GE(registry.Entries().size(), 8u);
    // The function gives the object each frame is bound to. Whatever owns that object goes into
    // holder, which keeps it alive after the function has returned.
    ExpectEveryFrameOpensAndWritesNothing(
        registry, [](const TW_MetaClass& cls, std::unique_ptr<TW_Borlex>& holder) -> TW_Borlex* {
            // A method is checked within its list, and a named one passes.
            if (&cls == &TWClass_MesValueMethod::StaticClass()) {
                auto methods = TW_Borlex::CreateRoot<TWClass_MesValueMethods>();
                auto* method = methods->AddClassToCollection<TWClass_MesValueMethod>();
                // The name is given before the frame opens, because the frame must find a valid
                // method and still write nothing into it.
                method->SetName(u"Titration"_s);
                holder = std::move(methods);
                return method;
            }
            // A parameter is checked within its data type.
            if (&cls == &TWClass_FieldDef::StaticClass()) {
                auto description = SampleDescription();
                TWClass_FieldDef* depth =
                    description->DATATYPE_ROOT_FindDataType(u"GWS"_s)->MESPARAM_DATTYPE_FindFieldDef(
                        u"GWDEPTH"_s);
                // Moving the pointer hands over the description without moving the object itself,
                // so the parameter found in it stays valid.
                holder = std::move(description);
                return depth;
            }
            // A class without such needs is created on its own and is its own holder.
            holder = TW_Borlex::CreateRoot(cls);
            return holder.get();
        });
}

// ---- Methods --------------------------------------------------------------------------------------

// An emptied or non-numeric method number is refused with 6067 when the field is left and the
// stored number stays; a whole number is taken.
TEST(MethodFrame, ANumberThatIsNoWholeNumberIsRefusedAndTheStoredOneStays)
{
    auto methods = TW_Borlex::CreateRoot<TWClass_MesValueMethods>();
    auto* method = methods->AddClassToCollection<TWClass_MesValueMethod>();
    // The stored number that the refused inputs must leave alone.
    method->SetIdent(3);
    method->SetName(u"Conductivity"_s);
    TPropertyFrameOn<TWFRM_MesvalMethod> f(method);
    // The check runs when the field loses the focus, and for that the window has to be the active
    // one.
    f.Owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Owner));
    QLineEdit* number = f.Frame->MethodNumber()->Editor();
    EXPECT_EQ(number->text(), u"3"_s);
    // Two inputs that are no number: nothing at all, and a minus sign without digits.
    for (const QString& typed : {QString(), u"-"_s}) {
        SCOPED_TRACE(typed.toStdString());
        // A new recorder for each pass, so the expected count is one message each time.
        TMessageDialogRecorder dialogs;
        f.Frame->MethodNumber()->setFocus();
        number->selectAll();
        // Typing an empty string presses no key, so the selected number has to be deleted by a key
        // of its own. For "-" this only means that the sign is typed into an empty field.
        QTest::keyClick(number, Qt::Key_Backspace);
        QTest::keyClicks(number, typed);
        QTest::keyClick(f.Frame->MethodNumber(), Qt::Key_Tab);
        Settle();
        EXPECT_EQ(method->Ident(), 3);
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(dialogs.Requests[0].Text, LocalizedString(6067));
    }
    f.Frame->MethodNumber()->setFocus();
    // Whatever the refused input left in the field is selected and typed over, so the number
    // doesn't mix with it.
    number->selectAll();
    QTest::keyClicks(number, u"12"_s);
    QTest::keyClick(f.Frame->MethodNumber(), Qt::Key_Tab);
    EXPECT_EQ(method->Ident(), 12);
    f.Frame->MethodDIN()->setFocus();
    // The standard is stored while it is typed, with no check on leaving, unlike the number.
    QTest::keyClicks(f.Frame->MethodDIN(), u"EN 27888"_s);
    EXPECT_EQ(method->DIN(), u"EN 27888"_s);
}

// ---- Programmes -----------------------------------------------------------------------------------

namespace MeasurementSettingsFramesTestDetail {

// Adds a programme straight to the model, before a frame is bound. The collection of the data type
// owns it; the pointer returned is only borrowed. The fields keep the order in which they are
// given, which the move buttons are tested against.
TWClass_MesProgram* AddProgramme(TWClass_MeasurementDataType& type, const QString& name,
                                 const QStringList& fields, bool standard)
{
    auto* programme = type.MesPrograms()->AddClassToCollection<TWClass_MesProgram>();
    programme->SetName(name);
    for (const QString& field : fields)
        programme->FieldList()->AddString(field);
    programme->SetStandard(standard);
    return programme;
}

// Copies the field names in list order into a plain list, so that order and content are compared
// in one step.
QStringList FieldsOf(const TWClass_MesProgram& programme)
{
    QStringList fields;
    for (qsizetype i = 0; i < programme.FieldList()->Count(); ++i)
        fields.append(programme.FieldList()->GetString(i));
    return fields;
}

} // namespace MeasurementSettingsFramesTestDetail

// Ticking "use as standard" clears the flag of the data type's other programmes; the first entry
// cannot move up nor the last down; a moved entry stays selected.
TEST(ProgrammeFrame, TheStandardIsUniqueAndEntriesMoveWithinTheList)
{
    TDataTypeFixture fix;
    // Both programmes have the same two fields in opposite order, and only the first starts as the
    // standard.
    TWClass_MesProgram* first = AddProgramme(*fix.GWS, u"Standard"_s, {u"GWDEPTH"_s, u"GWLEVEL"_s}, true);
    TWClass_MesProgram* second = AddProgramme(*fix.GWS, u"Levels"_s, {u"GWLEVEL"_s, u"GWDEPTH"_s}, false);
    // The frame is bound to the second programme; the first one must change although no frame
    // shows it.
    TPropertyFrameOn<TWFRM_MesProgram> f(second);
    EXPECT_FALSE(f.Frame->CbxStandard()->isChecked());
    f.Frame->CbxStandard()->setFocus();
    QTest::keyClick(f.Frame->CbxStandard(), Qt::Key_Space);
    EXPECT_TRUE(second->Standard());
    EXPECT_FALSE(first->Standard());

    // The work button needs no selection, while deleting does.
    EXPECT_TRUE(f.Frame->SBWork()->isEnabled());
    EXPECT_FALSE(f.Frame->SBWork()->toolTip().isEmpty());
    EXPECT_FALSE(f.Frame->SBDelete()->isEnabled()) << "nothing selected";
    // The first of two entries can go down but not up. After the move the same entry is the last,
    // and the two buttons swap their state.
    f.Frame->LVFields()->setCurrentRow(0);
    EXPECT_FALSE(f.Frame->SBUp()->isEnabled());
    EXPECT_TRUE(f.Frame->SBDown()->isEnabled());
    QTest::mouseClick(f.Frame->SBDown(), Qt::LeftButton);
    // GWLEVEL, GWDEPTH has become GWDEPTH, GWLEVEL. The selection goes along with the moved entry,
    // so a user can press the button again without choosing it anew.
    EXPECT_EQ(FieldsOf(*second), (QStringList{u"GWDEPTH"_s, u"GWLEVEL"_s}));
    EXPECT_EQ(f.Frame->LVFields()->currentItem()->text(), u"GWLEVEL"_s);
    EXPECT_FALSE(f.Frame->SBDown()->isEnabled());
    EXPECT_TRUE(f.Frame->SBUp()->isEnabled());
    // Delete takes the selected entry, which is GWLEVEL at its new place, and leaves GWDEPTH.
    QTest::mouseClick(f.Frame->SBDelete(), Qt::LeftButton);
    EXPECT_EQ(FieldsOf(*second), QStringList{u"GWDEPTH"_s});
}

namespace MeasurementSettingsFramesTestDetail {

// The list exported into the file, an import cancelled in its file dialog (then the check runs),
// and the file imported, each through the frame's button and the file dialog.
void ExportCancelledImportImport(TWFRM_ExchangeListFrame& frame, const QString& file,
                                 const std::function<void()>& afterCancel)
{
    // The export button may be disabled by a configuration that forbids system edits; the steps
    // below need it.
    ASSERT_TRUE(frame.BtnExport()->isEnabled());
    // An empty answer stands for cancelling the file dialog. The export comes first because the
    // last step reads the file it writes.
    const std::pair<TBorlexSpeedButton*, QString> steps[] = {
        {frame.BtnExport(), file}, {frame.BtnImport(), QString()}, {frame.BtnImport(), file}};
    for (const auto& [button, answer] : steps) {
        bool seen = false;
        // The answer has to be prepared before the click, because the click returns only when the
        // file dialog is closed.
        AnswerFileDialog(answer, &seen);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(seen);
        // The file must exist after the export, otherwise the import at the end would have nothing
        // to read.
        if (button == frame.BtnExport())
            ASSERT_TRUE(QFileInfo::exists(file));
        else if (answer.isEmpty())
            afterCancel();
    }
}

} // namespace MeasurementSettingsFramesTestDetail

// The programmes exported as "[FIELDLISTS]" and imported again come as second programmes of their
// names; a cancelled import changes nothing and still shows the list anew.
TEST(ProgrammesFrame, ExportThenImportAddsTheProgrammesUnderNewNames)
{
    TDataTypeFixture fix;
    AddProgramme(*fix.GWS, u"Standard"_s, {u"GWDEPTH"_s, u"GWLEVEL"_s}, true);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"programmes.txt"_s);
    TPropertyFrameOn<TWFRM_MesPrograms> f(fix.GWS->MesPrograms());
    // After the cancelled import there is still the one programme, so the second one counted below
    // comes from the real import.
    ExportCancelledImportImport(*f.Frame, file, [&] { EXPECT_EQ(fix.GWS->MesPrograms()->Count(), 1); });
    ASSERT_EQ(fix.GWS->MesPrograms()->Count(), 2);
    const TWClass_MesProgram* imported = fix.GWS->MesPrograms()->Program(1);
    // The name "Standard" is taken by the programme that was exported, so the imported one gets
    // the number 2 behind it.
    EXPECT_EQ(imported->Name(), u"Standard (2)"_s);
    // The order of the fields belongs to the programme and has to survive the way through the
    // file.
    EXPECT_EQ(FieldsOf(*imported), (QStringList{u"GWDEPTH"_s, u"GWLEVEL"_s}));
}

// ---- The dialogs behind the schema's frames -----------------------------------------------------------

namespace MeasurementSettingsFramesTestDetail {

// The program's dialogs installed as at start-up, removed again at the end. The pages those
// dialogs show are the program's too: the main window registers them at its start, before any
// dialog can open.
struct TProgramHooksScope
{
    TProgramHooksScope()
    {
        RegisterFrameClasses();
        BorlexUi_InstallHooks();
    }
    // Only the hooks are taken back; the registered frame classes are left as they are.
    ~TProgramHooksScope() { BorlexUi_RemoveHooks(); }
    // The hooks are shared by the program, so a copied scope would remove them while the first one
    // still counts on them.
    TProgramHooksScope(const TProgramHooksScope&) = delete;
    TProgramHooksScope& operator=(const TProgramHooksScope&) = delete;
};

} // namespace MeasurementSettingsFramesTestDetail

// The unit button of a number field's unit frame opens the unit dialog: the chosen unit becomes
// the field's unit, Cancel keeps it.
TEST(InstalledDialogs, TheUnitButtonOfAFieldOpensTheUnitDialog)
{
    // Both scopes are declared before the frame: the button finds its dialog through the hooks,
    // and the dialog finds its units in the conversion system.
    TProgramHooksScope hooks;
    TUnitSystemScope units;
    auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    field->SetField_Name(u"TEMP"_s);
    // Type "N" with a length of 20 and two decimals makes a field with decimal places, which the
    // assertion below confirms before the unit button is used.
    field->SetField_Type(u"N"_s);
    field->SetField_Len(20);
    field->SetField_Dec(2);
    field->SetPVString(TWClass_FieldDef::PropField_Unit, u"K"_s);
    ASSERT_TRUE(field->IsDouble());
    TPropertyFrameOn<TWFRM_FieldDef_FieldUnit> f(field.get());
    ASSERT_TRUE(f.Frame->EdUnit()->Button()->isEnabled());
    // Cancel comes first, because the confirmed pass replaces the unit K that the cancelled one is
    // checked against.
    for (const bool confirm : {false, true}) {
        bool seen = false;
        OnModal<TDlgSelectUnit>(
            [&](TDlgSelectUnit& dialog) {
                QTest::keyClicks(dialog.SearchEdit(), u"cels"_s);
                const QList<QTreeWidgetItem*> found =
                    dialog.Tree()->findItems(u"Degree Celsius"_s, Qt::MatchExactly | Qt::MatchRecursive, 0);
                ASSERT_EQ(found.size(), 1);
                QTest::mouseClick(dialog.Tree()->viewport(), Qt::LeftButton, {},
                                  dialog.Tree()->visualItemRect(found.front()).center());
                QTest::mouseClick(confirm ? dialog.ButtonOK() : dialog.ButtonCancel(), Qt::LeftButton);
            },
            &seen);
        // The call returns only when the dialog is closed, so the steps were registered before it
        // and the field can be checked right after it.
        f.Frame->EdUnit()->Button()->trigger();
        EXPECT_TRUE(seen);
        EXPECT_EQ(field->Field_Unit(), confirm ? u"degC"_s : u"K"_s);
    }
}

// The translation of an object type's version message opens the translations dialog; what is
// typed there and confirmed becomes the message.
TEST(InstalledDialogs, TheVersionMessageOpensTheTranslationsDialog)
{
    TProgramHooksScope hooks;
    auto option = TW_Borlex::CreateRoot<TWClass_ObjectTypeVersionOptionSet>();
    // The message has an English text before the frame is bound, so the confirmed text replaces
    // one and doesn't merely add one.
    option->VersionMessage()->SetString(gstr_english, u"Please update"_s);
    TPropertyFrameOn<TWFRM_ObjectTypeVersionOptionSet> f(option.get());
    bool seen = false;
    OnModal<TDlgEditLocalizeStrings>(
        [&](TDlgEditLocalizeStrings& dialog) {
            TBorlexDataGrid* grid = dialog.LocalizeFrame()->EditGrid();
            ASSERT_NE(grid, nullptr);
            ClickTextCell(*grid, gstr_english);
            TypeKeys(u"Update first"_s);
            PressKey(Qt::Key_Tab);
            QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        },
        &seen);
    // Calls the frame's handler for entering the memo directly, which opens the dialog without a
    // focus change having to take place.
    f.Frame->MemVersionMessageEnter();
    EXPECT_TRUE(seen);
    EXPECT_EQ(option->VersionMessage()->GetString(gstr_english), u"Update first"_s);
    // The memo must be refreshed after OK as well, since the dialog writes to the message and not
    // to the memo.
    EXPECT_EQ(f.Frame->MemVersionMessage()->toPlainText(), u"Update first"_s);
}

// ---- Display units --------------------------------------------------------------------------------

namespace MeasurementSettingsFramesTestDetail {

// The program's unit systems (the predefined ones), freed at the end of the test.
struct TUnitSystemsScope
{
    // The folder is a member and declared first, so it exists when the constructor loads from it
    // and is deleted only after the destructor has freed the systems. It is new and empty, so no
    // stored unit systems can be found in it.
    QTemporaryDir Folder;
    TUnitSystemsScope() { LoadUnitSystems(Folder.path() + u"/"_s); }
    ~TUnitSystemsScope() { FreeUnitSystems(); }
    TUnitSystemsScope(const TUnitSystemsScope&) = delete;
    TUnitSystemsScope& operator=(const TUnitSystemsScope&) = delete;
};

// Turns GWDEPTH of the sample into a number field with the given unit and adds one display unit
// per symbol, in the given order. It writes to the model directly and has to run before the frame
// is bound, so that the frame finds the finished state.
TWClass_FieldDef* DepthParameter(TDataTypeFixture& fix, const QString& unit, const QStringList& views)
{
    TWClass_FieldDef* field = fix.GWS->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s);
    field->SetField_Type(u"N"_s);
    field->SetField_Len(20);
    field->SetField_Dec(2);
    field->SetPVString(TWClass_FieldDef::PropField_Unit, unit);
    for (const QString& symbol : views)
        field->Field_ParameterViews()->AddClassToCollection<TWClass_ParameterView>()->SetUnitSymbol(symbol);
    return field;
}

QStringList ViewSymbols(const TWClass_FieldDef& field)
{
    // The list starts with the basic unit.
    TBorlexStringList list;
    field.Field_ParameterViews()->GetSymbolList(list);
    // An empty result therefore means that the field has no display unit left beside its basic
    // one.
    return list.ToQStringList().mid(1);
}

// A click on the cell of the row and the field: it becomes the current one.
void ClickCell(TBorlexDataGrid& grid, int row, int field)
{
    const QModelIndex index = grid.model()->index(row, field);
    // As with the language cells, scrolling comes first so that the rectangle lies inside the
    // viewport.
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    Settle();
}

} // namespace MeasurementSettingsFramesTestDetail

// Add takes the first free unit of the field's unit group; a group without a free unit is named in
// message 8657 and nothing changes. The unit lists' code search lists codes.
TEST(ParameterViewsFrame, AddTakesTheFirstFreeUnitOfTheGroup)
{
    TTestDictionaries dictionaries;
    TUnitSystemScope units;
    TUnitSystemsScope systems;
    TDataTypeFixture fix;
    TWClass_FieldDef* depth = DepthParameter(fix, u"m"_s, {});
    // The search kind is shared by all uses of the search dialog. It is reset before the frame is
    // bound, so the value 1 must come from this frame, and again afterwards, so that later tests
    // don't inherit it.
    TDlgSearchCode::ResetSharedState();
    TPropertyFrameOn<TWFRM_ParameterViews> f(depth->Field_ParameterViews());
    EXPECT_EQ(TDlgSearchCode::SharedSearchKind(), 1);
    TDlgSearchCode::ResetSharedState();
    ASSERT_NE(f.Frame->GridUnits(), nullptr);
    int notified = 0;
    // The frame reports a change of its display units through this callback; the counter must
    // stand at one after one click on Add.
    f.Frame->OnFieldFmtLabelChangeNotify = [&notified] { ++notified; };
    // The first unit of the length group after the field's own, in the group's order.
    QStringList lengths;
    // The expected unit is taken from the group itself, so the test needs no knowledge of which
    // length comes first. The field's own unit is removed, as it can't be a display unit of
    // itself.
    UnitConversionSystem()->GetUnitsGroup(u"m"_s)->GetSymbolsAsList(lengths);
    lengths.removeAll(u"m"_s);
    ASSERT_FALSE(lengths.isEmpty());
    QTest::mouseClick(f.Frame->SBAdd(), Qt::LeftButton);
    EXPECT_EQ(ViewSymbols(*depth), QStringList{lengths.front()});
    EXPECT_EQ(f.Frame->GridUnits()->CellText(0, TWFRM_ParameterViews::FieldUnitName), lengths.front());
    EXPECT_EQ(notified, 1);
    // The field belongs to a data type, so a default value makes sense and its column shows. The
    // field created on its own below has the column hidden.
    EXPECT_FALSE(f.Frame->GridUnits()->isColumnHidden(TWFRM_ParameterViews::FieldDefault));

    auto temperature = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    temperature->SetField_Name(u"TEMP"_s);
    temperature->SetField_Type(u"N"_s);
    temperature->SetField_Len(20);
    temperature->SetField_Dec(2);
    // With degC as its own unit and K and degF as display units, the field uses up the temperature
    // group, so Add finds no free unit.
    temperature->SetPVString(TWClass_FieldDef::PropField_Unit, u"degC"_s);
    for (const QString& symbol : {u"K"_s, u"degF"_s})
        temperature->Field_ParameterViews()->AddClassToCollection<TWClass_ParameterView>()->SetUnitSymbol(
            symbol);
    TMessageDialogRecorder dialogs;
    TPropertyFrameOn<TWFRM_ParameterViews> g(temperature->Field_ParameterViews());
    QTest::mouseClick(g.Frame->SBAdd(), Qt::LeftButton);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    // The start of the message and the name of the group are looked for separately, because the
    // group's name is inserted into the text.
    EXPECT_TRUE(dialogs.Requests[0].Text.simplified().startsWith(u"All convertible units"_s));
    EXPECT_TRUE(dialogs.Requests[0].Text.contains(u"Temperature"_s))
        << dialogs.Requests[0].Text.toStdString();
    // The refused Add must neither append a unit nor drop one.
    EXPECT_EQ(ViewSymbols(*temperature), (QStringList{u"K"_s, u"degF"_s}));
    EXPECT_TRUE(g.Frame->GridUnits()->isColumnHidden(TWFRM_ParameterViews::FieldDefault))
        << "no default value outside a data type";
}

// The display format must be integers dot decimals; the default value a number as the user writes
// it.
TEST(ParameterViewsFrame, FormatAndDefaultAreCheckedAsTheyAreTyped)
{
    TTestDictionaries dictionaries;
    TUnitSystemScope units;
    TDataTypeFixture fix;
    // With a single display unit, cm, the row to be edited is row 0 in all cases.
    TWClass_FieldDef* depth = DepthParameter(fix, u"m"_s, {u"cm"_s});
    TPropertyFrameOn<TWFRM_ParameterViews> f(depth->Field_ParameterViews());
    TBorlexDataGrid* grid = f.Frame->GridUnits();
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    struct TCase
    {
        int Field;
        QString Typed;
        // Zero means that the typed text is accepted without a message.
        uint16_t Refusal;
    };
    // A user who writes decimal commas.
    const TWFormatSettings before = UserFormatSettings();
    UserFormatSettings().DecimalSeparator = u',';
    // Each field gets a refused text and then an accepted one. "2" lacks the part behind the dot.
    // The format "4.2" is written with a dot although the user writes decimal commas, while the
    // default value "12,5" follows the user's comma.
    for (const TCase& c : {TCase{TWFRM_ParameterViews::FieldFormat, u"2"_s, 8660},
                           TCase{TWFRM_ParameterViews::FieldFormat, u"4.2"_s, 0},
                           TCase{TWFRM_ParameterViews::FieldDefault, u"abc"_s, 6064},
                           TCase{TWFRM_ParameterViews::FieldDefault, u"12,5"_s, 0}}) {
        SCOPED_TRACE(c.Typed.toStdString());
        // A recorder of its own for each case, so a message left from the case before can't be
        // counted.
        TMessageDialogRecorder dialogs;
        ClickCell(*grid, 0, c.Field);
        TypeKeys(c.Typed);
        PressKey(Qt::Key_Tab);
        if (c.Refusal) {
            ASSERT_EQ(dialogs.Requests.size(), 1u);
            EXPECT_EQ(dialogs.Requests[0].Text.simplified(), LocalizedString(c.Refusal).simplified());
            // Escape gives up the refused text, so that the next case begins with a cell that
            // holds no pending input.
            PressKey(Qt::Key_Escape);
        } else {
            EXPECT_TRUE(dialogs.Requests.empty());
            EXPECT_EQ(grid->CellText(0, c.Field), c.Typed);
        }
    }
    UserFormatSettings() = before;
    QTest::mouseClick(f.Frame->SBAdd(), Qt::LeftButton);
    // View 0 is the cm unit edited above. Format and default are read from the model here, while
    // the loop compared only what the grid shows.
    const TWClass_ParameterView* view = depth->Field_ParameterViews()->View(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Format(), u"4.2"_s);
    EXPECT_EQ(view->DefaultValue(), u"12,5"_s);
}

// A unit system shows the field in the display unit chosen for it, which moves it from any other;
// "Basic unit" takes it from every display unit.
TEST(ParameterViewsFrame, AUnitSystemMovesBetweenDisplayUnitsAndBackToTheBasicUnit)
{
    TTestDictionaries dictionaries;
    TUnitSystemScope units;
    TUnitSystemsScope systems;
    TDataTypeFixture fix;
    TWClass_FieldDef* depth = DepthParameter(fix, u"m"_s, {u"cm"_s, u"ft"_s});
    TPropertyFrameOn<TWFRM_ParameterViews> f(depth->Field_ParameterViews());
    TBorlexDataGrid* grid = f.Frame->GridUnitSystems();
    ASSERT_NE(grid, nullptr);
    ASSERT_GE(f.Frame->UnitSystemGUIDs().size(), 1);
    // The GUIDs stand in the order of the grid's rows, so the first one belongs to row 0.
    const QString guid = f.Frame->UnitSystemGUIDs().front();
    TWClass_ParameterViews* views = depth->Field_ParameterViews();
    // The name of a unit system is shown only; the choice is made in the symbol column beside it.
    EXPECT_FALSE(grid->EditCell(0, TWFRM_ParameterViews::FieldUnitSystemName, u"Mine"_s));
    ASSERT_TRUE(grid->EditCell(0, TWFRM_ParameterViews::FieldUnitSymbol, u"cm"_s));
    Settle();
    // The assignment is read back by the GUID of the unit system, which the display unit keeps in
    // its own list.
    EXPECT_EQ(views->GetUnitSymbolByUnitSystemGUID(guid), u"cm"_s);
    // The grid is asked for again after each stored choice, since the frame may have set up a new
    // one in the meantime.
    ASSERT_TRUE(f.Frame->GridUnitSystems()->EditCell(0, TWFRM_ParameterViews::FieldUnitSymbol, u"ft"_s));
    Settle();
    EXPECT_EQ(views->GetUnitSymbolByUnitSystemGUID(guid), u"ft"_s);
    // The cm unit must have lost the system. If it stayed in both lists, the system would have two
    // display units for one field.
    EXPECT_FALSE(views->View(0)->UnitSystems()->HasString(guid, true));
    ASSERT_TRUE(f.Frame->GridUnitSystems()->EditCell(0, TWFRM_ParameterViews::FieldUnitSymbol,
                                                     LocalizedString(8628)));
    Settle();
    // When no display unit lists the system, the lookup answers with the text of the "Basic unit"
    // entry, which is the same text that was chosen.
    EXPECT_EQ(views->GetUnitSymbolByUnitSystemGUID(guid), LocalizedString(8628));
    EXPECT_TRUE(views->IsUnitSystemAvailable(guid)) << "no display unit lists it";
}

// ---- Parameter page --------------------------------------------------------------------------------

namespace MeasurementSettingsFramesTestDetail {

// The first group of the GWS type holds the sample's depth and level parameters; new ones for the
// tests are added beside them.
TWClass_FieldDefs* ParametersOfGroup(TDataTypeFixture& fix)
{
    return fix.GWS->MeasurementParameterGroups()->Group(0)->ParamDefs();
}

// Selects the edit's text and types the keys, then leaves the edit with Tab.
void RetypeAndTab(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // Typing an empty string would press no key and leave the selected text in place, so an empty
    // input is made with the Delete key.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    // Leaving the edit is part of the input: some checks, such as the one for a unit of another
    // group, run only then.
    QTest::keyClick(edit, Qt::Key_Tab);
    Settle();
}

// Asks a throw-away field for the name of the double type, so the entry can be found in the type
// list whatever language is shown.
QString DoubleTypeName()
{
    auto probe = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    probe->SetFieldTypeType(brlxft_Double);
    return probe->FieldTypeName();
}

} // namespace MeasurementSettingsFramesTestDetail

// The short name is marked as it is typed and the page refuses what cannot be used: a name of
// another parameter of the data type (a copied parameter keeps its name), no field name, a
// reserved word.
TEST(ParameterPage, TheShortNameIsMarkedAndRefusedWhenItCannotBeUsed)
{
    TDataTypeFixture fix;
    TWClass_FieldDef* depth = fix.GWS->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s);
    ASSERT_NE(depth, nullptr);
    auto* copy = ParametersOfGroup(fix)->AddClassToCollection<TWClass_FieldDef>();
    // The copy takes over the short name GWDEPTH as well, which makes the clash. The long name is
    // changed so that only the short name is at fault.
    copy->AssignClass(depth);
    copy->SetField_Long(u"Copied depth"_s);
    TPropertyFrameOn<TWFRM_MeasurementFieldDef> f(copy);
    TBorlexEdit* shortName = f.Frame->TbxShortName();
    // The mark is there right after binding, before a key is pressed, because a copied parameter
    // arrives with a name already in use.
    EXPECT_EQ(shortName->Notify()->ImageIndex(), 93);
    // The hint names the data type in which the other parameter of this name is found.
    EXPECT_EQ(shortName->Notify()->ValidationImage()->toolTip(),
              LocalizedStringFmt(7046, {TWVariant(u"Groundwater levels"_s)}));
    {
        TMessageDialogRecorder dialogs;
        // The argument true lets the refusal be shown as a message; exactly one is expected,
        // although more than one rule is checked.
        EXPECT_FALSE(f.Frame->FrameIsValid(true));
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(dialogs.Requests[0].Text.simplified(),
                  (LocalizedStringFmt(7046, {TWVariant(u"Groundwater levels"_s)})).simplified());
        EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(2787));
    }
    struct TCase
    {
        QString Typed;
        int32_t Image;
        // The number of the refusal text; zero stands for a name that can be used.
        uint16_t Text;
    };
    // "1A" begins with a digit and so is no field name. "select" has the form of one but is
    // reserved; its mark differs from that of "1A", yet the page refuses both. "GWTEMP" passes and
    // clears the mark.
    for (const TCase& c :
         {TCase{u"1A"_s, 93, 8616}, TCase{u"select"_s, 420, 5148}, TCase{u"GWTEMP"_s, 364, 0}}) {
        SCOPED_TRACE(c.Typed.toStdString());
        RetypeAndTab(shortName, c.Typed);
        const QString stored = c.Typed.toUpper();
        // Refused names are written into the parameter too. The page holds them back when
        // FrameIsValid is asked, not while they are typed.
        EXPECT_EQ(copy->Field_Name(), stored) << "upper case as typed";
        EXPECT_EQ(shortName->Notify()->ImageIndex(), c.Image);
        TMessageDialogRecorder dialogs;
        EXPECT_EQ(f.Frame->FrameIsValid(true), c.Text == 0);
        if (c.Text) {
            ASSERT_EQ(dialogs.Requests.size(), 1u);
            EXPECT_EQ(dialogs.Requests[0].Text.simplified(),
                      (LocalizedStringFmt(c.Text, {TWVariant(stored)})).simplified());
            // The hint at the edit and the message of the page say the same, so a user can read
            // the reason before trying to leave.
            EXPECT_EQ(shortName->Notify()->ValidationImage()->toolTip().simplified(),
                      dialogs.Requests[0].Text.simplified());
        } else {
            EXPECT_TRUE(dialogs.Requests.empty());
        }
    }
}

// The long name must not be empty nor the long name of another parameter of the data type.
TEST(ParameterPage, TheLongNameMustBeGivenAndUniqueInTheDataType)
{
    TDataTypeFixture fix;
    // Gives the other parameter a known long name, which the second case then types for the level.
    fix.GWS->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s)->SetField_Long(u"Depth to groundwater"_s);
    TWClass_FieldDef* level = fix.GWS->MESPARAM_DATTYPE_FindFieldDef(u"GWLEVEL"_s);
    TPropertyFrameOn<TWFRM_MeasurementFieldDef> f(level);
    TBorlexButtonEdit* longName = f.Frame->TbxLongName();
    // A refusal of zero marks the accepted name. The three cases run in one frame, so each also
    // shows that the mark of the case before is replaced.
    for (const auto& [typed, refusal] :
         {std::pair{QString(), uint16_t(7042)}, std::pair{u"Depth to groundwater"_s, uint16_t(8666)},
          std::pair{u"Groundwater level"_s, uint16_t(0)}}) {
        SCOPED_TRACE(typed.toStdString());
        RetypeAndTab(longName, typed);
        // The text is stored whether or not it is accepted, as with the short name.
        EXPECT_EQ(level->Field_Long(), typed);
        EXPECT_EQ(longName->Notify()->ImageIndex(), refusal ? 93 : 364);
        TMessageDialogRecorder dialogs;
        EXPECT_EQ(f.Frame->FrameIsValid(true), refusal == 0);
        if (refusal) {
            ASSERT_EQ(dialogs.Requests.size(), 1u);
            EXPECT_EQ(dialogs.Requests[0].Text.simplified(), (LocalizedString(refusal)).simplified());
        }
    }
}

// A unit of another unit group takes every display unit away when the edit is left; a unit the
// conversion system does not know is marked and the unit group folds up.
TEST(ParameterPage, AUnitOfAnotherGroupDeletesTheDisplayUnitsAndAnUnknownOneFoldsTheGroup)
{
    TTestDictionaries dictionaries;
    TUnitSystemScope units;
    TDataTypeFixture fix;
    TWClass_FieldDef* depth = DepthParameter(fix, u"m"_s, {u"cm"_s, u"ft"_s});
    TPropertyFrameOn<TWFRM_MeasurementFieldDef, 800, 900> f(depth);
    // The unit m is known to the conversion system, so the group is unfolded from the start.
    EXPECT_EQ(f.Frame->PanUnit()->height(), TWFRM_MeasurementFieldDef::UnitPanelOpen);
    EXPECT_EQ(f.Frame->TbxUnit()->Notify()->ImageIndex(), 364);
    // Millimetres belong to the same group as metres, so cm and ft can still be converted and
    // stay.
    RetypeAndTab(f.Frame->TbxUnit(), u"mm"_s);
    EXPECT_EQ(ViewSymbols(*depth), (QStringList{u"cm"_s, u"ft"_s})) << "a length keeps them";
    // Kilograms belong to another group. Lengths can't be converted to them, so all display units
    // go.
    RetypeAndTab(f.Frame->TbxUnit(), u"kg"_s);
    EXPECT_EQ(depth->Field_Unit(), u"kg"_s);
    EXPECT_TRUE(ViewSymbols(*depth).isEmpty());
    // The unknown unit is only marked and not refused while the page is open; the room for display
    // units folds up because there is nothing to convert to.
    RetypeAndTab(f.Frame->TbxUnit(), u"mg/l"_s);
    EXPECT_EQ(f.Frame->TbxUnit()->Notify()->ImageIndex(), 420);
    EXPECT_EQ(f.Frame->TbxUnit()->Notify()->ValidationImage()->toolTip(), LocalizedString(8372));
    EXPECT_EQ(f.Frame->PanUnit()->height(), TWFRM_MeasurementFieldDef::UnitPanelClosed);
    EXPECT_EQ(f.Frame->GrpUnit()->height(), TWFRM_MeasurementFieldDef::UnitGroupClosed);
    EXPECT_FALSE(f.Frame->ParameterViewsFrame()->isVisibleTo(f.Frame));
    // Back to a known unit, and the group must unfold again: folding follows the current unit and
    // is no lasting state.
    RetypeAndTab(f.Frame->TbxUnit(), u"m"_s);
    EXPECT_EQ(f.Frame->GrpUnit()->height(), TWFRM_MeasurementFieldDef::UnitGroupOpen);
    EXPECT_TRUE(f.Frame->ParameterViewsFrame()->isVisibleTo(f.Frame));
}

// "not selected" removes the dictionary and disables the input type; a text field that becomes a
// double loses "Edit once" and offers "Scientific notation".
TEST(ParameterPage, TheDictionaryAndTheTypeDecideWhatIsOffered)
{
    TTestDictionaries dictionaries;
    // The dictionary is registered before the frame is bound, so that the frame's list can contain
    // it.
    dictionaries.Add(u"GWDEPTHS"_s, 0, QString(), [](TWClass_Dictionary&) {});
    TDataTypeFixture fix;
    TWClass_FieldDef* depth = fix.GWS->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s);
    // Type "C" with a length and no decimals makes a text field, which is the state from which the
    // later change to a double starts.
    depth->SetField_Type(u"C"_s);
    depth->SetField_Len(40);
    depth->SetField_Dec(0);
    depth->SetField_Dic(u"GWDEPTHS"_s);
    depth->SetEditOnce(true);
    TPropertyFrameOn<TWFRM_MeasurementFieldDef> f(depth);
    TBorlexComboBox* dictionariesList = f.Frame->DdlDictionaries();
    // Entry 0 is "not selected", so a stored dictionary must give a higher index.
    ASSERT_GT(dictionariesList->currentIndex(), 0);
    EXPECT_TRUE(dictionariesList->currentText().endsWith(u"[GWDEPTHS]"_s));
    EXPECT_TRUE(f.Frame->DdlDicType()->isEnabled());
    EXPECT_EQ(dictionariesList->itemText(0), u" <"_s + LocalizedString(2454) + u">"_s);
    dictionariesList->setFocus();
    // Home selects entry 0. It clears the stored name, and the input type is disabled with it, as
    // it has a meaning only with a dictionary.
    QTest::keyClick(dictionariesList, Qt::Key_Home);
    Settle();
    EXPECT_TRUE(depth->Field_Dic().isEmpty());
    EXPECT_FALSE(f.Frame->DdlDicType()->isEnabled());

    ASSERT_NE(f.Frame->OptionNode(16), nullptr);
    // For the text field option 16, "Edit once", is offered and ticked, while option 22,
    // "Scientific notation", has no node.
    EXPECT_EQ(f.Frame->OptionNode(16)->checkState(0), Qt::Checked);
    EXPECT_EQ(f.Frame->OptionNode(22), nullptr);
    const int doubleEntry = f.Frame->DdlFieldType()->findText(DoubleTypeName());
    ASSERT_GT(doubleEntry, 0);
    // The type is set through the index; the frame must react to the change of the list whatever
    // caused it.
    f.Frame->DdlFieldType()->setCurrentIndex(doubleEntry);
    Settle();
    EXPECT_TRUE(depth->IsDouble());
    // The options are offered anew for the new type: 16 has no node any more and 22 has one. Nodes
    // from before the change must not be used again.
    EXPECT_EQ(f.Frame->OptionNode(16), nullptr);
    ASSERT_NE(f.Frame->OptionNode(22), nullptr);
    ClickCheckBox(*f.Frame->TreeParameter(), f.Frame->OptionNode(22));
    EXPECT_TRUE(depth->EditExponent());
}

// The unit button serves double fields: Cancel keeps the unit, a chosen unit becomes it.
TEST(ParameterPage, TheUnitButtonChoosesFromTheUnitDialog)
{
    TProgramHooksScope hooks;
    TUnitSystemScope units;
    TDataTypeFixture fix;
    // The helper makes the depth a number field, which the unit button needs, and gives it no
    // display units.
    TWClass_FieldDef* depth = DepthParameter(fix, u"m"_s, {});
    TPropertyFrameOn<TWFRM_MeasurementFieldDef> f(depth);
    // Cancel first again, so that the unit m is still there to compare with.
    for (const bool confirm : {false, true}) {
        bool seen = false;
        OnModal<TDlgSelectUnit>(
            [&](TDlgSelectUnit& dialog) {
                QTest::keyClicks(dialog.SearchEdit(), u"yar"_s);
                EXPECT_EQ(ShownUnitRows(*dialog.Tree()), QStringList{u"Yard"_s});
                const QList<QTreeWidgetItem*> found =
                    dialog.Tree()->findItems(u"Yard"_s, Qt::MatchExactly | Qt::MatchRecursive, 0);
                ASSERT_EQ(found.size(), 1);
                QTest::mouseClick(dialog.Tree()->viewport(), Qt::LeftButton, {},
                                  dialog.Tree()->visualItemRect(found.front()).center());
                QTest::mouseClick(confirm ? dialog.ButtonOK() : dialog.ButtonCancel(), Qt::LeftButton);
            },
            &seen);
        f.Frame->TbxUnit()->Button()->trigger();
        EXPECT_TRUE(seen);
        EXPECT_EQ(depth->Field_Unit(), confirm ? u"yd"_s : u"m"_s);
    }
}

// The method dialog lists the methods with their standard and narrows them to the standards that
// contain the search text; OK takes the selected one. Without methods the page's button does
// nothing.
TEST(ParameterPage, TheMethodDialogFindsAMethodByItsStandard)
{
    auto methods = TW_Borlex::CreateRoot<TWClass_MesValueMethods>();
    for (const auto& [ident, name, din] : {std::tuple{1, u"Ion chromatography"_s, u"EN ISO 10304-1"_s},
                                           std::tuple{2, u"pH measurement"_s, u"EN ISO 10523"_s},
                                           std::tuple{3, u"Conductivity"_s, u"EN 27888"_s}}) {
        auto* method = methods->AddClassToCollection<TWClass_MesValueMethod>();
        method->SetIdent(ident);
        method->SetName(name);
        method->SetDIN(din);
    }
    // The dialog works on the list it is given and hands out a method from it, so the list is
    // declared first and outlives it.
    TDlgSelectMethod dialog(methods.get(), LocalizedString(7828));
    dialog.show();
    EXPECT_EQ(dialog.Names()->topLevelItemCount(), 3);
    EXPECT_EQ(dialog.Names()->headerItem()->text(1), u"DIN"_s);
    // Without a chosen row OK must neither close the dialog nor report a result, so a caller is
    // never left with an accepted dialog and no method.
    QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << "OK without a selected row does nothing";
    // Only "EN ISO 10523" contains these digits; "EN ISO 10304-1" shares no more than the first
    // two. The rows that don't match are taken out of the list, hence the count of one.
    QTest::keyClicks(dialog.SearchEdit(), u"10523"_s);
    ASSERT_EQ(dialog.Names()->topLevelItemCount(), 1);
    QTreeWidgetItem* row = dialog.Names()->topLevelItem(0);
    EXPECT_EQ(row->text(0), u"pH measurement"_s);
    QTest::mouseClick(dialog.Names()->viewport(), Qt::LeftButton, {},
                      dialog.Names()->visualItemRect(row).center());
    QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    // The dialog isn't run modally here, so its outcome is read from result() and
    // SelectedMethod().
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_NE(dialog.SelectedMethod(), nullptr);
    EXPECT_EQ(dialog.SelectedMethod()->Ident(), 2);

    // The rest of the test needs a program without methods. They are shared by the whole program,
    // so the assertion makes sure that none are loaded.
    ASSERT_EQ(MesValueExtensions(), nullptr);
    TDataTypeFixture fix;
    TWClass_FieldDef* depth = fix.GWS->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s);
    TPropertyFrameOn<TWFRM_MeasurementFieldDef> f(depth);
    // If a dialog opened, the call would not return by itself. Coming back with no modal window
    // and an empty method shows that the button did nothing.
    f.Frame->TbxFieldMet()->Button()->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(depth->Field_Met().isEmpty());
}

namespace MeasurementSettingsFramesTestDetail {

// Fills the dictionary dialog key by key and presses OK.
void FillDictionaryDialog(TDlgCreateDictionary& dialog, const QString& descriptor, const QString& name,
                          int language)
{
    // The same dialog is filled again and again, so each edit is emptied by a key first. That also
    // makes an empty name possible, for which keyClicks would press nothing.
    dialog.EDDesc()->setFocus();
    dialog.EDDesc()->selectAll();
    QTest::keyClick(dialog.EDDesc(), Qt::Key_Delete);
    QTest::keyClicks(dialog.EDDesc(), descriptor);
    dialog.EDName()->setFocus();
    dialog.EDName()->selectAll();
    QTest::keyClick(dialog.EDName(), Qt::Key_Delete);
    QTest::keyClicks(dialog.EDName(), name);
    // The index -1 selects no language, which is one of the refused inputs.
    dialog.CBLang()->setCurrentIndex(language);
    QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    Settle();
}

} // namespace MeasurementSettingsFramesTestDetail

// The dictionary dialog refuses each input at its field, asks before it replaces a file, and
// makes, registers and saves a new dictionary; a registration that cannot be saved leaves neither
// file nor registration.
TEST(ParameterPage, TheDictionaryDialogChecksItsInputAndMakesARegisteredDictionary)
{
    TTestDictionaries dictionaries;
    dictionaries.Add(u"GWDEPTHS"_s, 0, QString(), [](TWClass_Dictionary&) {});
    // The name under which the helper registered the dictionary is read back, so the duplicate
    // name below matches it exactly.
    const QString registered = dictionaries.Registration().GetDictionaryName(u"GWDEPTHS"_s);
    QTemporaryDir folder;
    // The path ends with a slash because file names are simply appended to it.
    const QString library = folder.path() + u"/"_s;
    TDlgCreateDictionary dialog(library);
    dialog.show();
    ASSERT_GT(dialog.CBLang()->count(), 0);
    struct TCase
    {
        QString Descriptor;
        QString Name;
        int Language;
        QString Refusal;
        QWidget* Field;
    };
    // Each case has one input that can't be used, with the inputs above it in the dialog in order,
    // so the message and the focused field are certain. "ABCDEFG" has seven letters where the
    // accepted descriptors have eight; the last case has no language.
    const std::vector<TCase> cases{
        {u"ABCDEFG"_s, u"Test"_s, 0, LocalizedString(4169), dialog.EDDesc()},
        {u"GWDEPTHS"_s, u"Test"_s, 0, LocalizedStringFmt(4170, {TWVariant(u"GWDEPTHS"_s)}), dialog.EDDesc()},
        {u"TESTDICT"_s, QString(), 0, LocalizedString(1643), dialog.EDName()},
        {u"TESTDICT"_s, registered, 0, LocalizedStringFmt(4171, {TWVariant(registered)}), dialog.EDName()},
        {u"TESTDICT"_s, u"Test dictionary"_s, -1, LocalizedString(4172), dialog.CBLang()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Descriptor.toStdString() + " " + c.Name.toStdString());
        TMessageDialogRecorder dialogs;
        FillDictionaryDialog(dialog, c.Descriptor, c.Name, c.Language);
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(dialogs.Requests[0].Text.simplified(), (c.Refusal).simplified());
        EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(1635));
        // The refusal must lead to the input it is about, so the focus has to be on that field
        // afterwards.
        EXPECT_EQ(QApplication::focusWidget(), c.Field);
        EXPECT_TRUE(dialog.isVisible());
    }
    // Typed letters become upper case; a lower-case descriptor pasted in is refused.
    dialog.EDDesc()->setFocus();
    dialog.EDDesc()->selectAll();
    QTest::keyClicks(dialog.EDDesc(), u"abcdefgh"_s);
    EXPECT_EQ(dialog.EDDesc()->text(), u"ABCDEFGH"_s);
    dialog.EDDesc()->selectAll();
    // Pasted text isn't turned into upper case as typed letters are, so the lower-case descriptor
    // reaches the edit and has to be caught by the check on OK.
    QApplication::clipboard()->setText(u"abcdefgh"_s);
    QTest::keyClick(dialog.EDDesc(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog.EDDesc()->text(), u"abcdefgh"_s);
    {
        TMessageDialogRecorder dialogs;
        // OK is pressed directly here. Filling the dialog again with the helper would type the
        // descriptor and so change it to upper case.
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(dialogs.Requests[0].Text.simplified(), LocalizedString(4169).simplified());
    }

    // An existing file is replaced only on Yes.
    QFile existing(library + u"TESTDICT.WSD"_s);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // The content serves as a mark by which the old file is recognised again further down.
    existing.write("old");
    existing.close();
    {
        // The recorder answers the question with No, so the dialog must stay open and register
        // nothing.
        TMessageDialogRecorder dialogs(mrNo);
        FillDictionaryDialog(dialog, u"TESTDICT"_s, u"Test dictionary"_s, 0);
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        // The box wraps its lines, also inside the long file name.
        const QRegularExpression blanks(u"\\s"_s);
        // Blanks are removed on both sides, because a wrap inside the file name leaves a break
        // where the original text has none.
        EXPECT_EQ(QString(dialogs.Requests[0].Text).remove(blanks),
                  LocalizedStringFmt(2996, {TWVariant(library + u"TESTDICT.WSD"_s)}).remove(blanks));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dictionaries.Registration().HasRegistrationItem(u"TESTDICT"_s));
    }
    // The registration cannot be written: a folder stands in its place.
    ASSERT_TRUE(QDir(library).mkdir(u"DICREG.SYS"_s));
    {
        // Yes lets the old file be replaced, after which saving the registration fails. Two
        // messages are expected, and every step already taken has to be undone.
        TMessageDialogRecorder dialogs(mrYes);
        FillDictionaryDialog(dialog, u"TESTDICT"_s, u"Test dictionary"_s, 0);
        EXPECT_EQ(dialogs.Requests.size(), 2u) << "the question, then the error";
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dictionaries.Registration().HasRegistrationItem(u"TESTDICT"_s));
        QFile kept(library + u"TESTDICT.WSD"_s);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old")) << "the replaced file comes back";
    }
    // The folder in the way and the old file are both removed, so the last attempt must run
    // through without question or error.
    ASSERT_TRUE(QDir(library).rmdir(u"DICREG.SYS"_s));
    ASSERT_TRUE(QFile::remove(library + u"TESTDICT.WSD"_s));
    {
        TMessageDialogRecorder dialogs;
        FillDictionaryDialog(dialog, u"TESTDICT"_s, u"Test dictionary"_s, 0);
        EXPECT_TRUE(dialogs.Requests.empty());
    }
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Descriptor(), u"TESTDICT"_s);
    EXPECT_TRUE(QFile::exists(library + u"TESTDICT.WSD"_s));
    // A second registration object reads the folder, so the entry is found in the saved file and
    // not just in the memory of the first one.
    auto reread = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    reread->LoadRegistrationFile(library);
    ASSERT_FALSE(reread->LoadFailed());
    EXPECT_TRUE(reread->HasRegistrationItem(u"TESTDICT"_s));
    auto made = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    // The dictionary is loaded from its file as well and must know its own descriptor, which shows
    // that the file holds more than an empty object.
    made->LoadBorlexClassFromFile(library + u"TESTDICT.WSD"_s, true);
    EXPECT_EQ(made->Descriptor(), u"TESTDICT"_s);
}

// ---- Parameter groups ------------------------------------------------------------------------------

namespace MeasurementSettingsFramesTestDetail {

// A configuration of the program in a temporary folder: the system configuration may be edited.
struct TConfigurationScope
{
    // The folder is created before the constructor uses its path and deleted after the destructor
    // has freed the configuration, since members are destroyed after the destructor's body has
    // run.
    QTemporaryDir Folder;
    TConfigurationScope() { CreateConfiguration({QString(), Folder.path(), false, QString()}); }
    ~TConfigurationScope() { FreeConfiguration(); }
    TConfigurationScope(const TConfigurationScope&) = delete;
    TConfigurationScope& operator=(const TConfigurationScope&) = delete;
};

// Replaces the selection by the rows of the given objects. An object without a row, as when the
// search has filtered it out, ends the helper with a failure.
void SelectRows(TWFRM_MeasurementParameterGroupsSYS& frame, const std::vector<const TW_Borlex*>& objects)
{
    TBorlexCxTreeList* tree = frame.TreeParameters();
    tree->clearSelection();
    for (const TW_Borlex* object : objects) {
        QTreeWidgetItem* row = frame.RowOf(object);
        ASSERT_NE(row, nullptr);
        // The flag Select adds the row to the selection. Without it, making the next row current
        // could replace the rows selected before.
        tree->setCurrentItem(row, 0, QItemSelectionModel::Select);
    }
    Settle();
}

} // namespace MeasurementSettingsFramesTestDetail

// A new parameter's id follows the highest of the description, never below 50001.
TEST(ParameterGroupsFrame, ANewParameterIdFollowsTheHighestAndStartsAt50001)
{
    // The rule is a function of the highest id alone and needs no frame. 0 and 120 lead to 50001,
    // while 49999 and 60000 are followed by the next number, 50000 and 60001.
    for (const auto& [highest, expected] : {std::pair{0u, 50001u}, std::pair{120u, 50001u},
                                            std::pair{49999u, 50000u}, std::pair{60000u, 60001u}})
        EXPECT_EQ(TWFRM_MeasurementParameterGroupsSYS::NextParameterId(highest), expected) << highest;
}

// The tree shows the data type, its groups and their parameters; up and down stop at the ends; a
// search text keeps the parameters that contain it.
TEST(ParameterGroupsFrame, TheTreeShowsGroupsAndParametersAndTheSearchNarrowsIt)
{
    // The frame asks the program's configuration whether the system configuration may be edited,
    // so the scope comes before it.
    TConfigurationScope configuration;
    TDataTypeFixture fix;
    TWClass_MeasurementParameterGroups* groups = fix.GWS->MeasurementParameterGroups();
    TPropertyFrameOn<TWFRM_MeasurementParameterGroupsSYS> f(groups);
    TBorlexCxTreeList* tree = f.Frame->TreeParameters();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    // Column 0 holds the long name and column 1 the short name, on the level of the groups and
    // parameters below too.
    EXPECT_EQ(root->text(0), u"Groundwater levels"_s);
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(1), u"GW"_s);
    ASSERT_EQ(root->child(0)->childCount(), 2);
    EXPECT_EQ(root->child(0)->child(0)->text(1), u"GWDEPTH"_s);
    EXPECT_EQ(tree->headerItem()->text(0), LocalizedString(6462));
    TWClass_FieldDef* depth = fix.GWS->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s);
    TWClass_FieldDef* level = fix.GWS->MESPARAM_DATTYPE_FindFieldDef(u"GWLEVEL"_s);
    SelectRows(*f.Frame, {depth});
    EXPECT_FALSE(f.Frame->SBUp()->isEnabled());
    EXPECT_TRUE(f.Frame->SBDown()->isEnabled());
    EXPECT_TRUE(f.Frame->SBCopy()->isEnabled());
    // The delete button's hint depends on the selection: this text for a parameter, another one
    // for a group further down.
    EXPECT_EQ(f.Frame->SBDel()->toolTip(), LocalizedString(6942));
    QTest::mouseClick(f.Frame->SBDown(), Qt::LeftButton);
    // The move changes the order in the model, not only in the tree; the same object is now at
    // index 1.
    EXPECT_EQ(groups->Group(0)->ParamDefs()->FieldDef(1), depth);
    EXPECT_FALSE(f.Frame->SBDown()->isEnabled()) << "now the last";
    EXPECT_TRUE(f.Frame->FrameIsValid(true));
    // The stored count starts at 1 and follows the list: the depth at index 1 has 2, and the level
    // at index 0 has 1.
    EXPECT_EQ(depth->Field_Cnt(), 2);
    EXPECT_EQ(level->Field_Cnt(), 1);
    SelectRows(*f.Frame, {groups->Group(0)});
    EXPECT_EQ(f.Frame->SBDel()->toolTip(), LocalizedString(8611));
    // With a single group there is nowhere to move it, so both buttons are off.
    EXPECT_FALSE(f.Frame->SBUp()->isEnabled());
    EXPECT_FALSE(f.Frame->SBDown()->isEnabled());

    // "level" fits GWLEVEL without regard to case. Parameters that don't fit have no row at all,
    // so RowOf gives nullptr for the depth.
    QTest::keyClicks(f.Frame->EDSearch(), u"level"_s);
    EXPECT_NE(f.Frame->RowOf(level), nullptr);
    EXPECT_EQ(f.Frame->RowOf(depth), nullptr);
}

// A group with parameters is deleted only on Yes; several parameters go unasked; of two parameters
// of one name the selected one goes.
TEST(ParameterGroupsFrame, DeletingAsksForAGroupWithParametersAndTakesTheSelectedParameter)
{
    TConfigurationScope configuration;
    TDataTypeFixture fix;
    TWClass_MeasurementParameterGroups* groups = fix.GWS->MeasurementParameterGroups();
    TWClass_FieldDefs* fields = groups->Group(0)->ParamDefs();
    auto* twin = fields->AddClassToCollection<TWClass_FieldDef>();
    // The twin has the same short name as the first parameter; the long name is what tells the two
    // apart later.
    twin->AssignClass(fields->FieldDef(0));
    twin->SetField_Long(u"Second depth"_s);
    TPropertyFrameOn<TWFRM_MeasurementParameterGroupsSYS> f(groups);
    SelectRows(*f.Frame, {groups->Group(0)});
    {
        // The group holds parameters, so the question must appear. The answer No leaves both the
        // model and its row in the tree.
        TMessageDialogRecorder dialogs(mrNo);
        QTest::mouseClick(f.Frame->SBDel(), Qt::LeftButton);
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(dialogs.Requests[0].Text.simplified(),
                  (LocalizedStringFmt(8608, {TWVariant(u"GW"_s)})).simplified());
        EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(2351));
    }
    ASSERT_EQ(groups->Count(), 1);
    EXPECT_NE(f.Frame->RowOf(groups->Group(0)), nullptr);
    SelectRows(*f.Frame, {twin});
    {
        TMessageDialogRecorder dialogs;
        QTest::mouseClick(f.Frame->SBDel(), Qt::LeftButton);
        EXPECT_TRUE(dialogs.Requests.empty());
    }
    ASSERT_EQ(fields->Count(), 2);
    // Deleting goes by the selected object. Going by the name would have found the first GWDEPTH
    // and taken the wrong one.
    EXPECT_EQ(fields->FieldDef(0)->Field_Long(), u"GWDEPTH"_s) << "the first of the two names stays";
    // Both remaining parameters are selected together, which leaves the group empty for the last
    // step.
    SelectRows(*f.Frame, {fields->FieldDef(0), fields->FieldDef(1)});
    {
        TMessageDialogRecorder dialogs;
        QTest::mouseClick(f.Frame->SBDel(), Qt::LeftButton);
        EXPECT_TRUE(dialogs.Requests.empty());
    }
    EXPECT_EQ(fields->Count(), 0);
    SelectRows(*f.Frame, {groups->Group(0)});
    {
        TMessageDialogRecorder dialogs;
        QTest::mouseClick(f.Frame->SBDel(), Qt::LeftButton);
        EXPECT_TRUE(dialogs.Requests.empty()) << "an empty group goes unasked";
    }
    EXPECT_EQ(groups->Count(), 0);
}

// A new group's short name: three upper-case letters or digits that no other group has; an edited
// group keeps its short name.
TEST(ParameterGroupsFrame, TheGroupDialogChecksTheShortName)
{
    TDataTypeFixture fix;
    TWClass_MeasurementParameterGroups* groups = fix.GWS->MeasurementParameterGroups();
    auto fresh = TW_Borlex::CreateRoot<TWClass_MeasurementParameterGroup>();
    // The new group knows the list as its parent but isn't in it, so the dialog can compare with
    // the other groups and doesn't find the new one among them.
    fresh->SetParentBorlex(groups);
    TAddParameterGroup dialog(*fresh, false);
    dialog.show();
    // The name is filled in first, so whether OK is enabled depends on the short name alone in the
    // cases below.
    QTest::keyClicks(dialog.TbxName(), u"Temperatures"_s);
    struct TCase
    {
        QString Typed;
        QString Error;
    };
    // "ab" is too short and "ab-" has a character that isn't allowed. "gw" names an existing group
    // but is reported for its length, so the length is checked first. "TMP" passes.
    for (const TCase& c :
         {TCase{u"ab"_s, LocalizedStringFmt(1899, {TWVariant(LocalizedString(7097)), TWVariant(3)})},
          TCase{u"ab-"_s, LocalizedString(8709)},
          TCase{u"gw"_s, LocalizedStringFmt(1899, {TWVariant(LocalizedString(7097)), TWVariant(3)})},
          TCase{u"TMP"_s, QString()}}) {
        SCOPED_TRACE(c.Typed.toStdString());
        dialog.TbxShortName()->setFocus();
        dialog.TbxShortName()->selectAll();
        QTest::keyClicks(dialog.TbxShortName(), c.Typed);
        // The check is asked directly for its text; the mark and the OK button must agree with it.
        EXPECT_EQ(dialog.ShortNameError(dialog.TbxShortName()->text()), c.Error);
        EXPECT_EQ(dialog.TbxShortName()->Notify()->ImageIndex(), c.Error.isEmpty() ? 364 : 93);
        EXPECT_EQ(dialog.OKButton()->isEnabled(), c.Error.isEmpty());
    }
    // The existing group takes the name just typed for a moment, which makes the clash that "gw"
    // could not show for want of a third letter. Afterwards it gets its old name back.
    groups->Group(0)->SetDescriptor(u"TMP"_s);
    EXPECT_EQ(dialog.ShortNameError(u"TMP"_s), LocalizedStringFmt(8612, {TWVariant(u"TMP"_s)}));
    groups->Group(0)->SetDescriptor(u"GW"_s);

    // With true the dialog edits an existing group. Its short name is locked, as parameters refer
    // to their group by it.
    TAddParameterGroup edit(*groups->Group(0), true);
    EXPECT_FALSE(edit.TbxShortName()->isEnabled());
}

// Add on a group opens the parameter's page in the class-property dialog; OK appends the new
// parameter with the next free id.
TEST(ParameterGroupsFrame, AddOpensTheParameterPageAndOKAppendsTheParameter)
{
    TConfigurationScope configuration;
    TProgramHooksScope hooks;
    TDataTypeFixture fix;
    TWClass_MeasurementParameterGroups* groups = fix.GWS->MeasurementParameterGroups();
    TPropertyFrameOn<TWFRM_MeasurementParameterGroupsSYS> f(groups);
    // What Add creates depends on the selected row; on a group it is a parameter, as the hint
    // confirms.
    SelectRows(*f.Frame, {groups->Group(0)});
    EXPECT_EQ(f.Frame->SBAdd()->toolTip(), LocalizedString(6940));
    bool seen = false;
    // The page sits in a general dialog that is known here only as a QDialog, so the page is
    // searched for among the child widgets by its type.
    OnModal<QDialog>(
        [&](QDialog& dialog) {
            TWFRM_MeasurementFieldDef* page = nullptr;
            for (QWidget* child : dialog.findChildren<QWidget*>())
                if (!page)
                    page = dynamic_cast<TWFRM_MeasurementFieldDef*>(child);
            ASSERT_NE(page, nullptr);
            // A new parameter opens with the first field type chosen.
            EXPECT_EQ(page->DdlFieldType()->currentIndex(), 0);
            page->TbxShortName()->setFocus();
            QTest::keyClicks(page->TbxShortName(), u"temp"_s);
            page->TbxLongName()->setFocus();
            QTest::keyClicks(page->TbxLongName(), u"Water temperature"_s);
            // The OK button is found by its object name, as the general dialog has no accessor for
            // it here.
            auto* ok = dialog.findChild<QPushButton*>(u"ButtonOK"_s);
            ASSERT_NE(ok, nullptr);
            QTest::mouseClick(ok, Qt::LeftButton);
        },
        &seen);
    QTest::mouseClick(f.Frame->SBAdd(), Qt::LeftButton);
    EXPECT_TRUE(seen);
    TWClass_FieldDefs* fields = groups->Group(0)->ParamDefs();
    // The two parameters of the sample and the new one, which is appended at the end.
    ASSERT_EQ(fields->Count(), 3);
    const TWClass_FieldDef* added = fields->FieldDef(2);
    EXPECT_EQ(added->Field_Name(), u"TEMP"_s);
    EXPECT_EQ(added->Field_Long(), u"Water temperature"_s);
    // The first id that NextParameterId gives out for a description whose own ids are low.
    EXPECT_EQ(added->Param_ID(), 50001u);
    EXPECT_EQ(added->Field_Opt(), 768u);
    // The new parameter carries the short name of the group it was added to and the next count in
    // it.
    EXPECT_EQ(added->Field_Grp(), u"GW"_s);
    EXPECT_EQ(added->Field_Cnt(), 3);
    EXPECT_NE(f.Frame->RowOf(added), nullptr);
}

namespace MeasurementSettingsFramesTestDetail {

// A second group "LAB" with the parameter TEMP beside "GW" (GWDEPTH, GWLEVEL).
TWClass_MeasurementParameterGroup* AddLabGroup(TDataTypeFixture& fix)
{
    // Builds the group directly in the model, so it has to be called before the frame is bound if
    // the tree is to show it. The list owns the group; the pointer is borrowed.
    TWClass_MeasurementParameterGroups* groups = fix.GWS->MeasurementParameterGroups();
    auto* lab = groups->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    lab->SetDescriptor(u"LAB"_s);
    lab->SetDisplayNameCLDefault(u"Laboratory"_s);
    auto* temp = lab->ParamDefs()->AddClassToCollection<TWClass_FieldDef>();
    temp->SetField_Name(u"TEMP"_s);
    temp->SetField_Long(u"Water temperature"_s);
    // A parameter names its group by the descriptor in addition to standing in its list, and both
    // have to agree.
    temp->SetField_Grp(u"LAB"_s);
    return lab;
}

// Gives the short names in list order, so that a moved parameter shows in one comparison.
QStringList NamesOf(const TWClass_FieldDefs& fields)
{
    QStringList names;
    for (qsizetype i = 0; i < fields.Count(); ++i)
        names.append(fields.FieldDef(i)->Field_Name());
    return names;
}

// The selected rows dragged over the row and dropped there; whether the tree took the drop.
bool DragSelectionOnto(TWFRM_MeasurementParameterGroupsSYS& frame, const TW_Borlex* target)
{
    // Plays a drag by sending its events to the tree's viewport, since a real drag runs a loop of
    // its own with the mouse. The order enter, move, drop is that of a real one, and the selection
    // made before is what is moved.
    TBorlexCxTreeList* tree = frame.TreeParameters();
    QTreeWidgetItem* row = frame.RowOf(target);
    if (!row)
        return false;
    // Its group opened first, as by its expander.
    for (QTreeWidgetItem* up = row->parent(); up; up = up->parent())
        up->setExpanded(true);
    // Only a row in an open group that has been scrolled into view has a rectangle a position can
    // be taken from.
    tree->scrollToItem(row);
    const QPoint at = tree->visualItemRect(row).center();
    // The data is empty, so the tree has to take what is dragged from its own selection.
    QMimeData data;
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &move);
    // A tree that doesn't accept the move would get no drop from a real drag either, so none is
    // sent and the refusal is returned.
    if (!move.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &drop);
    Settle();
    return drop.isAccepted();
}

// The shown items of the tree's menu for a right click on the row.
QStringList MenuFor(TWFRM_MeasurementParameterGroupsSYS& frame, const TW_Borlex* object)
{
    // Opens the menu by a context menu event on the row; a null object stands for the data type's
    // row at the top. The object names of the visible actions are returned, which don't depend on
    // the language.
    TBorlexCxTreeList* tree = frame.TreeParameters();
    QTreeWidgetItem* row = object ? frame.RowOf(object) : tree->topLevelItem(0);
    QStringList shown;
    if (!row)
        return shown;
    for (QTreeWidgetItem* up = row->parent(); up; up = up->parent())
        up->setExpanded(true);
    tree->scrollToItem(row);
    // The timer is set before the event is sent, because an open menu keeps the event call from
    // returning. It fires while the menu is open, reads the actions and closes it. The locals it
    // refers to are still alive then.
    QTimer::singleShot(0, [&] {
        QMenu* menu = frame.PopUpTree();
        for (QAction* action : menu->actions()) {
            if (action->isVisible())
                shown.append(action->objectName());
        }
        menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, tree->visualItemRect(row).center());
    QApplication::sendEvent(tree->viewport(), &click);
    Settle();
    return shown;
}

} // namespace MeasurementSettingsFramesTestDetail

// Groups are dropped behind groups and parameters behind parameters, also into another group;
// a group on a parameter and a parameter on a group are refused, and a search text stops dragging.
TEST(ParameterGroupsFrame, DropsMoveGroupsAndParametersAndRefuseMixedKinds)
{
    TConfigurationScope configuration;
    TDataTypeFixture fix;
    TWClass_MeasurementParameterGroups* groups = fix.GWS->MeasurementParameterGroups();
    TWClass_MeasurementParameterGroup* gw = groups->Group(0);
    // The second group is added before the frame is bound, so the tree starts with GW and LAB.
    TWClass_MeasurementParameterGroup* lab = AddLabGroup(fix);
    TPropertyFrameOn<TWFRM_MeasurementParameterGroupsSYS> f(groups);
    TWClass_FieldDef* depth = fix.GWS->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s);
    TWClass_FieldDef* level = fix.GWS->MESPARAM_DATTYPE_FindFieldDef(u"GWLEVEL"_s);
    TWClass_FieldDef* temp = fix.GWS->MESPARAM_DATTYPE_FindFieldDef(u"TEMP"_s);

    SelectRows(*f.Frame, {gw});
    EXPECT_TRUE(f.Frame->TreeParameters()->dragEnabled());
    // Parameters can't have groups below them, so the drop is refused and the order stays as it
    // was.
    EXPECT_FALSE(DragSelectionOnto(*f.Frame, temp)) << "a group on a parameter";
    EXPECT_EQ(groups->Group(0), gw);
    // GW dropped on LAB goes behind it, which turns GW, LAB into LAB, GW.
    EXPECT_TRUE(DragSelectionOnto(*f.Frame, lab));
    EXPECT_EQ(groups->Group(0), lab);
    EXPECT_EQ(groups->Group(1), gw);

    SelectRows(*f.Frame, {depth});
    EXPECT_FALSE(DragSelectionOnto(*f.Frame, lab)) << "a parameter on a group";
    // GWDEPTH dropped on GWLEVEL goes behind it within the same group.
    EXPECT_TRUE(DragSelectionOnto(*f.Frame, level));
    EXPECT_EQ(NamesOf(*gw->ParamDefs()), (QStringList{u"GWLEVEL"_s, u"GWDEPTH"_s}));
    // The selection is set anew before each drop, since the helper moves whatever is selected at
    // that moment.
    SelectRows(*f.Frame, {depth});
    EXPECT_TRUE(DragSelectionOnto(*f.Frame, temp));
    EXPECT_EQ(NamesOf(*lab->ParamDefs()), (QStringList{u"TEMP"_s, u"GWDEPTH"_s}));
    EXPECT_EQ(NamesOf(*gw->ParamDefs()), QStringList{u"GWLEVEL"_s});
    // Moving into another group must also change the group name stored in the parameter, not only
    // the list it stands in.
    EXPECT_EQ(depth->Field_Grp(), u"LAB"_s);
    ASSERT_NE(f.Frame->RowOf(depth), nullptr);
    EXPECT_EQ(TBorlexCxTreeList::NodeObject(f.Frame->RowOf(depth)->parent()), lab) << "the tree follows";

    // A group and a parameter together have no common place to be dropped, so dragging is off
    // before it begins.
    SelectRows(*f.Frame, {gw, temp});
    EXPECT_FALSE(f.Frame->TreeParameters()->dragEnabled()) << "a group and a parameter";
    SelectRows(*f.Frame, {level});
    f.Frame->EDSearch()->setFocus();
    // All three parameter names contain an "e", so every row stays in the tree. That the drag is
    // refused comes from the search text and not from a missing row.
    QTest::keyClicks(f.Frame->EDSearch(), u"e"_s);
    SelectRows(*f.Frame, {level});
    EXPECT_FALSE(f.Frame->TreeParameters()->dragEnabled());
    EXPECT_FALSE(DragSelectionOnto(*f.Frame, temp));
    EXPECT_EQ(NamesOf(*lab->ParamDefs()), (QStringList{u"TEMP"_s, u"GWDEPTH"_s}));
}

// The right click offers what fits the row: a group on the data type; delete, add parameter and
// edit on a group or parameter. Its "Delete parameter(s)" deletes the
// parameter.
TEST(ParameterGroupsFrame, ThePopupMenuOffersTheActionsOfTheRow)
{
    TConfigurationScope configuration;
    TDataTypeFixture fix;
    TWClass_MeasurementParameterGroups* groups = fix.GWS->MeasurementParameterGroups();
    TPropertyFrameOn<TWFRM_MeasurementParameterGroupsSYS> f(groups);
    TWClass_FieldDef* depth = fix.GWS->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s);
    // The names are compared in the order in which the menu lists them, so a changed order shows
    // as well.
    EXPECT_EQ(MenuFor(*f.Frame, nullptr), QStringList{u"GroupAdd"_s});
    EXPECT_EQ(MenuFor(*f.Frame, groups->Group(0)), (QStringList{u"ParamAdd"_s, u"GroupEdit"_s, u"GroupDel"_s}));
    EXPECT_EQ(MenuFor(*f.Frame, depth), (QStringList{u"ParamAdd"_s, u"ParamEdit"_s, u"ParamDel"_s}));
    // The action works on the selection, so the row is selected before the action is triggered
    // without the menu being open.
    SelectRows(*f.Frame, {depth});
    QAction* del = f.Frame->PopUpTree()->findChild<QAction*>(u"ParamDel"_s);
    ASSERT_NE(del, nullptr);
    EXPECT_EQ(del->text(), LocalizedString(6942));
    del->trigger();
    EXPECT_EQ(NamesOf(*groups->Group(0)->ParamDefs()), QStringList{u"GWLEVEL"_s});
}

// In help mode the tree shows one sample path with the captions of its columns.
TEST(ParameterGroupsFrame, HelpModeShowsOneSamplePath)
{
    TConfigurationScope configuration;
    TDataTypeFixture fix;
    TPropertyFrameOn<TWFRM_MeasurementParameterGroupsSYS> f(fix.GWS->MeasurementParameterGroups());
    // Help mode is switched on after binding, so the tree must replace the real groups and
    // parameters by the sample.
    f.Frame->SetHelpCtrlClassMode(true);
    TBorlexCxTreeList* tree = f.Frame->TreeParameters();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* type = tree->topLevelItem(0);
    EXPECT_EQ(type->text(0), LocalizedString(6420));
    ASSERT_EQ(type->childCount(), 1);
    QTreeWidgetItem* group = type->child(0);
    EXPECT_EQ(group->text(0), LocalizedString(6690));
    EXPECT_EQ(group->text(1), LocalizedString(3669));
    ASSERT_EQ(group->childCount(), 1);
    QStringList texts;
    // The sample parameter fills all five columns with captions, so help can explain each of them.
    for (int column = 0; column < 5; ++column)
        texts.append(group->child(0)->text(column));
    EXPECT_EQ(texts, (QStringList{LocalizedString(3050), LocalizedString(7097), LocalizedString(7090),
                                  LocalizedString(2854), LocalizedString(7787)}));
    // The path is only of use if it can be seen as a whole, so both levels must be open.
    EXPECT_TRUE(type->isExpanded());
    EXPECT_TRUE(group->isExpanded());
}

// The selection over several data types keeps only the ticked parameters of each; with a
// preselection data type only its parameters are ticked; with a list, OK with nothing ticked
// empties the list.
TEST(ParameterSelectionDialog, OKKeepsTheTickedParametersOfEachForm)
{
    TConfigurationScope configuration;
    TDataTypeFixture fix;
    auto types = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    // The list gets copies, so what the dialog removes from them leaves the sample's own data
    // types complete for the second part.
    types->AddClassCopyToCollection(fix.GWS);
    types->AddClassCopyToCollection(fix.Description->DATATYPE_ROOT_FindDataType(u"CHE"_s));
    bool seen = false;
    OnModal<TDlgSelectParameters>(
        [](TDlgSelectParameters& dialog) {
            // The save button belongs to the flag passed to the call: it is hidden here with false
            // and shown in the next dialog with true.
            EXPECT_TRUE(dialog.ButtonSave()->isHidden());
            // Without a preselection every parameter of every data type starts ticked, so the user
            // only takes away.
            EXPECT_EQ(dialog.TickedFieldNames(), (QStringList{u"GWDEPTH"_s, u"GWLEVEL"_s, u"PH"_s}));
            // The field name is in column 1, and the parameters lie below their data type, so the
            // lookup has to go down the tree.
            const QList<QTreeWidgetItem*> depth =
                dialog.Tree()->findItems(u"GWDEPTH"_s, Qt::MatchExactly | Qt::MatchRecursive, 1);
            ASSERT_EQ(depth.size(), 1);
            ClickCheckBox(*dialog.Tree(), depth.front());
            QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        },
        &seen);
    EXPECT_TRUE(TDlgSelectParameters::ExecuteSelectParametersDialog(u"Choose"_s, QString(), false, *types));
    ASSERT_TRUE(seen);
    ASSERT_EQ(types->Count(), 2);
    // Only the parameter that was unticked is gone; the other one of the same type and the one of
    // the second type stay.
    EXPECT_FALSE(types->DataType(0)->MESPARAM_DATTYPE_HasField(u"GWDEPTH"_s));
    EXPECT_TRUE(types->DataType(0)->MESPARAM_DATTYPE_HasField(u"GWLEVEL"_s));
    EXPECT_TRUE(types->DataType(1)->MESPARAM_DATTYPE_HasField(u"PH"_s));

    auto preselect = TW_Borlex::CreateRoot<TWClass_MeasurementDataType>();
    preselect->AssignClass(fix.GWS);
    // The preselection is a copy of the data type cut down to one parameter; what it still
    // contains decides the ticks.
    preselect->MESPARAM_DATTYPE_ReduceOnFieldList(TBorlexStringList(QStringList{u"GWLEVEL"_s}));
    seen = false;
    OnModal<TDlgSelectParameters>(
        [](TDlgSelectParameters& dialog) {
            EXPECT_FALSE(dialog.ButtonSave()->isHidden());
            EXPECT_EQ(dialog.TickedFieldNames(), QStringList{u"GWLEVEL"_s});
            QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        },
        &seen);
    EXPECT_TRUE(TDlgSelectParameters::ExecuteSelectDataTypeParametersDialog(u"Choose"_s, QString(), true,
                                                                            *fix.GWS, preselect.get()));
    ASSERT_TRUE(seen);
    // The unticked depth is removed from the data type itself, because this form changes the
    // object it is given.
    EXPECT_FALSE(fix.GWS->MESPARAM_DATTYPE_HasField(u"GWDEPTH"_s));
    EXPECT_TRUE(fix.GWS->MESPARAM_DATTYPE_HasField(u"GWLEVEL"_s));

    // In this form the list serves as input and output: it decides the ticks at the start and
    // takes the ticked names at the end.
    TBorlexStringList list(QStringList{u"GWLEVEL"_s});
    seen = false;
    OnModal<TDlgSelectParameters>(
        [](TDlgSelectParameters& dialog) {
            EXPECT_EQ(dialog.TickedFieldNames(), QStringList{u"GWLEVEL"_s});
            const QList<QTreeWidgetItem*> level =
                dialog.Tree()->findItems(u"GWLEVEL"_s, Qt::MatchExactly | Qt::MatchRecursive, 1);
            ASSERT_EQ(level.size(), 1);
            // The only ticked parameter is unticked, so OK confirms an empty choice. It still
            // counts as confirmed, and the list comes back empty.
            ClickCheckBox(*dialog.Tree(), level.front());
            QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        },
        &seen);
    EXPECT_TRUE(
        TDlgSelectParameters::ExecuteSelectParameterListDialog(u"Choose"_s, QString(), true, *fix.GWS, list));
    ASSERT_TRUE(seen);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(fix.GWS->MESPARAM_DATTYPE_HasField(u"GWLEVEL"_s)) << "the data type is not changed";
}

// The macro entries of the measurement settings open the macro editor once the program installed
// it: its text confirmed with OK comes back; its parameter picker gives the chosen parameter's
// field name. Without the editor both answer "cancelled".
TEST(InstalledDialogs, TheMacroEntriesOpenTheMacroEditor)
{
    TConfigurationScope configuration;
    TDataTypeFixture fix;
    QString macro = u"$GWS:GWDEPTH$"_s;
    // Called before the hooks are installed, which is why the scope is declared only below.
    // Without the editor the call must answer false at once and not wait for a dialog.
    EXPECT_FALSE(EditMeasurementMacroText(fix.GWS, 0, u"Formula"_s, QPoint(100, 100), macro));
    TProgramHooksScope hooks;
    bool seen = false;
    OnModal<TWFRM_DLG_EditMakro>(
        [](TWFRM_DLG_EditMakro& dialog) {
            EXPECT_EQ(dialog.Memo()->toPlainText(), u"$GWS:GWDEPTH$"_s);
            dialog.Memo()->setFocus();
            // The cursor is moved to the end first, so "*2" is appended to the macro and not put
            // in front of it.
            QTest::keyClick(dialog.Memo(), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(dialog.Memo(), u"*2"_s);
            QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        },
        &seen);
    EXPECT_TRUE(EditMeasurementMacroText(fix.GWS, 0, u"Formula"_s, QPoint(100, 100), macro));
    ASSERT_TRUE(seen);
    // The text comes back through the same variable that supplied the start value, and only after
    // OK.
    EXPECT_EQ(macro, u"$GWS:GWDEPTH$*2"_s);

    seen = false;
    OnModal<TWFRM_DLG_EditMakro>(
        [](TWFRM_DLG_EditMakro& dialog) { QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton); }, &seen);
    QString field;
    // A cancelled picker answers false and leaves the field name empty.
    EXPECT_FALSE(SelectMeasurementParameterMacro(fix.GWS, u"Parameter"_s, field, QPoint(100, 100)));
    ASSERT_TRUE(seen);
    EXPECT_TRUE(field.isEmpty());
}

// ---- Plausibility rules ----------------------------------------------------------------------------

// A rule's controls write mode, action, name and texts as they are clicked and typed; bound
// afresh the frame shows them and, left alone, writes nothing.
TEST(PlausibilityFrame, TheControlsWriteTheRuleAndSetupWritesNothing)
{
    TDataTypeFixture fix;
    // The arguments are the rule's name, its condition and its message text, which is left empty
    // here and typed into the memo below.
    TWClass_Plausibility* rule = fix.GWS->Plausibilities()->AddPlausibility(u"Depth"_s, u"$GWS:GWDEPTH$<0"_s,
                                                                            QString());
    ASSERT_NE(rule, nullptr);
    TPropertyFrameOn<TWFRM_Plausibility> f(rule);
    // Clicks near the left edge, where the indicator of a box or radio button is. The control can
    // be wider than its text, and its centre may then lie beside it.
    const auto click = [](QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    };
    click(f.Frame->RdbPlausible());
    EXPECT_EQ(rule->PlausiMode(), pm_Plausible);
    // Each click is checked on the rule before the next one, so every control is shown to write by
    // itself and at once.
    click(f.Frame->RbtReadOnly());
    EXPECT_EQ(rule->PlausiType(), pt_RecordReadOnly);
    click(f.Frame->RbtMessage());
    EXPECT_EQ(rule->PlausiType(), pt_Message);
    click(f.Frame->CbxEnabled());
    EXPECT_FALSE(rule->PlausiEnabled());
    f.Frame->EditName()->setFocus();
    // End puts the cursor behind "Depth", so the typed words are appended to the name.
    QTest::keyClick(f.Frame->EditName(), Qt::Key_End);
    QTest::keyClicks(f.Frame->EditName(), u" below ground"_s);
    EXPECT_EQ(rule->Name(), u"Depth below ground"_s);
    f.Frame->MemoMessage()->setFocus();
    QTest::keyClicks(f.Frame->MemoMessage(), u"Depth $GWS:GWDEPTH$"_s);
    EXPECT_EQ(rule->MessageMacro(), u"Depth $GWS:GWDEPTH$"_s);

    // The state is saved before the second frame is bound. Filling the controls fires the same
    // change signals as a user's input, and none of that may reach the rule.
    const QByteArray before = rule->SaveToBytes();
    TPropertyFrameOn<TWFRM_Plausibility> g(rule);
    EXPECT_TRUE(g.Frame->RdbPlausible()->isChecked());
    EXPECT_TRUE(g.Frame->RbtMessage()->isChecked());
    EXPECT_FALSE(g.Frame->CbxEnabled()->isChecked());
    // The setup is run once more by hand, so that a repeated refresh is covered as well as the
    // first one.
    g.Frame->RunSetupEdits();
    EXPECT_EQ(rule->SaveToBytes(), before);
}

// The name of a rule of an object table names the field to focus in brackets: without one the
// edit warns with the hint; an empty name is refused. A data type's rule needs no field.
TEST(PlausibilityFrame, AnObjectTablesRuleNamesItsField)
{
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    TWClass_Plausibility* rule = structure->Plausibilities()->AddPlausibility(u"Check"_s, u"1=1"_s, QString());
    TPropertyFrameOn<TWFRM_Plausibility> f(rule);
    // For the rule of a table the label itself carries the hint about the field in brackets, in
    // addition to the caption.
    EXPECT_EQ(f.Frame->LblName()->text(), LocalizedStringColon(2051) + u' ' + LocalizedString(9323));
    struct TCase
    {
        QString Typed;
        int32_t Image;
        QString Hint;
    };
    // "Check" lacks the bracketed field and gets a warning, "Check [DEPTH]" is complete, and a
    // name of blanks counts as empty and gets the refusal.
    for (const TCase& c : {TCase{u"Check"_s, 420, LocalizedString(9323)}, TCase{u"Check [DEPTH]"_s, 364, QString()},
                           TCase{u"   "_s, 93, LocalizedString(7042)}}) {
        SCOPED_TRACE(c.Typed.toStdString());
        f.Frame->EditName()->setFocus();
        f.Frame->EditName()->selectAll();
        QTest::keyClicks(f.Frame->EditName(), c.Typed);
        EXPECT_EQ(f.Frame->EditName()->Notify()->ImageIndex(), c.Image);
        int32_t image = -1;
        QString hint;
        // The text behind the mark is read by calling the check directly; it returns the image and
        // the hint through its last two arguments.
        f.Frame->ValidateName(c.Typed, image, hint);
        EXPECT_EQ(hint, c.Hint);
        // The name is stored as typed in all three cases, blanks included; the marks only comment
        // on it.
        EXPECT_EQ(rule->Name(), c.Typed);
    }

    TDataTypeFixture fix;
    // The same name without brackets, this time on a data type's rule, where it needs no warning.
    TWClass_Plausibility* own = fix.GWS->Plausibilities()->AddPlausibility(u"Check"_s, u"1=1"_s, QString());
    TPropertyFrameOn<TWFRM_Plausibility> g(own);
    EXPECT_EQ(g.Frame->LblName()->text(), LocalizedStringColon(2051));
    EXPECT_EQ(g.Frame->EditName()->Notify()->ImageIndex(), 364);
}

// The rules exported and imported again come under new names; a file that is no rule file is
// named in the error and leaves the list as it was; a cancelled import changes nothing.
TEST(PlausibilitiesFrame, ExportImportAndARefusedFile)
{
    TDataTypeFixture fix;
    TWClass_Plausibilities* rules = fix.GWS->Plausibilities();
    rules->AddPlausibility(u"Depth [GWDEPTH]"_s, u"$GWS:GWDEPTH$<0"_s, u"negative"_s);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"rules.txt"_s);
    TPropertyFrameOn<TWFRM_Plausibilities> f(rules);
    // The check after the cancelled import finds the one original rule, so the second rule below
    // is due to the file.
    ExportCancelledImportImport(*f.Frame, file, [&] { EXPECT_EQ(rules->Count(), 1); });
    ASSERT_EQ(rules->Count(), 2);
    // The number is put behind the whole name, so the field in brackets stays readable as part of
    // it.
    EXPECT_EQ(rules->Plausibility(1)->Name(), u"Depth [GWDEPTH] (2)"_s);
    EXPECT_EQ(rules->Plausibility(1)->MessageMacro(), u"negative"_s);

    // A formula line where a rule's name belongs.
    const QString wrong = folder.filePath(u"formulas.txt"_s);
    bool seen = false;
    {
        QFile out(wrong);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The file has the right heading, so it is recognised at first. The line below it is a
        // formula where a name in brackets has to come, and the complete rule after it must not be
        // taken over either.
        out.write("[PLAUSIBILITIES]\r\n$GWS:GWDEPTH$*2|GWLEVEL\r\n[Depth]\r\n$GWS:GWDEPTH$<0|\r\n");
    }
    const QByteArray before = rules->SaveToBytes();
    seen = false;
    AnswerFileDialog(wrong, &seen);
    {
        QStringList errors;
        // An error thrown while the click is handled ends up in the application's exception hook
        // and not in the test. The hook is replaced for this click to collect the messages.
        const TApplicationExceptionHook previous = SetApplicationExceptionHook([&errors](const std::exception& e) {
            if (const auto* error = dynamic_cast<const EBorlexError*>(&e))
                errors.append(error->Message());
        });
        QTest::mouseClick(f.Frame->BtnImport(), Qt::LeftButton);
        // The hook refers to the local list of errors, so the former one has to be back before the
        // block ends.
        SetApplicationExceptionHook(previous);
        EXPECT_TRUE(seen);
        ASSERT_EQ(errors.size(), 1);
        // The message is made of two parts, one with the name of the file and one with the reason;
        // both must be in it.
        EXPECT_TRUE(errors[0].contains(LocalizedStringFmt(1044, {TWVariant(wrong)}))) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(LocalizedString(7537))) << errors[0].toStdString();
    }
    // The comparison of the bytes covers the rules themselves, not only their number.
    EXPECT_EQ(rules->SaveToBytes(), before);

    // Without the right to edit the system configuration neither button can be used.
    TConfigurationScope configuration;
    // The right is changed in the file and the configuration is then created again from the same
    // folder, so the new one starts with the changed value.
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"0"_s);
    BorlexConfig()->SaveBorlexIniFile();
    // This frees the configuration made by the scope; the one created next is freed by the scope's
    // destructor, so each creation has its release.
    FreeConfiguration();
    CreateConfiguration({QString(), configuration.Folder.path(), false, QString()});
    ASSERT_FALSE(BorlexConfig()->ConfigSystem()->SystemEdit());
    TPropertyFrameOn<TWFRM_Plausibilities> locked(rules);
    EXPECT_FALSE(locked.Frame->BtnImport()->isEnabled());
    EXPECT_FALSE(locked.Frame->BtnExport()->isEnabled());
    // The rules can still be looked at; only exchanging them through files is locked.
    EXPECT_TRUE(locked.Frame->CollectionFrame()->isVisible());
}

// ---- The windows the measurement model asks -----------------------------------------------------------

// The program's question before a data model changes names the data type and its mode; only
// "Proceed" answers yes. The exchange files are chosen in the program's file dialog.
TEST(MeasurementDialogs, TheModelQuestionAndTheFileDialogsAnswerAsTheUserChose)
{
    TProgramHooksScope hooks;
    TDataTypeFixture fix;
    fix.GWS->SetDisplayNameCLDefault(u"Groundwater levels"_s);
    struct TCase
    {
        uint16_t Mode;
        uint16_t Question;
        bool Proceed;
    };
    // Each mode has a question of its own: 6293 asks with 7556, 6292 with 7555 and 7982 with 7984.
    // The middle case declines, so both answers are covered.
    for (const TCase& c : {TCase{6293, 7556, true}, TCase{6292, 7555, false}, TCase{7982, 7984, true}}) {
        SCOPED_TRACE(c.Mode);
        bool seen = false;
        OnModal<TFrmDatMakAsk>(
            [&c](TFrmDatMakAsk& dialog) {
                EXPECT_EQ(dialog.LabDatTyp()->text(), u"Groundwater levels"_s);
                // The name appears plain in its label and in quotation marks within the question.
                EXPECT_EQ(dialog.LabAsk()->text(),
                          LocalizedStringFmt(c.Question, {TWVariant(u"'Groundwater levels'"_s)}));
                // Cancel is the default button, so pressing Enter without reading doesn't change
                // the data model.
                EXPECT_TRUE(dialog.BtnCancel()->isDefault());
                QTest::mouseClick(c.Proceed ? dialog.BtnOk() : dialog.BtnCancel(), Qt::LeftButton);
            },
            &seen);
        EXPECT_EQ(AskDataTypeModelChange(c.Mode, *fix.GWS), c.Proceed);
        EXPECT_TRUE(seen);
    }

    QTemporaryDir folder;
    const QString file = folder.filePath(u"formulas.txt"_s);
    QString chosen;
    bool seen = false;
    AnswerFileDialog(file, &seen);
    // The filter consists of a caption and a pattern, separated by a bar. The chosen file comes
    // back in the last argument, and the result tells whether one was chosen.
    EXPECT_TRUE(IBorlexMeasurementDialogs::Current().ExecuteSaveDialog(u"Formulas (*.txt)|*.txt"_s, chosen));
    EXPECT_TRUE(seen);
    // Only the file name is compared, as the dialog may return the folder in another spelling.
    EXPECT_EQ(QFileInfo(chosen).fileName(), u"formulas.txt"_s);
    seen = false;
    // The name from the save dialog is cleared first, so that the empty value below says something
    // about the cancelled dialog.
    chosen.clear();
    AnswerFileDialog(QString(), &seen);
    EXPECT_FALSE(IBorlexMeasurementDialogs::Current().ExecuteOpenDialog(u"Formulas (*.txt)|*.txt"_s, chosen));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(chosen.isEmpty());
}
