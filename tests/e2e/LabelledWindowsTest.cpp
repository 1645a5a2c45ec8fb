// What the user sees on the grids and buttons: every grid names its columns with the fields' long
// names, and every command and tool button shows a picture of its own that says what it does.
#include "BoreholeWalk.h"

#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TW_ImageCheck.h"

#include "dictionaries/ui/TDlgSearchCode.h"
#include "editor/objecteditor/TObjectEditorTypes.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "editor/ui/TMaskDictionaryEdit.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexSpeedButton.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QHeaderView>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace LabelledWindowsTestDetail {

// The captions the grid's header shows for its visible columns, and the fields' long names.
void ExpectNamedColumns(TBorlexCxGrid& grid)
{
    QHeaderView* header = grid.horizontalHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isVisible()) << "the grid shows no header";
    // The header has the height of its text and lies above the rows, not under them.
    EXPECT_GE(header->height(), header->fontMetrics().height());
    EXPECT_LE(header->geometry().bottom(), grid.viewport()->geometry().top());
    const TWClass_FieldDefs* fields = grid.Table()->TableStructure()->FieldDefs();
    int shown = 0;
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        ++shown;
        const QString caption = grid.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const TWClass_FieldDef* field = fields->FieldDef(column);
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(caption.trimmed().isEmpty())
            << "column " << column << " (" << field->Field_Name().toStdString() << ") has no caption";
        // The whole caption fits its column.
        EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(caption))
            << caption.toStdString();
        EXPECT_EQ(caption.section(u'[', 0, 0).trimmed(),
                  field->Field_LocalizedLong().section(u'[', 0, 0).trimmed())
            << field->Field_Name().toStdString();
    }
    EXPECT_GT(shown, 0);
}

// The editor's tool buttons as they show now, in their order on the window (top to bottom, left to
// right).
std::vector<TBorlexSpeedButton*> VisibleToolButtons(TBAS_EDITOR& editor)
{
    std::vector<TBorlexSpeedButton*> buttons;
    for (TBorlexSpeedButton* button : editor.findChildren<TBorlexSpeedButton*>()) {
        if (button->isVisible() && button->objectName().startsWith(u"TB_"_s))
            buttons.push_back(button);
    }
    std::sort(buttons.begin(), buttons.end(), [&editor](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(&editor, QPoint());
        const QPoint pb = b->mapTo(&editor, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return buttons;
}

// The pictures in a row on white, each in a square of the size with a gap.
QImage PictureRow(const std::vector<QPixmap>& pictures, int size)
{
    QImage row(int(pictures.size()) * (size + 4) + 4, size + 8, QImage::Format_ARGB32);
    row.fill(Qt::white);
    QPainter painter(&row);
    for (size_t i = 0; i < pictures.size(); ++i)
        painter.drawPixmap(4 + int(i) * (size + 4), 4, pictures[i]);
    painter.end();
    return row;
}

// Buttons shown together that do different things (different hints) have different pictures, and
// none is empty.
void ExpectTellApart(const std::vector<QPixmap>& pictures, const QStringList& hints)
{
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QImage image = pictures[i].toImage();
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        }
        EXPECT_TRUE(drawn) << hints[qsizetype(i)].toStdString() << " shows no picture";
        for (size_t j = 0; j < i; ++j) {
            if (hints[qsizetype(i)] != hints[qsizetype(j)])
                EXPECT_NE(image, pictures[j].toImage()) << hints[qsizetype(i)].toStdString() << " looks like "
                                                        << hints[qsizetype(j)].toStdString();
        }
    }
}

// The icon theme for the test's lifetime: a name (with the search paths) and back.
class TIconThemeScope
{
public:
    TIconThemeScope(const QString& name, const QStringList& searchPaths = {})
        : FName(QIcon::themeName()), FSearchPaths(QIcon::themeSearchPaths())
    {
        if (!searchPaths.isEmpty())
            QIcon::setThemeSearchPaths(searchPaths + FSearchPaths);
        QIcon::setThemeName(name);
    }
    ~TIconThemeScope()
    {
        QIcon::setThemeSearchPaths(FSearchPaths);
        QIcon::setThemeName(FName);
    }
    TIconThemeScope(const TIconThemeScope&) = delete;
    TIconThemeScope& operator=(const TIconThemeScope&) = delete;

private:
    QString FName;
    QStringList FSearchPaths;
};

} // namespace LabelledWindowsTestDetail

