// The small dialogs of the graphic editor, offscreen: preferences, image export, snap distance,
// attribute structure and entry selection, each filled by clicks and typed keys as a user does.
#include "ButtonHintCheck.h"
#include "MessageDialogRecorder.h"
#include "TW_OutsideTools.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_AttrStruct.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Export.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Preferences.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Snap.h"
#include "gui/Ext_ColorDialog.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TWFRM_DLG_SelectListViewEntries.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace GraphicEditorDialogsTestDetail {

// Runs the handler on the modal dialog of the class once it shows (as the active window, so that
// its fields see the focus come and go); a dialog the handler left open is cancelled.
template <class T> void OnDialog(std::function<void(T&)> handler)
{
    // The zero timer is queued before the caller opens its dialog, so it fires inside the event
    // loop the modal dialog runs. The handler is captured by value because OnDialog has returned
    // by then. What the handler itself captures by reference must live until the call that opens
    // the dialog has returned, so OnDialog belongs directly before that call.
    QTimer::singleShot(0, [handler] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        // An ASSERT inside a lambda leaves just that lambda. Here it skips the handler and marks
        // the test failed; inside a handler it ends the handler early, and the code after the
        // handler call still closes the dialog.
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
        dialog->activateWindow();
        handler(*dialog);
        // A dialog left open would keep its modal call from returning, and the test would hang
        // instead of failing.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Replaces the field's text key by key.
void TypeInto(TBorlexSpinEdit* field, const QString& text)
{
    // The Delete key empties the field even when the text is empty, as typing "" sends no key at
    // all; the cases with u"" depend on that. Typing "150" passes through 1 and 15, so anything
    // linked to the field sees those values too.
    field->setFocus();
    field->Editor()->selectAll();
    QTest::keyClick(field->Editor(), Qt::Key_Delete);
    QTest::keyClicks(field->Editor(), text);
}

// A click on the button; on its box where the button is a check box or radio button, whose text
// may end before the middle of a wide one.
void Click(QAbstractButton* button)
{
    const bool boxed = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    // The point lies 6 pixels from the left edge at half height, which is on the box. The middle
    // of a check box stretched over a wide layout can lie right of its caption, where Qt ignores
    // the click.
    const QPoint at = boxed ? QPoint(6, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// Chooses the combo box's item with the arrow keys.
void ChooseItem(QComboBox* box, int item)
{
    // The item must be an index the box holds, because the two loops end only when the current
    // index equals it. Going from 5 to 0 sends five Up keys, so the dialog also reacts to the
    // items in between, as it would for a user.
    box->setFocus();
    while (box->currentIndex() < item)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > item)
        QTest::keyClick(box, Qt::Key_Up);
}

// The push and tool buttons of the window that lack a tooltip or a picture (a text alone is not
// enough here).
QStringList ButtonsWithoutHintOrPicture(const QWidget& window)
{
    QStringList found;
    // The result holds object names, so a failing comparison with an empty QStringList prints
    // which buttons are at fault.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Skipped are the tab bar with the scroll buttons it makes for itself, and buttons that
        // are hidden relative to the window. Buttons on a page that is not in front count as
        // hidden, so a dialog with pages has to be checked once per page.
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button) ||
            button->inherits("QTabBar") || qobject_cast<const QTabBar*>(button->parentWidget()) ||
            !button->isVisibleTo(&window))
            continue;
        if (button->toolTip().trimmed().isEmpty() || button->icon().isNull())
            found.append(button->objectName());
    }
    return found;
}

// Makes message texts comparable whatever their line breaks: "a\r\nb" and "a  b" both become "a
// b".
QString Flat(const QString& text)
{
    return QString(text).replace(u"\r\n"_s, u" "_s).simplified();
}

// The registry key under which these tests look up what the dialogs stored; sections such as
// "Graphic", "WMFEMF" and "UserPalOpt" lie below it.
const QString SubKey = u"ChildWindows\\GRFMAIN"_s;

// The editor options and the window settings at their start values, a registry of the test's own,
// the sign registry of a system library folder holding "BRLXDEF" and "MYSIGNS".
class GraphicEditorDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copying, renaming and copying again leaves the same library under two names, so a test
        // can switch to MYSIGNS and know that it loads. The list is read after that, since it has
        // to find both files.
        TW_SignRegistriesScope::CopyDefaultLibrary(u"BRLXDEF.SGN"_s, Signs.Folder());
        QFile::rename(Signs.Folder() + u"BRLXDEF.SGN"_s, Signs.Folder() + u"MYSIGNS.SGN"_s);
        TW_SignRegistriesScope::CopyDefaultLibrary(u"BRLXDEF.SGN"_s, Signs.Folder());
        SignRegistry()->ReadSignList();
        // Options and settings are shared by the whole process and the dialogs change them on OK.
        // They are reset here and again in TearDown, so that neither an earlier test nor a failed
        // one leaks its values into the next.
        GraphicEditorOptions() = TGraphicEditorOptions();
        GraphicsWindowSettings().Values() = TGraphicsWindowSettings();
    }
    void TearDown() override
    {
        GraphicEditorOptions() = TGraphicEditorOptions();
        GraphicsWindowSettings().Values() = TGraphicsWindowSettings();
    }
    static int32_t StoredInteger(const QString& section, const QString& name)
    {
        // The default -12345 stands for "not stored": no test writes it, so getting it back proves
        // that the value is absent from the registry.
        return ExtReg_ReadInteger(SubKey, section, name, -12345);
    }
    // Being a member, it is constructed before SetUp runs and destroyed after TearDown, so its
    // folder is there for the whole test.
    TW_SignRegistriesScope Signs;
};

} // namespace GraphicEditorDialogsTestDetail

using namespace GraphicEditorDialogsTestDetail;

// ---- Preferences -------------------------------------------------------------------------------

