#pragma once

#include "DatabaseTestServers.h"
#include "ObjectTestSupport.h"
#include "TBorlexWindowDriver.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexTreeView.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class TBAS_EDITOR;
class TPJO_Database;
class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_MaskItem_Edit;
class TMaskEditorController;

class TWClass_ObjectTypeDefinitions;

namespace ObjectEditorTestSupport {

inline const QString ProjectID = QStringLiteral("PIT007");
inline const QString ObjectType = QStringLiteral("BOREHOLE");

// A new database "Site A" of the server backend registered in the program's window, logged in,
// prepared and holding the project "Pit 7" (PIT007); false, with the reason, without a server.
bool CreateServerDatabaseWithProject(TBorlexWindowDriver& driver, TTestBackend backend, const QString& databaseName,
                                     QString& whyNot);

// The program's window on a new SQLite database "Site A" with the project "Pit 7" (PIT007) and
// one borehole of the default system library (object 1, named "BH 1").
class TEditorSite
{
public:
    TEditorSite();
    // The same site on a new database of the server backend; without a server (or a database)
    // WhyNot says why and Physical is none.
    explicit TEditorSite(TTestBackend backend);
    ~TEditorSite();

    TBorlexWindowDriver Driver;
    TWClass_Database* Database = nullptr;
    TPJO_Database* Physical = nullptr;
    QString DatabaseFile;
    QString WhyNot;

    // A further borehole with the name; its object id.
    int32_t AddBorehole(const QString& longName);
    // The tree path of the object's node (the project and its "All objects" query expanded).
    QStringList ObjectPath(int32_t objectID);
    // Selects the object's node and starts "Data management" (or the command of the caption) from the
    // command list; the editor window it opened.
    TBAS_EDITOR* OpenEditor(int32_t objectID = 1, const QString& command = QString());
    // The object as the database holds it now.
    std::unique_ptr<TWClass_BorlexObject> Stored(int32_t objectID = 1);
    // The open editor window; none.
    static TBAS_EDITOR* EditorWindow();
    // The fixture object type of the definitions stays installed in the system library while the
    // site lives; registering it in a project then offers no installation.
    void InstallFixtureType(const TWClass_ObjectTypeDefinitions& definitions, const QString& objectType);

private:
    std::vector<std::unique_ptr<TInstalledFixtureType>> FInstalledTypes;
};

// A borehole type with general data BHHEAD and the ground descriptions W1GROUND (a layer table
// kept as class data), installed in the system library and registered in the site's project; the
// ground-description configurations are loaded again as the start loads them, so that the
// configuration "W1GROUND.UGL" of the system library serves the type's table.
void RegisterGroundBoreholeType(TEditorSite& site, const QString& objectType);

// The program's analysis configuration read from the class XML while the scope lives, freed after.
class TAnalysisConfigurationScope
{
public:
    explicit TAnalysisConfigurationScope(const QString& classXml);
    ~TAnalysisConfigurationScope();
    TAnalysisConfigurationScope(const TAnalysisConfigurationScope&) = delete;
    TAnalysisConfigurationScope& operator=(const TAnalysisConfigurationScope&) = delete;
};

// An analysis object type (its options "W1GROOPT" and its head table of the type's name holding
// the class data) installed in the system library and registered in the site's project; more
// adds further tables first.
void RegisterAnalysisObjectType(TEditorSite& site, const QString& objectType,
                                const std::function<void(TWClass_ObjectTypeDefinitions&)>& more = {});
// A stored input object of the analysis type whose class data fill completes after its creation;
// its object id.
int32_t AddAnalysisObject(TEditorSite& site, const QString& objectType, const std::function<void(TW_Borlex&)>& fill);

// The input control of the field on the mask editor's pages; none.
TWClass_MaskItem_Edit* FieldItem(TMaskEditorController& mask, const QString& fieldName);
QLineEdit* FieldEdit(TBAS_EDITOR& editor, const QString& fieldName);
// The text the field's control shows.
QString FieldText(TBAS_EDITOR& editor, const QString& fieldName);
// A click on the editor's button of the tag.
void ClickButton(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, int32_t tag);

// The page of the kind the class panel shows now; none.
template <class F> F* ShownPage(TBorlexClassEditPanel& panel)
{
    for (TBorlexCaptionPanel* caption : panel.FrameHandler().ActivePropertyFrames())
        if (auto* frame = dynamic_cast<F*>(TBorlexFrameHandler::FrameOf(caption)))
            return frame;
    return nullptr;
}

// The node of the object in the class panel's tree clicked, its parents opened first as a user
// opens them; the page the click shows.
template <class F>
F* ClickNode(TBorlexWindowDriver& driver, TBorlexClassEditPanel& panel, const TW_Borlex* object)
{
    TBorlexTreeView* tree = panel.PropertyTV();
    // Children are made when their parent opens: open level by level.
    QTreeWidgetItem* item = nullptr;
    for (int level = 0; level < 10 && !item; ++level) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            (*it)->setExpanded(true);
        item = tree->SearchNodeByData(object, false);
    }
    if (!item) {
        ADD_FAILURE() << "no node of the object in the tree";
        return nullptr;
    }
    tree->scrollToItem(item);
    driver.Activate(tree);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    driver.Settle();
    EXPECT_EQ(tree->currentItem(), item);
    F* page = ShownPage<F>(panel);
    EXPECT_NE(page, nullptr) << "the node shows no page of the kind";
    return page;
}

// Types the text into the field and leaves it with Tab.
inline void TypeAndTab(TBorlexWindowDriver& driver, QWidget* field, const QString& text)
{
    driver.Type(field, text);
    // A question on the way may have taken the focus from the field.
    driver.Activate(field);
    field->setFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : field, Qt::Key_Tab);
    driver.Settle();
}

} // namespace ObjectEditorTestSupport