using namespace LabelledWindowsTestDetail;

TEST(LabelledWindows, TheSampleGridAndTheGroupDataGridNameTheirColumns)
{
    TBorlexWindowDriver driver;
    const TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = NewBorehole(driver, site);
    ASSERT_NE(editor, nullptr);
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"LONGNAME"_s, Name);
    ClickButton(driver, *editor, TB_Save);
    ClickButton(driver, *editor, TB_PBM);
    ASSERT_NE(editor->PageGridWidget(), nullptr);
    {
        SCOPED_TRACE("sample page");
        ExpectNamedColumns(*editor->PageGridWidget());
    }
    CloseEditor(driver);

    // The general data of all objects of the query in one grid.
    const QStringList objects = ObjectsPath(driver, site);
    driver.ExpandNode(objects);
    QStringList all;
    for (const QString& caption : driver.ChildCaptions(objects)) {
        if (caption.startsWith(u"All"_s))
            all = objects + QStringList{caption};
    }
    ASSERT_FALSE(all.isEmpty());
    driver.SelectNode(all);
    driver.ClickCommand(LocalizedString(2314));
    driver.Settle();
    editor = EditorWindow();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->PageGridWidget(), nullptr);
    {
        SCOPED_TRACE("group data grid");
        ExpectNamedColumns(*editor->PageGridWidget());
    }
    CloseEditor(driver);
}

// Without an icon theme the program's own pictures show: every tool button of the data editor's
// pages and every command of a borehole can be told apart by its picture, as the reviewed
// reference pictures show them.
TEST(LabelledWindows, ToolButtonsAndCommandsShowPicturesOfTheirOwn)
{
    const TIconThemeScope noTheme(u"borlex-test-no-icon-theme"_s);
    TBorlexWindowDriver driver;
    const TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = NewBorehole(driver, site);
    ASSERT_NE(editor, nullptr);
    std::vector<QPixmap> all;
    for (const int32_t page : {TB_Stamm, TB_SVZ, TB_PBM, TB_ASB, TB_SND, TB_Link, TB_HExt, TB_HNM, TB_DMD}) {
        // The pages the object type has.
        if (!editor->Button(page)->isVisible())
            continue;
        ClickButton(driver, *editor, page);
        std::vector<QPixmap> pictures;
        QStringList hints;
        for (TBorlexSpeedButton* button : VisibleToolButtons(*editor)) {
            pictures.push_back(button->icon().pixmap(18, 18));
            hints.append(button->toolTip());
        }
        SCOPED_TRACE(page);
        EXPECT_GE(pictures.size(), 12u);
        ExpectTellApart(pictures, hints);
        if (page == TB_Stamm || page == TB_SVZ)
            EXPECT_TRUE(ImageMatchesReference(PictureRow(pictures, 18),
                                              page == TB_Stamm ? u"labelled-editor-buttons-general"_s
                                                               : u"labelled-editor-buttons-layers"_s));
    }
    CloseEditor(driver);

    driver.SelectNode(driver.SelectedPath());
    const QListWidget* list = driver.Window().MethodListView();
    std::vector<QPixmap> commands;
    QStringList captions;
    for (int i = 0; i < list->count(); ++i) {
        commands.push_back(list->item(i)->icon().pixmap(48, 48));
        captions.append(list->item(i)->text());
    }
    EXPECT_GE(commands.size(), 6u);
    ExpectTellApart(commands, captions);
    EXPECT_TRUE(ImageMatchesReference(PictureRow(commands, 48), u"labelled-borehole-commands"_s));
}