TEST_F(GraphicEditorDialogs, PreferencesShowTheOptionsAndTheMemoryInUse)
{
    // Set to something other than the start value, so that the checked RBRight below proves the
    // dialog read the option.
    GraphicEditorOptions().PropertyAlign = 1;
    GraphicsWindowSettings().Values().PaletteDirectory = u"/data/Palettes/"_s;
    bool seen = false;
    OnDialog<TDLG_GRF_Umgebung>([&](TDLG_GRF_Umgebung& dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(1544));
        EXPECT_EQ(ButtonsThatSayNothing(dialog), QStringList());
        for (int page = 0; page < 4; ++page) {
            // Each page is brought to the front first, because the check passes over buttons on
            // hidden pages.
            dialog.PageC()->setCurrentIndex(page);
            EXPECT_EQ(ButtonsWithoutHintOrPicture(dialog), QStringList()) << page;
        }
        dialog.PageC()->setCurrentIndex(0);
        ASSERT_EQ(dialog.PageC()->count(), 4);
        EXPECT_EQ(dialog.PageC()->tabText(2), LocalizedString(1704) + u" / "_s + LocalizedString(3064));
        EXPECT_EQ(dialog.P1_EdSelWide()->Text(), u"3"_s);
        EXPECT_EQ(dialog.DefCol()->Color(), 0xC0C0C0u);
        EXPECT_EQ(dialog.FixCol()->Color(), 0x50A7FFu);
        EXPECT_TRUE(dialog.RBRight()->isChecked());
        EXPECT_TRUE(dialog.CBShowFrameIcons()->isChecked());
        EXPECT_EQ(dialog.P1_LBPal()->text(), u"/data/Palettes/"_s) << "kept as stored, names differ by case";
        // The field shows the undo steps as one less than UndoStepCount: the start value 6 appears
        // as 5. The memory limit is shown in KB.
        EXPECT_EQ(dialog.P2_REMaxStep()->Text(), u"5"_s);
        EXPECT_EQ(dialog.P2_REMaxMem()->Text(), u"5000"_s);
        // One undo step in the surface reads as none kept.
        EXPECT_EQ(dialog.P2_ActMem()->text(), LocalizedStringFmt(1550, {TWVariant(3), TWVariant(0)}));
        EXPECT_TRUE(dialog.RBWMF()->isChecked());
        EXPECT_EQ(dialog.CBDefS()->currentText(), u"BRLXDEF"_s);
        EXPECT_EQ(dialog.CBChangeBRLXDEF()->currentText(), u"BRLXDEF"_s);
        // The mode counts the pages from one: 3 opens the page with index 2, and 2 the page with
        // index 1.
        dialog.SetHelpCtrlClassMode(3);
        EXPECT_EQ(dialog.PageC()->currentIndex(), 2);
        dialog.SetHelpCtrlClassMode(2);
        EXPECT_EQ(dialog.PageC()->currentIndex(), 1);
        Click(dialog.ButtonCancel());
    });
    // The arguments are the undo steps in use and their memory in bytes, so 3 * 1024 appears as 3
    // in the text checked above and one step as 0.
    ExecuteGraphicPreferencesDialog(1, 3 * 1024, {}, nullptr);
    // Without this flag the test would pass its expectations even if no dialog had opened, as
    // those inside the handler would simply not run.
    EXPECT_TRUE(seen);
    EXPECT_EQ(StoredInteger(u"Graphic"_s, u"MarkerWide"_s), -12345) << "Cancel writes nothing";
}

// Whole numbers outside the limits are replaced without a message, unlike the other fields of this
// dialog. The fallbacks are 10 steps and 5000 KB, so a typed 50 steps and 50 KB end as 10 and
// 5000. Steps of 0 and 20 and memory of 100 and 500000 are still accepted.
TEST_F(GraphicEditorDialogs, PreferencesTakeTheUndoLimitsWithTheirFallbacks)
{
    struct TCase
    {
        const char16_t* Steps;
        const char16_t* Memory;
        // Count is what the options hold and StoredCount what the registry holds, which is one
        // less: 20 typed steps are stored as 20 and kept as 21. Even 0 steps leave a count of 1.
        int32_t Count;
        int32_t StoredCount;
        int32_t MemoryKB;
    };
    for (const TCase& c : {TCase{u"20", u"500000", 21, 20, 500000}, TCase{u"0", u"100", 1, 0, 100},
                           TCase{u"50", u"50", 11, 10, 5000}, TCase{u"21", u"500001", 11, 10, 5000}}) {
        SCOPED_TRACE(QString::fromUtf16(c.Steps).toStdString());
        // Each case starts from the start values again; otherwise the numbers taken by the case
        // before would show up in the fields.
        GraphicEditorOptions() = TGraphicEditorOptions();
        TMessageDialogRecorder messages;
        OnDialog<TDLG_GRF_Umgebung>([&](TDLG_GRF_Umgebung& dialog) {
            dialog.PageC()->setCurrentIndex(1);
            TypeInto(dialog.P2_REMaxStep(), QString::fromUtf16(c.Steps));
            TypeInto(dialog.P2_REMaxMem(), QString::fromUtf16(c.Memory));
            Click(dialog.ButtonOK());
        });
        ExecuteGraphicPreferencesDialog(4, 0, {}, nullptr);
        EXPECT_EQ(messages.Requests.size(), 0u);
        EXPECT_EQ(GraphicEditorOptions().UndoStepCount, c.Count);
        // The options count bytes while the field and the registry count KB: 5000 becomes 5120000.
        EXPECT_EQ(GraphicEditorOptions().UndoStepMemory, int64_t(c.MemoryKB) * 1024);
        EXPECT_EQ(StoredInteger(u"Graphic"_s, u"UndoStepCount"_s), c.StoredCount);
        EXPECT_EQ(StoredInteger(u"Graphic"_s, u"UndoStepMemory"_s), c.MemoryKB);
    }
}

