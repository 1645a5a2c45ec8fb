// The program's windows speak one language: started under a German and an English locale, with the
// user's language setting German, English or none (the locale's language then), every text the
// main window, its menus, the graphics window, its menus and tool bars and the print file dialog
// show is a text of that language. Each start runs in a process of its own, since the locale is
// the process's; the child lists what it shows, the test judges it by the text table.

#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TestChildProcess.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LanguageRegistryHook.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "gui/TBorlexTreeView.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace WindowLanguageTestDetail {

// ---- The child: starts the program and lists what its windows show

class TShownTexts
{
public:
    void Add(const QString& where, const QString& text)
    {
        QString plain =
            Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
        plain = plain.trimmed();
        if (plain.isEmpty())
            return;
        const QString line = where + u'\t' + plain.replace(u'\t', u' ').replace(u'\n', u' ');
        if (FSeen.insert(line).second)
            FLines << line;
    }
    const QStringList& Lines() const { return FLines; }

    // The texts of a menu and its sub-menus.
    void AddMenu(const QString& where, const QMenu& menu)
    {
        Add(where + u" menu title"_s, menu.title());
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            Add(where + u" item"_s, action->text());
            if (action->toolTip() != QString(action->text()).remove(u'&'))
                Add(where + u" item tooltip"_s, action->toolTip());
            if (action->menu())
                AddMenu(where + u" > "_s + QString(action->text()).remove(u'&'), *action->menu());
        }
    }

    // Everything a window shows: its title, labels, buttons, tabs, group titles, tooltips, the
    // hints the status line shows, the headers and items of its trees and lists.
    void AddWindow(const QString& where, QWidget& window)
    {
        Add(where + u" title"_s, window.windowTitle());
        QList<QWidget*> widgets = window.findChildren<QWidget*>();
        widgets.prepend(&window);
        for (QWidget* widget : widgets) {
            if (widget != &window && !widget->isVisibleTo(&window))
                continue;
            const QString name = where + u' ' + Name(*widget);
            Add(name + u" tooltip"_s, widget->toolTip());
            if (const QVariant hint = widget->property("Hint"); hint.typeId() == QMetaType::QString)
                Add(name + u" hint"_s, hint.toString());
            if (auto* label = qobject_cast<QLabel*>(widget))
                Add(name, label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                Add(name, button->text());
                if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->menu())
                    AddMenu(name, *tool->menu());
            }
            if (auto* group = qobject_cast<QGroupBox*>(widget))
                Add(name, group->title());
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                Add(name + u" placeholder"_s, edit->placeholderText());
            if (auto* tabs = qobject_cast<QTabBar*>(widget))
                for (int i = 0; i < tabs->count(); ++i) {
                    Add(name + u" tab"_s, tabs->tabText(i));
                    Add(name + u" tab tooltip"_s, tabs->tabToolTip(i));
                }
            if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model())
                for (int i = 0; i < header->count(); ++i)
                    Add(name + u" column"_s,
                        header->model()->headerData(i, header->orientation()).toString());
            if (auto* tree = qobject_cast<QTreeWidget*>(widget))
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    if (!(*it)->isHidden())
                        Add(name + u" node"_s, (*it)->text(0));
            if (auto* list = qobject_cast<QListWidget*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    if (!list->item(i)->isHidden()) {
                        Add(name + u" entry"_s, list->item(i)->text());
                        Add(name + u" entry tooltip"_s, list->item(i)->toolTip());
                    }
        }
    }

private:
    static QString Name(const QWidget& widget)
    {
        for (const QWidget* named = &widget; named; named = named->parentWidget())
            if (!named->objectName().isEmpty())
                return named->objectName();
        return QString::fromLatin1(widget.metaObject()->className());
    }

    QStringList FLines;
    std::set<QString> FSeen;
};

// The menu a button of the main window opens, as it shows after the click.
QMenu* MenuOpenedBy(TBorlexWindowDriver& driver, const QString& buttonName, const QString& menuName)
{
    driver.Click(driver.Window(), buttonName);
    driver.Settle();
    auto* menu = driver.Window().findChild<QMenu*>(menuName);
    EXPECT_TRUE(menu && menu->isVisible()) << menuName.toStdString() << " did not open";
    return menu;
}