// With an icon theme installed, a button whose meaning the theme has a picture for shows the
// theme's picture; one the theme has none for shows the program's own.
TEST(LabelledWindows, AnInstalledIconThemeGivesItsLook)
{
    TBorlexWindowDriver driver;
    const QString themes = driver.Folder() + u"icons/"_s;
    const QString theme = themes + u"BorlexTestTheme/"_s;
    ASSERT_TRUE(QDir().mkpath(theme + u"24x24/actions"_s));
    WriteFileBytes(theme + u"index.theme"_s,
                   "[Icon Theme]\nName=BorlexTestTheme\nDirectories=24x24/actions\n\n"
                   "[24x24/actions]\nSize=24\nType=Fixed\n");
    QImage save(24, 24, QImage::Format_ARGB32);
    save.fill(QColor(255, 0, 255));
    ASSERT_TRUE(save.save(theme + u"24x24/actions/document-save.png"_s));
    const TIconThemeScope installed(u"BorlexTestTheme"_s, {themes});
    ASSERT_TRUE(QIcon::hasThemeIcon(u"document-save"_s));

    const TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = NewBorehole(driver, site);
    ASSERT_NE(editor, nullptr);
    const QImage saveShown = editor->Button(TB_Save)->icon().pixmap(18, 18).toImage();
    EXPECT_EQ(saveShown.pixelColor(9, 9), QColor(255, 0, 255)) << "the theme's save picture";
    const QImage editShown = editor->Button(TB_Edit)->icon().pixmap(18, 18).toImage();
    EXPECT_NE(editShown.pixelColor(9, 9), QColor(255, 0, 255)) << "the program's own edit picture";
    CloseEditor(driver);
}

// The code-search buttons at the right end of the coded fields of a mask say what they do: the
// tooltip names the code search and its key, the picture (a code list with the search badge, as
// the reviewed reference shows it) is the same on each, and a click opens the code search.
TEST(LabelledWindows, CodeSearchButtonsOfMaskFieldsSayWhatTheyDo)
{
    const TIconThemeScope noTheme(u"borlex-test-no-icon-theme"_s);
    TBorlexWindowDriver driver;
    driver.KeepMainWindowActive(true);
    const TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = NewBorehole(driver, site);
    ASSERT_NE(editor, nullptr);
    ShowLayerPage(driver, *editor);
    ASSERT_NE(editor->MaskEditor(), nullptr);
    StartEditing(driver, *editor);
    std::vector<QToolButton*> buttons;
    for (QToolButton* button : editor->MaskEditor()->findChildren<QToolButton*>(u"CodeSearchButton"_s)) {
        if (button->isVisible())
            buttons.push_back(button);
    }
    ASSERT_FALSE(buttons.empty()) << "the layer mask has coded fields with a code search";
    const QString hint = LocalizedString(1747) + u" (F2)"_s;
    for (QToolButton* button : buttons) {
        EXPECT_EQ(button->toolTip(), hint);
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->icon().pixmap(16, 16).toImage(), buttons.front()->icon().pixmap(16, 16).toImage());
    }
    const std::vector<QPixmap> pictures{buttons.front()->icon().pixmap(16, 16),
                                        buttons.front()->icon().pixmap(16, 16, QIcon::Disabled)};
    ExpectTellApart({pictures.front()}, {hint});
    EXPECT_TRUE(ImageMatchesReference(PictureRow(pictures, 16), u"labelled-mask-code-search"_s));

    // The petrography field's button opens the code search.
    QWidget* petro = FieldControl(*editor, u"PETRO"_s);
    ASSERT_NE(petro, nullptr);
    auto* petroField = dynamic_cast<TMaskDictionaryEdit*>(petro->parentWidget());
    ASSERT_NE(petroField, nullptr);
    ASSERT_NE(petroField->Button(), nullptr);
    bool opened = false;
    driver.OnWindow<TDlgSearchCode>([&](TDlgSearchCode& dialog) {
        opened = true;
        driver.Dismiss(dialog);
    });
    driver.Click(petroField->Button());
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(opened);
    CloseEditor(driver);
}