// Goes through the pages once, changes a setting of every kind and checks it in both places OK
// writes to: the options in memory and, for several of them, the registry. The sign library
// replacement is the exception, as it acts on its own button.
TEST_F(GraphicEditorDialogs, PreferencesStoreMarkersColoursAndSwitches)
{
    // The comma has to be the decimal separator for "2,5" to be read as two and a half. The scope
    // object holds the changed format until the test ends.
    TWFormatSettings german = UserFormatSettings();
    german.DecimalSeparator = u',';
    const TWFormatSettingsScope scope(german);
    // The hook stands in for running the colour dialog: it picks the colour and answers Accepted,
    // so the click on FixCol needs no second modal handler. It is process-wide and is therefore
    // cleared once the dialog has closed.
    SetColorDialogRun([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x10, 0x20, 0x30));
        return int(QDialog::Accepted);
    });
    int replaced = 0;
    OnDialog<TDLG_GRF_Umgebung>([&](TDLG_GRF_Umgebung& dialog) {
        TypeInto(dialog.P1_EdSelWide(), u"20"_s);
        Click(dialog.FixCol());
        Click(dialog.PPDraw());
        Click(dialog.RBRight());
        // A click toggles, and this option starts switched on, so the test expects it to be off
        // afterwards.
        Click(dialog.CBShowAlignLines());
        dialog.PageC()->setCurrentIndex(2);
        TypeInto(dialog.P1_EdLineFact(), u"7"_s);
        Click(dialog.RBEMF());
        Click(dialog.CBScale());
        TypeInto(dialog.RWMFFakt(), u"2,5"_s);
        dialog.PageC()->setCurrentIndex(3);
        ChooseItem(dialog.CBDefS(), int(dialog.CBDefS()->findText(u"MYSIGNS"_s)));
        ChooseItem(dialog.CBChangeBRLXDEF(), int(dialog.CBChangeBRLXDEF()->findText(u"MYSIGNS"_s)));
        // The button calls the function passed to ExecuteGraphicPreferencesDialog right away. The
        // counter is checked before OK and again at the end, which shows that OK does not call it
        // a second time.
        Click(dialog.BTChange());
        EXPECT_EQ(replaced, 1) << "at once, without OK";
        Click(dialog.ButtonOK());
    });
    ExecuteGraphicPreferencesDialog(
        1, 0, [&replaced] { ++replaced; }, nullptr);
    SetColorDialogRun({});
    const TGraphicEditorOptions& o = GraphicEditorOptions();
    EXPECT_EQ(o.MarkerWide, 20);
    // The repaint margin of the handles.
    EXPECT_EQ(o.MarkerWideOuter, 21);
    // Colours are kept with blue in the high byte and red in the low one: red 0x10, green 0x20 and
    // blue 0x30 give 0x302010.
    EXPECT_EQ(o.FixedSelectionColor, 0x302010u);
    EXPECT_TRUE(o.ShowPositionPoint);
    EXPECT_EQ(o.PropertyAlign, 1);
    EXPECT_FALSE(o.ShowAlignLines);
    EXPECT_EQ(o.LinePrintFaktor, 7);
    EXPECT_FALSE(o.WMFToClipBoard);
    EXPECT_TRUE(o.UseScale);
    EXPECT_DOUBLE_EQ(o.Scale, 2.5) << "a decimal comma, never 25";
    EXPECT_EQ(StoredInteger(u"Graphic"_s, u"MarkerWide"_s), 20);
    EXPECT_EQ(StoredInteger(u"Graphic"_s, u"FixedSelectionColor"_s), 0x302010);
    // The registry text has a decimal point although the user typed a comma, so the stored number
    // does not depend on the user's format settings.
    EXPECT_EQ(ExtReg_ReadString(SubKey, u"WMFEMF"_s, u"Scale"_s, QString()), u"2.5"_s);
    EXPECT_EQ(ExtReg_ReadString(SubKey, u"UserPalOpt"_s, u"ChangeBRLXDEF"_s, QString()), u"MYSIGNS"_s);
    EXPECT_EQ(ExtReg_ReadString(SubKey, u"UserPalOpt"_s, u"DefaultSignLIB"_s, QString()), u"MYSIGNS"_s);
    EXPECT_EQ(SignRegistry()->DefaultSignTable(), u"MYSIGNS"_s);
    // Choosing the default library also loads it; its name in the registry alone would not give a
    // library here.
    EXPECT_NE(SignRegistry()->FindSignLib(u"MYSIGNS"_s), nullptr);
    EXPECT_EQ(replaced, 1);
}

// A value out of its range or no whole number is refused with the message at the field; the
// dialog stays open and nothing is stored.
TEST_F(GraphicEditorDialogs, PreferencesRefuseTypedValuesAndKeepTheDialogOpen)
{
    TWFormatSettings german = UserFormatSettings();
    german.DecimalSeparator = u',';
    const TWFormatSettingsScope scope(german);
    struct TCase
    {
        int Page;
        const char16_t* Typed;
        QString Message;
    };
    // Picks the number field to type into by page: the marker width on page 0, the undo steps on
    // page 1, the line factor on page 2.
    const auto field = [](TDLG_GRF_Umgebung& dialog, int page) {
        return page == 0 ? dialog.P1_EdSelWide() : page == 1 ? dialog.P2_REMaxStep() : dialog.P1_EdLineFact();
    };
    // The limits are 3 to 20 for the marker width and 1 to 50 for the line factor. The undo steps
    // replace a whole number out of range silently, yet "2,5" is refused there as well, because it
    // is no whole number. An empty field gets the same message as a fraction.
    for (const TCase& c :
         {TCase{0, u"25", OutOfRangeMessage(3, 20, 0)}, TCase{0, u"3,5", LocalizedString(6067)},
          TCase{1, u"2,5", LocalizedString(6067)}, TCase{2, u"51", OutOfRangeMessage(1, 50, 0)},
          TCase{2, u"", LocalizedString(6067)}}) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        // A new recorder for each case, so that the count of one message below belongs to this
        // case alone.
        TMessageDialogRecorder messages;
        bool stayed = false;
        OnDialog<TDLG_GRF_Umgebung>([&](TDLG_GRF_Umgebung& dialog) {
            dialog.PageC()->setCurrentIndex(c.Page);
            TypeInto(field(dialog, c.Page), QString::fromUtf16(c.Typed));
            Click(dialog.ButtonOK());
            // Read between the two clicks: after OK the dialog must still be there, and Cancel
            // then closes it.
            stayed = dialog.isVisible();
            Click(dialog.ButtonCancel());
        });
        ExecuteGraphicPreferencesDialog(1, 0, {}, nullptr);
        EXPECT_TRUE(stayed);
        ASSERT_EQ(messages.Requests.size(), 1u);
        EXPECT_EQ(Flat(messages.Texts()[0]), Flat(c.Message));
        // On pages 1 and 2 the marker width field holds a valid 3, and still it is not stored. A
        // refused value on any of these pages must stop OK before the first setting is written.
        EXPECT_EQ(StoredInteger(u"Graphic"_s, u"MarkerWide"_s), -12345);
        EXPECT_EQ(GraphicEditorOptions().MarkerWide, 3);
        EXPECT_EQ(GraphicEditorOptions().UndoStepCount, 6);
    }
}