// argument: the language setting ("7", "9") or "none". The child prints the language it started
// in ("LANGUAGE", a tab, the TResourceLanguage ordinal), then one line per text ("TEXT", a tab,
// where it is shown, a tab, the text).
int ShowWindowTexts(const QString& argument)
{
    // As the program's start: the user language of the locale, numbers and dates as the locale has
    // them.
    TWClass_StringResources::SetUserLanguage(LocalePrimaryLanguageID());
    QLocale::setDefault(QLocale::system());
    QTextStream out(stdout);
    TShownTexts texts;
    {
        TBorlexWindowDriver driver;
        if (argument == u"none"_s)
            Ext_RegEraseSection(QString(), QString::fromUtf16(LanguageRegistrySection));
        else
            ExtReg_WriteInteger(QString(), QString::fromUtf16(LanguageRegistrySection),
                                QString::fromUtf16(UserLanguageValueName), argument.toInt());
        TBorlexOM& window = driver.Start();
        out << "LANGUAGE\t" << int(UserLanguage()) << Qt::endl;
        texts.AddWindow(u"main window"_s, window);
        for (const auto& [button, menu] :
             {std::pair{u"BT_Filemenu"_s, u"FilePopup"_s}, std::pair{u"BT_Info"_s, u"InfoPopup"_s}}) {
            if (QMenu* shown = MenuOpenedBy(driver, button, menu)) {
                texts.AddMenu(u"main window "_s + menu, *shown);
                shown->close();
                driver.Settle();
            }
        }

        // The nodes of both trees a user sees first, with their commands.
        for (TBorlexTreeView* tree : {window.DB_TreeView(), window.SY_TreeView()}) {
            if (tree->topLevelItemCount() == 0)
                continue;
            const QString root = tree->topLevelItem(0)->text(0).simplified();
            driver.ExpandNode({root});
            texts.AddWindow(u"main window at "_s + root, window);
            if (tree->topLevelItem(0)->childCount() > 0) {
                driver.SelectNode({root, tree->topLevelItem(0)->child(0)->text(0).simplified()});
                texts.AddWindow(u"main window at the first node below "_s + root, window);
            }
        }

        TGraphicsWindowSteps steps(driver);
        TGRF_MAIN& graphics = steps.Open();
        texts.AddWindow(u"graphics window"_s, graphics);
        // File > Print without a printer asks for the PDF file to print into.
        bool fileDialogSeen = false;
        driver.OnWindow<QFileDialog>([&](QFileDialog& dialog) {
            fileDialogSeen = true;
            texts.AddWindow(u"print file dialog"_s, dialog);
            for (const QString& filter : dialog.nameFilters())
                texts.Add(u"print file dialog filter"_s, filter);
            driver.Dismiss(dialog);
        });
        steps.ChooseMenuCommand(TGRF_Commands::CmdFilePrint);
        driver.Settle();
        EXPECT_TRUE(fileDialogSeen) << "File > Print asked for no file";
        steps.CloseWindow();
        driver.ExpectAllWindowsSeen();
    }
    for (const QString& line : texts.Lines())
        out << "TEXT\t" << line << Qt::endl;
    // A step that failed has printed its failure; outside a test it counts for the whole process.
    return ::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? 1 : 0;
}

const TTestChildRegistration ShowWindowTextsEntry("ShowWindowTexts", ShowWindowTexts);

// ---- The judge: which words belong to one language only

// A text as it compares: no accelerator marks, no shortcut after a tab, no trailing colon or dots.
QString Normalized(QString text)
{
    text = text.section(u'\t', 0, 0).replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
    text = text.trimmed();
    while (text.endsWith(u':') || text.endsWith(u'.') || text.endsWith(u'\u2026'))
        text.chop(1);
    return text.trimmed();
}

QStringList Words(const QString& text)
{
    static const QRegularExpression word(uR"(\p{L}{3,})"_s);
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured().toLower();
    return words;
}

