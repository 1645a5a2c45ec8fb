// The XML export from the click: the query node of a project with two objects selected, "Publish
// and export" pressed, "XML export" chosen in the window's list, the target folder typed key by
// key into the page and left by Tab, the run button pressed; the files are checked with xmllint.
#include "PublishWalkSteps.h"
#include "TBorlexWindowSteps.h"
#include "DatabaseTestServers.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "objects/TObjectDatabaseAccess.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "export/ui/xml/TWFRM_PublicationMethodExportXML.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexRadioButton.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace PublishWalkSteps;

namespace PublishXMLExportWalkTestDetail {

const QString XMLSiteName = u"XML site"_s;
const QString XMLProjectName = u"Pit 9"_s;
const QString XMLProjectID = u"XML009"_s;

// The template file of the configuration folder with one template: each object an element
// "Borehole" with its long name.
void WriteTemplates()
{
    auto config = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    auto* document = config->XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
    document->SetDisplayName(u"Boreholes"_s);
    TWClass_XML_Node* root = document->RootNode();
    root->SetTagName(u"Borehole"_s);
    root->SetAttributContent(u"name"_s, QString());
    TWClass_XML_TransformItem* item = root->Attributes()->AttributeByName(u"name"_s)->TransformItem();
    item->SetTransformType(TTransformItemType::Transform_Macro);
    item->Macro()->SetMacroText(u"$LONGNAME$"_s);
    config->SaveBorlexClassToFile(BorlexConfig()->ConfigSystem()->XMLTemplateFile());
}

// Two objects of the project, written as another program would have left them.
void AddObjects()
{
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(XMLSiteName);
    ASSERT_NE(database, nullptr);
    TPJO_Database& physical = *database->WDODatabase();
    const QString objectType = CreatableObjectType();
    // The type is one of the project's, as after a first object of it.
    TObjectDatabaseAccess(physical, database)
        .OBJECT_PrepareObjectType(objectType, SystemObjectTypeDefinitions(), XMLProjectID,
                                  TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    for (int id = 1; id <= 2; ++id) {
        const QString number = QString::number(id).rightJustified(4, u'0');
        physical.ExecuteSQL(u"INSERT INTO "_s + physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s) +
                            u" (PRJ_ID, LOCID, LOCTYPE, INVID, SHORTNAME, LONGNAME) VALUES ('%1', %2, '%3', "
                            "'%1%4TES000', 'O%4', 'Obj%4')"_s.arg(XMLProjectID)
                                .arg(id)
                                .arg(objectType, number));
        // The long name the template reads is the head table's.
        physical.ExecuteSQL(u"INSERT INTO "_s + physical.WDO_GetPrefixTabName(u"LOC_BHHEAD"_s) +
                            u" (PRJ_ID, LOCID, LONGNAME) VALUES ('%1', %2, 'Obj%3')"_s
                                .arg(XMLProjectID)
                                .arg(id)
                                .arg(number));
    }
}

} // namespace PublishXMLExportWalkTestDetail

using namespace PublishXMLExportWalkTestDetail;

TEST(PublishXMLExportWalk, TheQueryNodesObjectsAreExportedIntoTheTypedFolder)
{
    TBorlexWindowDriver driver;
    driver.Start();
    QString whyNot;
    ASSERT_TRUE(OpenDatabaseWithProject(driver, TTestBackend::SQLite, XMLSiteName, QString(), XMLProjectName,
                                        XMLProjectID, whyNot))
        << whyNot.toStdString();
    AddObjects();
    ASSERT_FALSE(HasFatalFailure());
    WriteTemplates();
    // No options of an earlier run of the page.
    ExtReg_WriteStream(TWFRM_PublicationMethodExportXML::RegistryKey,
                       TWFRM_PublicationMethodExportXML::RegistrySection,
                       TWFRM_PublicationMethodExportXML::RegistryValue, TBorlexStream());
    const QString target = driver.Folder() + u"xml out"_s;
    ASSERT_TRUE(QDir().mkpath(target));

    const QStringList queryPath = QueryNode(driver, XMLSiteName, XMLProjectName);
    driver.SelectNode(queryPath);
    ASSERT_TRUE(driver.Offers(LocalizedString(2277)));
    driver.OnWindow<TMeth_Publication>([&](TMeth_Publication& window) {
        ClickMethod(driver, *window.MethodList(), LocalizedString(5703));
        ASSERT_FALSE(HasFatalFailure());
        TWFRM_PublicationMethodExportXML* page = ShownFrame<TWFRM_PublicationMethodExportXML>(window);
        ASSERT_NE(page, nullptr);
        // The template chosen with the arrow keys.
        QComboBox* templates = page->CBDocs();
        ASSERT_EQ(templates->count(), 1);
        templates->setFocus();
        for (int i = 0; i < 3 && templates->currentText() != u"Boreholes"_s; ++i)
            QTest::keyClick(templates, Qt::Key_Down);
        driver.Settle();
        EXPECT_EQ(templates->currentText(), u"Boreholes"_s);
        // Without a folder the run button waits.
        page->EditDestpath()->setFocus();
        page->EditDestpath()->selectAll();
        QTest::keyClick(page->EditDestpath(), Qt::Key_Delete);
        driver.Settle();
        EXPECT_FALSE(window.ButtonExecute()->isEnabled());
        QTest::keyClicks(page->EditDestpath(), target);
        QTest::keyClick(page->EditDestpath(), Qt::Key_Tab);
        driver.Settle();
        if (!page->RBExportToFiles()->isChecked())
            QTest::mouseClick(page->RBExportToFiles(), Qt::LeftButton, {},
                              QPoint(8, page->RBExportToFiles()->height() / 2));
        // Overwriting is offered for files.
        EXPECT_TRUE(page->CheckOverride()->isEnabled());
        ASSERT_TRUE(window.ButtonExecute()->isEnabled());
        driver.Click(window.ButtonExecute());
        // The page lists what it wrote; the run button stays off after the run.
        ASSERT_EQ(page->InfoGrid()->topLevelItemCount(), 2);
        EXPECT_EQ(page->InfoGrid()->topLevelItem(1)->text(1), u"Obj0002"_s);
        EXPECT_FALSE(window.ButtonExecute()->isEnabled());
        driver.Click(window.ButtonClose());
    });
    driver.ClickCommand(LocalizedString(2277));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(driver.UnexpectedWindows().isEmpty());

    const QStringList files = QDir(target).entryList({u"*.XML"_s}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2) << files.join(u", "_s).toStdString();
    QStringList names;
    for (const QString& file : files) {
        const QString path = target + u'/' + file;
        EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(path))) << file.toStdString();
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(in.readAll());
        for (const QString& name : {u"Obj0001"_s, u"Obj0002"_s})
            if (text.contains(u"name=\""_s + name + u'"'))
                names.append(name);
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{u"Obj0001"_s, u"Obj0002"_s}));
}