// Stored 25 steps are above the limit of 20 and a stored width of 2 is below 3, so both fall back
// to their start values, 5 and 3. Note the difference from typed steps out of range, which become
// 10.
TEST_F(GraphicEditorDialogs, PreferencesShowStoredValuesOutOfRangeAsTheirStartValues)
{
    ExtReg_WriteInteger(SubKey, u"Graphic"_s, u"UndoStepCount"_s, 25);
    ExtReg_WriteInteger(SubKey, u"Graphic"_s, u"MarkerWide"_s, 2);
    ExtReg_WriteString(SubKey, u"WMFEMF"_s, u"Scale"_s, u"0.1234567891"_s);
    // The dialog shows the options in memory, so the values just written to the registry have to
    // be read into them first.
    ReadGraphicEditorOptions();
    OnDialog<TDLG_GRF_Umgebung>([](TDLG_GRF_Umgebung& dialog) {
        EXPECT_EQ(dialog.P2_REMaxStep()->Text(), u"5"_s) << "6 steps";
        EXPECT_EQ(dialog.P1_EdSelWide()->Text(), u"3"_s);
        // OK writes back what the fields show.
        Click(dialog.ButtonOK());
    });
    ExecuteGraphicPreferencesDialog(1, 0, {}, nullptr);
    EXPECT_EQ(StoredInteger(u"Graphic"_s, u"UndoStepCount"_s), 5);
    EXPECT_EQ(StoredInteger(u"Graphic"_s, u"MarkerWide"_s), 3);
    // The untouched scale factor keeps its decimals beyond the eight the field shows.
    EXPECT_DOUBLE_EQ(GraphicEditorOptions().Scale, 0.1234567891);
}

// The palette folder is kept as chosen, in its own letters, and stored with OK.
TEST_F(GraphicEditorDialogs, ThePaletteFolderIsChosenInTheFolderDialog)
{
    QTemporaryDir base;
    // Capitals and a blank in the name show that the path is neither changed in case nor cut.
    const QString folder = base.filePath(u"Palettes Mixed"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    OnDialog<TDLG_GRF_Umgebung>([&](TDLG_GRF_Umgebung& dialog) {
        EXPECT_FALSE(dialog.P1_SpeedPal()->icon().isNull());
        // This second handler is queued while the first one runs, and before the click that opens
        // the folder dialog. By the time it fires, the folder dialog is the active modal widget,
        // which is what OnDialog looks up.
        OnDialog<QFileDialog>([&](QFileDialog& files) {
            EXPECT_EQ(files.windowTitle(), LocalizedStringColon(1658));
            files.setDirectory(folder);
            // QFileDialog declares accept as protected, so it is called through QDialog, where it
            // is public. It is virtual, so the file dialog's own version still runs.
            static_cast<QDialog&>(files).accept();
        });
        Click(dialog.P1_SpeedPal());
        // The folder is shown with a slash at its end, and with OK it reaches the registry and the
        // settings in that same form.
        EXPECT_EQ(dialog.P1_LBPal()->text(), folder + u'/');
        Click(dialog.ButtonOK());
    });
    ExecuteGraphicPreferencesDialog(1, 0, {}, nullptr);
    EXPECT_EQ(ExtReg_ReadString(SubKey, u"UserPalOpt"_s, u"Directory"_s, QString()), folder + u'/');
    EXPECT_EQ(GraphicsWindowSettings().Values().PaletteDirectory, folder + u'/');
}

// The help of each page; the sign page has none.
TEST_F(GraphicEditorDialogs, TheHelpButtonsShowTheTopicsOfTheirDialogs)
{
    std::vector<int32_t> topics;
    // The hook records the topics instead of showing any help. It refers to the local vector, so
    // the previous hook must be back in place before the test returns.
    const TShowHelpTopicHook previous =
        SetShowHelpTopicHook([&topics](int32_t topic) { topics.push_back(topic); });
    OnDialog<TDLG_GRF_Umgebung>([](TDLG_GRF_Umgebung& dialog) {
        for (int page = 0; page < 4; ++page) {
            dialog.PageC()->setCurrentIndex(page);
            // The first three pages add one topic each. On the last page the button is disabled,
            // so five topics are expected in all: three from here, one from the export and one
            // from the snap dialog.
            if (page < 3)
                Click(dialog.ButtonHelp());
            else
                EXPECT_FALSE(dialog.ButtonHelp()->isEnabled());
        }
        Click(dialog.ButtonCancel());
    });
    ExecuteGraphicPreferencesDialog(1, 0, {}, nullptr);
    OnDialog<TDLG_GRF_ExportBild>([](TDLG_GRF_ExportBild& dialog) {
        Click(dialog.ButtonHelp());
        Click(dialog.ButtonCancel());
    });
    TWL_ExportParams params;
    ExecuteImageExportDialog(params, nullptr);
    OnDialog<TDLG_GRF_ObjectSnap>([](TDLG_GRF_ObjectSnap& dialog) {
        Click(dialog.ButtonHelp());
        Click(dialog.ButtonCancel());
    });
    int32_t distance = 20;
    ExecuteObjectSnapDialog(distance, QPoint(100, 100), nullptr);
    SetShowHelpTopicHook(previous);
    EXPECT_EQ(topics, (std::vector<int32_t>{3226, 3227, 3228, 3470, 3379}));
}

// A default sign library that does not load is reported; the dialog stays and nothing is taken.
TEST_F(GraphicEditorDialogs, ADefaultSignLibraryThatDoesNotLoadChangesNothing)
{
    {
        // The inner block closes the file, so that its content is on disk before the folder is
        // read. Reading the list does not check the content: BROKEN is offered in the combo box
        // all the same and fails when OK tries to load it.
        QFile broken(Signs.Folder() + u"BROKEN.SGN"_s);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray("no sign library at all"));
    }
    SignRegistry()->ReadSignList();
    QStringList errors;
    // The load error arrives at this hook instead of leaving the dialog. The hook refers to the
    // local list, so the previous one is put back before the list goes away.
    const TApplicationExceptionHook previous = SetApplicationExceptionHook(
        [&errors](const std::exception& e) { errors.append(QString::fromUtf8(e.what())); });
    bool stayed = false;
    OnDialog<TDLG_GRF_Umgebung>([&](TDLG_GRF_Umgebung& dialog) {
        // A valid width of 9 goes along with the broken library. That it is neither taken nor
        // stored shows that the library is loaded before any other setting is accepted.
        TypeInto(dialog.P1_EdSelWide(), u"9"_s);
        dialog.PageC()->setCurrentIndex(3);
        ChooseItem(dialog.CBDefS(), int(dialog.CBDefS()->findText(u"BROKEN"_s)));
        Click(dialog.ButtonOK());
        stayed = dialog.isVisible();
        Click(dialog.ButtonCancel());
    });
    ExecuteGraphicPreferencesDialog(1, 0, {}, nullptr);
    SetApplicationExceptionHook(previous);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(GraphicEditorOptions().MarkerWide, 3);
    EXPECT_EQ(StoredInteger(u"Graphic"_s, u"MarkerWide"_s), -12345);
    EXPECT_EQ(SignRegistry()->DefaultSignTable(), u"BRLXDEF"_s);
}