// The words of each language's column of the text table, and the words found in only one of them.
class TLanguageWords
{
public:
    TLanguageWords()
    {
        const TWClass_StringResources* table = GlobalStringResources();
        for (qsizetype i = 0; table && i < table->Count(); ++i) {
            const auto* entry = dynamic_cast<const TWClass_StringResourceEntry*>(table->At(i)->AsBorlex());
            if (!entry)
                continue;
            const QString german = entry->GetResourceString(gstr_german);
            const QString english = entry->GetResourceString(gstr_english);
            for (const QString& w : Words(german))
                FGerman.insert(w);
            for (const QString& w : Words(english))
                FEnglish.insert(w);
            FGermanTexts.insert(Normalized(german));
            FEnglishTexts.insert(Normalized(english));
        }
    }

    // Why a shown text is one of the other language; empty when it is not.
    QString OtherLanguage(const QString& shown, TResourceLanguage language) const
    {
        const bool german = language == gstr_german;
        const auto& own = german ? FGerman : FEnglish;
        const auto& other = german ? FEnglish : FGerman;
        const auto& ownTexts = german ? FGermanTexts : FEnglishTexts;
        const auto& otherTexts = german ? FEnglishTexts : FGermanTexts;
        const QString text = Normalized(shown);
        if (otherTexts.count(text) && !ownTexts.count(text))
            return u"a text of the other column"_s;
        QStringList foreign;
        for (const QString& w : Words(text))
            if (other.count(w) && !own.count(w))
                foreign << w;
        return foreign.isEmpty() ? QString() : u"words of the other language: "_s + foreign.join(u", "_s);
    }

private:
    std::set<QString> FGerman;
    std::set<QString> FEnglish;
    std::set<QString> FGermanTexts;
    std::set<QString> FEnglishTexts;
};

struct TStartCase
{
    QString Locale;
    QString Setting;
    TResourceLanguage Expected;
};

} // namespace WindowLanguageTestDetail

using namespace WindowLanguageTestDetail;

TEST(WindowLanguage, EveryWindowSpeaksTheUserLanguage)
{
    const TStartCase cases[] = {
        {u"de_DE.UTF-8"_s, u"none"_s, gstr_german}, {u"de_DE.UTF-8"_s, u"7"_s, gstr_german},
        {u"de_DE.UTF-8"_s, u"9"_s, gstr_english},   {u"en_US.UTF-8"_s, u"none"_s, gstr_english},
        {u"en_US.UTF-8"_s, u"7"_s, gstr_german},    {u"en_US.UTF-8"_s, u"9"_s, gstr_english},
    };
    const TLanguageWords words;
    for (const TStartCase& c : cases) {
        SCOPED_TRACE(QString(c.Locale + u", language setting "_s + c.Setting).toStdString());
        auto child = StartTestChild(
            "ShowWindowTexts", c.Setting,
            {{u"LANG"_s, c.Locale}, {u"LC_ALL"_s, {}}, {u"LC_MESSAGES"_s, {}}, {u"LANGUAGE"_s, {}}});
        ASSERT_TRUE(child) << "the program did not start";
        ASSERT_TRUE(child->waitForFinished(600000))
            << "the program did not show its windows within 10 minutes";
        const QString output = QString::fromUtf8(child->readAllStandardOutput());
        ASSERT_EQ(child->exitCode(), 0)
            << output.toStdString() << child->readAllStandardError().toStdString();
        const QStringList lines = output.split(u'\n');
        EXPECT_TRUE(lines.contains(u"LANGUAGE\t"_s + QString::number(int(c.Expected))))
            << "the start chose another language than " << int(c.Expected);
        int shown = 0;
        for (const QString& line : lines) {
            if (!line.startsWith(u"TEXT\t"_s))
                continue;
            const QString where = line.section(u'\t', 1, 1);
            const QString text = line.section(u'\t', 2);
            ++shown;
            const QString why = words.OtherLanguage(text, c.Expected);
            EXPECT_TRUE(why.isEmpty())
                << where.toStdString() << ": \"" << text.toStdString() << "\": " << why.toStdString();
        }
        // The windows showed what a user sees, not an empty frame.
        EXPECT_GT(shown, 100);
    }
}
