// An automation client drives the real main window as a user would: it selects a borehole by its
// project and number, starts the object data editor on the layer page, and the graphics window.
#include "ObjectEditorTestSupport.h"

#include "automationserver/bridge/Borlex_COM_Bridge.h"
#include "commands/TW_MethodIdent.h"
#include "commands/TW_OpenMethods.h"
#include "editor/measurementeditor/ui/TMES_Editor.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "foundation/util/TW_AutomationState.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

TEST(ObjectEditorAutomation, ASelectedBoreholeOpensOnThePageTheClientAsks)
{
    TEditorSite site;
    ASSERT_NE(site.Physical, nullptr) << site.WhyNot.toStdString();
    const QStringList expected = site.ObjectPath(1);
    site.Driver.SelectNode({u"Databases"_s});

    ASSERT_EQ(Borlex_COM_Bridge::SelectLocation(u"Site A"_s, QString(), QString(), ProjectID, 1), 0)
        << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    site.Driver.Settle();
    EXPECT_EQ(site.Driver.SelectedPath(), expected);
    EXPECT_FALSE(AutomationState().AutomationQuietMode) << "commands run as a user's";

    ASSERT_EQ(Borlex_COM_Bridge::ExecuteMethodParams(1, u"EditType=2"_s), 0)
        << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    site.Driver.Settle();
    TBAS_EDITOR* editor = TEditorSite::EditorWindow();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Controller().GBActEditor, SCHEditor);

    // A command number this program does not have.
    EXPECT_EQ(Borlex_COM_Bridge::ExecuteMethod(9999), 1);
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 14);
    EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().contains(u"9999"_s))
        << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    // The measurement editor starts on a start text of its own, before the call returns; a second
    // one replaces the open editor.
    for (const QString& point : QStringList{ProjectID + u"0001BP1001"_s, ProjectID + u"0001BP1002"_s}) {
        ASSERT_EQ(Borlex_COM_Bridge::ExecuteMethodParams(
                      3, u"[Params]\r\nDatabase=Site A\r\n[Objects]\r\n"_s + point + u"\r\n"_s),
                  0)
            << Borlex_COM_Bridge::ExceptionMsg().toStdString();
        auto* measurements = dynamic_cast<TMES_Editor*>(BorlexMethods().FindMethodForm(CWT_MESEditor));
        ASSERT_NE(measurements, nullptr);
        EXPECT_EQ(measurements->MesEditMode(), tmemNoWOMSmpid);
        EXPECT_EQ(measurements->StartParams().DBName(), u"Site A"_s);
        EXPECT_EQ(measurements->StartParams().ObjIDs(), QStringList{point});
    }
    site.Driver.Settle();
    // A graphic file that is not there.
    EXPECT_EQ(Borlex_COM_Bridge::ExecuteMethodParams(4, QString()), 1);
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 4);
    EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().contains(u"< >"_s))
        << Borlex_COM_Bridge::ExceptionMsg().toStdString();

    ASSERT_EQ(Borlex_COM_Bridge::ExecuteMethod(2), 0) << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    site.Driver.Settle();
    EXPECT_NE(BorlexMethods().FindMethodForm(CWT_GrfMain), nullptr) << "the graphics window opened";
    EXPECT_TRUE(Borlex_COM_Bridge::MethodListAsString().contains(u"1,"_s));
}

TEST(ObjectEditorAutomation, AnUnknownObjectIsNotSelected)
{
    TEditorSite site;
    ASSERT_NE(site.Physical, nullptr) << site.WhyNot.toStdString();
    // The number is read back in its four places: 9999 is looked for (and is not there), 10000 has
    // no object id and nothing is looked for.
    EXPECT_EQ(Borlex_COM_Bridge::SelectLocation(u"Site A"_s, QString(), QString(), ProjectID, 9999), 1);
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 7);
    EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().contains(u"9999"_s))
        << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    site.Driver.Settle();
    const QStringList start = site.Driver.SelectedPath();
    EXPECT_EQ(Borlex_COM_Bridge::SelectLocation(u"Site A"_s, QString(), QString(), ProjectID, 10000), 1);
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 1);
    EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().contains(u"10000"_s))
        << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    site.Driver.Settle();
    EXPECT_EQ(site.Driver.SelectedPath(), start) << "nothing was selected";

    // A selection without an id selects nothing and starts nothing on the node that happens to be
    // selected.
    for (const QString& ids : {QString(), u" \r\n "_s}) {
        EXPECT_EQ(Borlex_COM_Bridge::CreateObjectSelection(u"Site A"_s, QString(), QString(), ids, 0,
                                                           QString(), 1, QString()),
                  1);
        EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 13);
    }
    site.Driver.Settle();
    EXPECT_EQ(TEditorSite::EditorWindow(), nullptr) << "no editor was started";
    EXPECT_EQ(Borlex_COM_Bridge::SelectLocation(u"Site A"_s, QString(), QString(), ProjectID, 99), 1);
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 7);
    EXPECT_EQ(Borlex_COM_Bridge::SelectLocation(u"Nowhere"_s, QString(), QString(), ProjectID, 1), 1);
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 6);
}