// ---- Image export --------------------------------------------------------------------------------

TEST_F(GraphicEditorDialogs, ExportShowsTheLargerSideInPixels)
{
    // Sizes are in tenths of a millimetre. For 2970, that is 297 mm or 11.69 inches, 300 DPI give
    // 3508 pixels. With a portal resolution the pixels are fixed and the DPI follow: 1200 / 11.69
    // is 102.6, shown as 103.
    struct TCase
    {
        int32_t CurMaxSize;
        int32_t PortalResolution;
        int32_t DPI;
        const char16_t* Pixels;
        const char16_t* ShownDPI;
    };
    // A3 at 300 DPI; a portal graphic of 1200 pixels; a graphic without an extent keeps the kept
    // resolution and DPI.
    for (const TCase& c : {TCase{2970, -1, 300, u"3508", u"300"}, TCase{2970, 1200, 300, u"1200", u"103"},
                           TCase{0, -1, 300, u"1000", u"300"}, TCase{0, 1200, 150, u"1200", u"150"}}) {
        SCOPED_TRACE(c.CurMaxSize);
        TWL_ExportParams params;
        params.FileType = eft_PNG;
        params.CurMaxSize = c.CurMaxSize;
        params.PortalResolution = c.PortalResolution;
        params.DPI = c.DPI;
        OnDialog<TDLG_GRF_ExportBild>([&](TDLG_GRF_ExportBild& dialog) {
            EXPECT_EQ(dialog.EDRes()->Text(), QString::fromUtf16(c.Pixels));
            EXPECT_EQ(dialog.EDDPI()->Text(), QString::fromUtf16(c.ShownDPI));
            if (c.CurMaxSize == 0) {
                // Nothing to divide by: the fields are not linked.
                TypeInto(dialog.EDDPI(), u"200"_s);
                EXPECT_EQ(dialog.EDRes()->Text(), QString::fromUtf16(c.Pixels));
            }
            Click(dialog.ButtonOK());
        });
        ASSERT_TRUE(ExecuteImageExportDialog(params, nullptr));
        EXPECT_EQ(params.MaxRes, QString::fromUtf16(c.Pixels).toInt());
        // Neither the 103 worked out for the portal graphic nor the typed 200 gets back to the
        // caller; the pixels are the result.
        EXPECT_EQ(params.DPI, c.DPI) << "the dialog keeps the DPI";
    }
}

// The two fields follow each other through the extent of 297 mm: 150 DPI give 1754 pixels, and
// 1000 pixels give 85.5, shown as 86 DPI. The rest walks through the formats and returns to JPG,
// to show that the values entered survive the change of format.
TEST_F(GraphicEditorDialogs, ExportLinksResolutionAndDPIAndShowsThePanelsOfTheFormat)
{
    TWL_ExportParams params;
    params.FileType = eft_JPG;
    params.CurMaxSize = 2970;
    params.ColRes = 2;
    params.JPGCom = 60;
    OnDialog<TDLG_GRF_ExportBild>([&](TDLG_GRF_ExportBild& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(1410));
        EXPECT_EQ(ButtonsThatSayNothing(dialog), QStringList());
        EXPECT_EQ(ButtonsWithoutHintOrPicture(dialog), QStringList());
        EXPECT_EQ(dialog.CbxFileTypes()->count(), 7);
        EXPECT_EQ(dialog.CbxFileTypes()->currentText(), LocalizedString(2635));
        EXPECT_TRUE(dialog.ColorDepth(2)->isChecked());
        EXPECT_TRUE(dialog.RGColor()->isEnabled());
        EXPECT_TRUE(dialog.TQu()->isEnabled());
        EXPECT_EQ(dialog.Lc()->text(), u"60"_s);
        TypeInto(dialog.EDDPI(), u"150"_s);
        EXPECT_EQ(dialog.EDRes()->Text(), u"1754"_s);
        TypeInto(dialog.EDRes(), u"1000"_s);
        EXPECT_EQ(dialog.EDDPI()->Text(), u"86"_s);
        // Page Up moves the quality slider by its page step. The exact value is left open, so the
        // end of the test just asks for more than 60 and for the same value in the options.
        QTest::keyClick(dialog.TQu(), Qt::Key_PageUp);
        // JPG to PNG keeps the colour depth, which PNG does not use.
        ChooseItem(dialog.CbxFileTypes(), 5);
        EXPECT_TRUE(dialog.ColorDepth(2)->isChecked());
        EXPECT_FALSE(dialog.RGColor()->isEnabled());
        EXPECT_FALSE(dialog.TQu()->isEnabled());
        // The items used in these tests are 0 for WMF, 1 for EMF, 2 for DXF, 4 for JPG, 5 for PNG
        // and 6 for PDF. A PDF has no options, and exactly one of the four panels may show.
        ChooseItem(dialog.CbxFileTypes(), 6);
        EXPECT_TRUE(dialog.PanelNoOptions()->isVisible());
        EXPECT_FALSE(dialog.PanelBitmapOptions()->isVisible());
        EXPECT_FALSE(dialog.PanelDXFOptions()->isVisible());
        EXPECT_FALSE(dialog.PanelWMFOptions()->isVisible());
        ChooseItem(dialog.CbxFileTypes(), 0);
        EXPECT_TRUE(dialog.PanelWMFOptions()->isVisible());
        EXPECT_EQ(dialog.LBScale()->text(), LocalizedString(1326));
        ChooseItem(dialog.CbxFileTypes(), 4);
        Click(dialog.ButtonOK());
    });
    ASSERT_TRUE(ExecuteImageExportDialog(params, nullptr));
    EXPECT_EQ(params.FileType, eft_JPG);
    EXPECT_EQ(params.MaxRes, 1000);
    EXPECT_EQ(params.ColRes, 2);
    EXPECT_GT(params.JPGCom, 60);
    // OK also keeps the answer in the editor options, next to the caller's record.
    EXPECT_EQ(GraphicEditorOptions().ImageLargestSide, 1000);
    EXPECT_EQ(GraphicEditorOptions().ImagePixelFormat, 2);
    EXPECT_EQ(GraphicEditorOptions().ImageJpegQuality, params.JPGCom);
}

// Two kinds of state with different rules: the DXF options are stored with each click and survive
// Cancel, while the record passed by the caller changes with OK alone.
TEST_F(GraphicEditorDialogs, ExportWritesTheDXFOptionsAtOnceAndCancelKeepsTheParameters)
{
    TWL_ExportParams params;
    params.FileType = eft_DXF;
    params.CurMaxSize = 2100;
    OnDialog<TDLG_GRF_ExportBild>([&](TDLG_GRF_ExportBild& dialog) {
        EXPECT_TRUE(dialog.PanelDXFOptions()->isVisible());
        EXPECT_TRUE(dialog.RBDXFBlocks()->isChecked());
        EXPECT_TRUE(dialog.RBcmm()->isChecked());
        Click(dialog.RBmm());
        Click(dialog.RBDXFLiniear());
        Click(dialog.CBDXFRemSolid());
        // Changes the format as well, so that the untouched FileType after Cancel means something.
        ChooseItem(dialog.CbxFileTypes(), 5);
        Click(dialog.ButtonCancel());
    });
    EXPECT_FALSE(ExecuteImageExportDialog(params, nullptr));
    EXPECT_EQ(params.FileType, eft_DXF) << "Cancel leaves the caller's record";
    EXPECT_EQ(StoredInteger(u"Graphic"_s, u"DXFExportScale"_s), 10);
    // Each default passed here is the opposite of the expected value, so a missing registry entry
    // would fail the test instead of passing by chance.
    EXPECT_FALSE(ExtReg_ReadBool(SubKey, u"Graphic"_s, u"DXFExportBlockStructure"_s, true));
    EXPECT_TRUE(ExtReg_ReadBool(SubKey, u"Graphic"_s, u"DXFRemoveSolids"_s, false));
    EXPECT_EQ(GraphicEditorOptions().DXFExportScale, 10);
    // The next opening shows them; a stored 100 is 1 cm.
    ExtReg_WriteInteger(SubKey, u"Graphic"_s, u"DXFExportScale"_s, 100);
    // The options in memory still hold 10 for 1 mm; reading them again brings in the 100 that was
    // written past them.
    ReadGraphicEditorOptions();
    OnDialog<TDLG_GRF_ExportBild>([&](TDLG_GRF_ExportBild& dialog) {
        EXPECT_TRUE(dialog.RBcm()->isChecked());
        EXPECT_TRUE(dialog.RBDXFLiniear()->isChecked());
        Click(dialog.ButtonCancel());
    });
    EXPECT_FALSE(ExecuteImageExportDialog(params, nullptr));
}

// 5 is too small, 20001 too large and an empty field is no number. Each gives one message and
// leaves the dialog open, and the caller's MaxRes keeps its start value of 1000.
TEST_F(GraphicEditorDialogs, ExportRefusesResolutionsOutOfRange)
{
    for (const char16_t* typed : {u"5", u"20001", u""}) {
        SCOPED_TRACE(QString::fromUtf16(typed).toStdString());
        TWL_ExportParams params;
        params.FileType = eft_PNG;
        params.CurMaxSize = 2970;
        TMessageDialogRecorder messages;
        bool stayed = false;
        OnDialog<TDLG_GRF_ExportBild>([&](TDLG_GRF_ExportBild& dialog) {
            TypeInto(dialog.EDRes(), QString::fromUtf16(typed));
            Click(dialog.ButtonOK());
            stayed = dialog.isVisible();
            Click(dialog.ButtonCancel());
        });
        EXPECT_FALSE(ExecuteImageExportDialog(params, nullptr));
        EXPECT_TRUE(stayed);
        EXPECT_EQ(messages.Requests.size(), 1u);
        EXPECT_EQ(params.MaxRes, 1000);
    }
}

// The dialog's answer handed to the document's writers gives files the tools of the trade accept.
TEST_F(GraphicEditorDialogs, TheChosenExportWritesFilesTheToolsAccept)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // The page is 210 by 297 mm in tenths of a millimetre, and its longer side is the 2970 given
    // to the dialog below.
    graphic->Page()->GetPageParams()->SetPageSizeX(2100);
    graphic->Page()->GetPageParams()->SetPageSizeY(2970);
    auto* rectangle = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    rectangle->SetElementPosition(200, 200, 800, 500);
    rectangle->Basic()->SetLayer(1);
    rectangle->SetExtention();
    QTemporaryDir folder;
    struct TCase
    {
        int Item;
        const char16_t* Name;
    };
    for (const TCase& c : {TCase{5, u"page.png"}, TCase{1, u"page.emf"}, TCase{0, u"page.wmf"},
                           TCase{2, u"page.dxf"}, TCase{6, u"page.pdf"}, TCase{4, u"page.jpg"}}) {
        const QString file = folder.filePath(QString::fromUtf16(c.Name));
        SCOPED_TRACE(file.toStdString());
        TWL_ExportParams params = ProgramExportParams();
        params.CurMaxSize = 2970;
        OnDialog<TDLG_GRF_ExportBild>([&](TDLG_GRF_ExportBild& dialog) {
            ChooseItem(dialog.CbxFileTypes(), c.Item);
            // Formats without a pixel size hide the field, and typing is left out for them.
            if (dialog.EDRes()->isVisible())
                TypeInto(dialog.EDRes(), u"400"_s);
            Click(dialog.ButtonOK());
        });
        ASSERT_TRUE(ExecuteImageExportDialog(params, nullptr));
        // Branches on the format the dialog answered with, not on the item chosen, so the writer
        // that runs is the one the dialog selected.
        switch (params.FileType) {
        case eft_PNG:
            // The writer is given just the file name, so the 400 pixels have to reach it through
            // what OK stored for the whole program.
            graphic->WriteToPNG(file);
            EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"pngcheck"_s, {file})));
            // 400 pixels for the longer side leave 400 * 2100 / 2970 = 282.8 for the shorter one,
            // rounded to 283.
            EXPECT_EQ(QImage(file).size(), QSize(283, 400));
            break;
        case eft_JPG:
            graphic->WriteToJPG(file);
            EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"jpeginfo"_s, {u"-c"_s, file})));
            EXPECT_EQ(QImage(file).size(), QSize(283, 400));
            break;
        case eft_WMF:
        case eft_EMF: {
            // Both metafile formats share one writer and differ by this flag. The check against
            // the file name catches a combo box whose first two items are swapped.
            const bool wmf = params.FileType == eft_WMF;
            EXPECT_EQ(wmf, file.endsWith(u".wmf"_s));
            graphic->WriteToEMF_WMF(file, wmf);
            const TOutsideToolRun named = FileType(file);
            EXPECT_TRUE(named.Output.startsWith(wmf ? u"Windows metafile"_s : u"Windows Enhanced Metafile"_s))
                << named.Output.toStdString();
            TOutsideToolRun raster;
            // Recognising the header is not enough, so the metafile is also drawn into an image;
            // the result of that tool run comes back in raster.
            EXPECT_FALSE(MetafileToImage(file, wmf, QSize(283, 400), &raster).isNull());
            EXPECT_TRUE(OutsideToolSucceeded(raster));
            break;
        }
        case eft_DXF:
            graphic->WriteToDXF(file);
            EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(file)));
            break;
        case eft_PDF:
            graphic->WriteToPDF(file);
            EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
            break;
        default:
            ADD_FAILURE() << "format " << int(params.FileType);
        }
    }
}

// ---- Snap distance -------------------------------------------------------------------------------

TEST_F(GraphicEditorDialogs, TheSnapDistanceIsSetInWholeMillimetres)
{
    int32_t distance = 20;
    OnDialog<TDLG_GRF_ObjectSnap>([](TDLG_GRF_ObjectSnap& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(1481));
        EXPECT_EQ(ButtonsThatSayNothing(dialog), QStringList());
        EXPECT_EQ(ButtonsWithoutHintOrPicture(dialog), QStringList());
        // The distance is passed in tenths of a millimetre and edited in whole millimetres: 20
        // shows as 2, and a typed 3 returns 30.
        EXPECT_EQ(dialog.REAbstand()->Text(), u"2"_s);
        // The point passed in becomes the centre of the dialog, so half the width and height are
        // taken off to get its corner.
        EXPECT_EQ(dialog.pos(), QPoint(400 - dialog.width() / 2, 300 - dialog.height() / 2));
        TypeInto(dialog.REAbstand(), u"3"_s);
        Click(dialog.ButtonOK());
    });
    EXPECT_TRUE(ExecuteObjectSnapDialog(distance, QPoint(400, 300), nullptr));
    EXPECT_EQ(distance, 30);
    OnDialog<TDLG_GRF_ObjectSnap>([](TDLG_GRF_ObjectSnap& dialog) {
        // The dialog is opened with 30, yet this mode puts 2 into the field. Cancel then has to
        // leave the caller's 30 alone.
        dialog.SetHelpCtrlClassMode(1);
        EXPECT_EQ(dialog.REAbstand()->Text(), u"2"_s);
        Click(dialog.ButtonCancel());
    });
    EXPECT_FALSE(ExecuteObjectSnapDialog(distance, QPoint(400, 300), nullptr));
    EXPECT_EQ(distance, 30);
}

// 0 and 51 are out of range, and an empty field is no number. "2,5" is a proper number under these
// format settings and would even fit the tenths of a millimetre, but the field takes whole
// millimetres only.
TEST_F(GraphicEditorDialogs, TheSnapDialogRefusesWhatIsNoDistance)
{
    TWFormatSettings german = UserFormatSettings();
    german.DecimalSeparator = u',';
    const TWFormatSettingsScope scope(german);
    for (const char16_t* typed : {u"0", u"51", u"2,5", u""}) {
        SCOPED_TRACE(QString::fromUtf16(typed).toStdString());
        int32_t distance = 20;
        TMessageDialogRecorder messages;
        bool stayed = false;
        OnDialog<TDLG_GRF_ObjectSnap>([&](TDLG_GRF_ObjectSnap& dialog) {
            TypeInto(dialog.REAbstand(), QString::fromUtf16(typed));
            Click(dialog.ButtonOK());
            stayed = dialog.isVisible();
            Click(dialog.ButtonCancel());
        });
        EXPECT_FALSE(ExecuteObjectSnapDialog(distance, QPoint(400, 300), nullptr));
        EXPECT_TRUE(stayed);
        EXPECT_EQ(messages.Requests.size(), 1u);
        EXPECT_EQ(distance, 20);
    }
}

// ---- Attribute structure ---------------------------------------------------------------------------

namespace GraphicEditorDialogsTestDetail {

// System definitions with the object types "BH" and "SITE" while it lives.
struct TObjectTypesScope
{
    TObjectTypesScope()
    {
        // Adds the two types with captions such as "BH objects", which are the texts the list rows
        // are looked up by.
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        for (const QString& descriptor : {u"BH"_s, u"SITE"_s}) {
            auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
            objectType->SetDescriptor(descriptor);
            objectType->SetDisplayNameCLDefault(descriptor + u" objects"_s);
        }
        // The plain pointer is taken before the next line gives the definitions away. From then on
        // the system holds them, and the pointer is good until the destructor replaces them with
        // null.
        Definitions = definitions.get();
        SetSystemObjectTypeDefinitions(std::move(definitions));
    }
    ~TObjectTypesScope() { SetSystemObjectTypeDefinitions(nullptr); }
    TWClass_ObjectTypeDefinitions* Definitions = nullptr;
};

// Selects the list's row whose caption starts with the text, by a click.
void ClickRow(QTreeWidget* list, const QString& start)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->text(0).startsWith(start)) {
            // The row is scrolled into view before its rectangle is asked for, as a click outside
            // the visible part would miss it. The click goes to the viewport, which is the widget
            // that receives the mouse in an item view.
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            return;
        }
    }
    // A row that is not found fails the test here, instead of leaving the old selection to confuse
    // later checks.
    ADD_FAILURE() << "no row " << start.toStdString();
}

} // namespace GraphicEditorDialogsTestDetail

// Three openings share one recorder, so the number of requests adds up: none for the first choice,
// none for the same type again, two for a real change that is first declined and then confirmed.
TEST_F(GraphicEditorDialogs, TheAttributeStructureChangesOnlyToAnotherConfirmedType)
{
    const TObjectTypesScope types;
    // None yet: the chosen type is taken without a question.
    QString descriptor;
    OnDialog<TDlgAttrStr>([](TDlgAttrStr& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(2745));
        EXPECT_EQ(dialog.Att()->text(), LocalizedString(2454));
        EXPECT_EQ(ButtonsWithoutHintOrPicture(dialog), QStringList());
        EXPECT_EQ(dialog.SysTypes()->topLevelItemCount(), 2);
        EXPECT_TRUE(dialog.SysTypes()->isHeaderHidden());
        ClickRow(dialog.SysTypes(), u"SITE objects"_s);
        Click(dialog.ButtonOK());
    });
    // The recorder answers No from the start. Had the first choice asked anything, the dialog
    // would have stayed open and the descriptor would not have changed.
    TMessageDialogRecorder messages(mrNo);
    EXPECT_TRUE(ExecuteAttributeStructureDialog(descriptor, nullptr));
    EXPECT_EQ(descriptor, u"SITE"_s);
    EXPECT_EQ(messages.Requests.size(), 0u);

    // The same type again (in other letters) changes nothing and asks nothing.
    descriptor = u"site"_s;
    OnDialog<TDlgAttrStr>([](TDlgAttrStr& dialog) {
        EXPECT_EQ(dialog.Att()->text(), u"SITE objects"_s);
        ASSERT_EQ(dialog.SysTypes()->selectedItems().size(), 1);
        EXPECT_TRUE(dialog.SysTypes()->selectedItems().front()->text(0).startsWith(u"SITE objects"_s));
        Click(dialog.ButtonOK());
    });
    // The result is false although OK was clicked, because nothing changed; the descriptor even
    // keeps its small letters. The caller can take true as "there is a new type".
    EXPECT_FALSE(ExecuteAttributeStructureDialog(descriptor, nullptr));
    EXPECT_EQ(descriptor, u"site"_s);
    EXPECT_EQ(messages.Requests.size(), 0u);

    // Another type: No leaves the dialog open, Yes takes it.
    descriptor = u"SITE"_s;
    OnDialog<TDlgAttrStr>([&](TDlgAttrStr& dialog) {
        ClickRow(dialog.SysTypes(), u"BH objects"_s);
        Click(dialog.ButtonOK());
        EXPECT_TRUE(dialog.isVisible());
        // The row stays selected after No, so a second click on OK asks the same question again
        // and now gets Yes.
        messages.Answer = mrYes;
        Click(dialog.ButtonOK());
    });
    EXPECT_TRUE(ExecuteAttributeStructureDialog(descriptor, nullptr));
    EXPECT_EQ(descriptor, u"BH"_s);
    ASSERT_EQ(messages.Requests.size(), 2u);
    EXPECT_EQ(Flat(messages.Texts()[0]), Flat(LocalizedString(2748)));
    EXPECT_EQ(messages.Captions()[0], LocalizedString(1732));
}

// The unknown type is reported once while the dialog is open, and the dialog remains usable.
// Cancel then leaves the unknown descriptor as it was.
TEST_F(GraphicEditorDialogs, AnAttributeTypeThatIsNotInstalledIsReportedOnOpening)
{
    const TObjectTypesScope types;
    QStringList errors;
    const TApplicationExceptionHook previous =
        SetApplicationExceptionHook([&errors](const std::exception& e) {
            // Only errors of this class carry the Message compared below; anything else that
            // reaches the hook is not counted.
            if (const auto* error = dynamic_cast<const EBorlexError*>(&e))
                errors.append(error->Message());
        });
    QString descriptor = u"GONE"_s;
    OnDialog<TDlgAttrStr>([&](TDlgAttrStr& dialog) {
        // With no matching type there is no display name, so the descriptor itself is shown.
        EXPECT_EQ(dialog.Att()->text(), u"GONE"_s);
        // Lets the event loop run for a moment, so that a report still waiting there arrives
        // before the count is checked.
        QTest::qWait(20);
        EXPECT_EQ(errors.size(), 1);
        // The dialog stays, so that an installed type can be chosen.
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog.ButtonCancel());
    });
    EXPECT_FALSE(ExecuteAttributeStructureDialog(descriptor, nullptr));
    SetApplicationExceptionHook(previous);
    // Checked again after closing, which shows that Cancel did not report the type a second time;
    // it also guards the access to the first entry below.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(Flat(errors[0]), Flat(LocalizedStringFmt(2747, {TWVariant(u"GONE"_s)})));
    EXPECT_EQ(descriptor, u"GONE"_s);
}

// ---- Entry selection -----------------------------------------------------------------------------

TEST_F(GraphicEditorDialogs, TheEntrySelectionWithoutMultipleSelectionGivesOneObject)
{
    const TObjectTypesScope types;
    // Starts with three null entries, so that a size of 1 later can only come from clearing the
    // collection and adding the one choice.
    std::vector<TW_Borlex*> chosen{nullptr, nullptr, nullptr};
    OnDialog<TWFRM_DLG_SelectListViewEntries>([](TWFRM_DLG_SelectListViewEntries& dialog) {
        EXPECT_EQ(ButtonsThatSayNothing(dialog), QStringList());
        EXPECT_EQ(ButtonsWithoutHintOrPicture(dialog), QStringList());
        EXPECT_TRUE(dialog.EntriesView()->isHeaderHidden());
        ASSERT_EQ(dialog.EntriesView()->topLevelItemCount(), 2);
        const QRect first = dialog.EntriesView()->visualItemRect(dialog.EntriesView()->topLevelItem(0));
        const QRect second = dialog.EntriesView()->visualItemRect(dialog.EntriesView()->topLevelItem(1));
        // A plain click, one with Ctrl and one with Shift: in a list with multiple selection these
        // would gather both rows, here a single row may remain selected.
        QTest::mouseClick(dialog.EntriesView()->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseClick(dialog.EntriesView()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          second.center());
        QTest::mouseClick(dialog.EntriesView()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          first.center());
        Click(dialog.ButtonOK());
    });
    EXPECT_TRUE(SelectListViewEntries(types.Definitions->ObjectTypes(), u"Types"_s, u"Object types:"_s,
                                      QPoint(300, 300), chosen, false));
    ASSERT_EQ(chosen.size(), 1u) << "the collection is emptied first";
    // The entry points to an object type of the system definitions, so it can be used only while
    // the scope object above is alive.
    EXPECT_NE(dynamic_cast<TWClass_ObjectType*>(chosen.front()), nullptr);
    // Cancel leaves the collection.
    OnDialog<TWFRM_DLG_SelectListViewEntries>(
        [](TWFRM_DLG_SelectListViewEntries& dialog) { Click(dialog.ButtonCancel()); });
    EXPECT_FALSE(SelectListViewEntries(types.Definitions->ObjectTypes(), u"Types"_s, u"Object types:"_s,
                                       QPoint(300, 300), chosen, false));
    EXPECT_EQ(chosen.size(), 1u);
}
