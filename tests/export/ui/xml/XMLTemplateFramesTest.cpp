// The template frames in a property host, as the user clicks and types: the code-list database's
// tables, the list choice of the code transformation, a node's tag as its caption, and the change
// codes each edit reports.
#include "PropertyFrameHost.h"

#include "export/ui/xml/TWFRM_XML_KeyListConfig.h"
#include "export/ui/xml/TWFRM_XML_Node.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_Coord.h"
#include "export/ui/xml/TWFRM_XML_TransformItem_Simple.h"
#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexRadioButton.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace XMLTemplateFramesTestDetail {

void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

QString CodeFile(const QTemporaryDir& folder)
{
    const QString fileName = folder.filePath(u"codes.sqlite"_s);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"xmlframecodes"_s);
        db.setDatabaseName(fileName);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(u"CREATE TABLE CODES (SRC TEXT, DST TEXT, LIST TEXT)"_s));
        EXPECT_TRUE(query.exec(u"CREATE TABLE COLOURS (SRC TEXT, DST TEXT, LIST TEXT)"_s));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"xmlframecodes"_s);
    return fileName;
}

QStringList ComboEntries(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

} // namespace XMLTemplateFramesTestDetail

using namespace XMLTemplateFramesTestDetail;

TEST(XMLTemplateFrames, TheCodeListFrameListsTheTablesOfTheFileAndKeepsAStoredOne)
{
    QTemporaryDir folder;
    auto document = TW_Borlex::CreateRoot<TWClass_XML_Document>();
    TWClass_XML_KeyListConfig* keys = document->KeyListConfig();
    keys->SetKeyTableName(u"SEP3_BML_Keylist"_s);
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_XML_KeyListConfig>(keys);
    EXPECT_EQ(ComboEntries(frame->CbxTableNames()), QStringList{u"SEP3_BML_Keylist"_s});

    TypeInto(frame->BtnEditFileName(), CodeFile(folder));
    EXPECT_EQ(keys->DBFileName(), folder.filePath(u"codes.sqlite"_s));
    EXPECT_EQ(ComboEntries(frame->CbxTableNames()),
              (QStringList{u"CODES"_s, u"COLOURS"_s, u"SEP3_BML_Keylist"_s}));
    EXPECT_EQ(frame->CbxTableNames()->currentText(), u"SEP3_BML_Keylist"_s);
    EXPECT_FALSE(host.ChangeCodes(keys).empty());
    EXPECT_EQ(host.ChangeCodes(keys).back(), 320);

    frame->CbxTableNames()->setFocus();
    QTest::keyClick(frame->CbxTableNames(), Qt::Key_Home);
    EXPECT_EQ(keys->KeyTableName(), u"CODES"_s);
    TypeInto(frame->EditFldSourceKey(), u"SRC"_s);
    EXPECT_EQ(keys->Fld_SourceKey(), u"SRC"_s);
}

TEST(XMLTemplateFrames, TheListNameOfTheCodeTransformationIsOpenOnlyForTheDatabaseTable)
{
    auto document = TW_Borlex::CreateRoot<TWClass_XML_Document>();
    TWClass_XML_TransformItem_Simple* simple = document->RootNode()->TransformItem()->Simple();
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_XML_TransformItem_Simple>(simple);
    EXPECT_TRUE(frame->RB_Internal()->isChecked());
    EXPECT_FALSE(frame->EditListName()->isEnabled());
    QTest::mouseClick(frame->RB_DBTable(), Qt::LeftButton, {}, frame->RB_DBTable()->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(simple->ItemListType(), 1);
    EXPECT_TRUE(frame->EditListName()->isEnabled());
    TypeInto(frame->EditListName(), u"NAMES"_s);
    EXPECT_EQ(simple->KeyListDescriptor(), u"NAMES"_s);
    TypeInto(frame->EditSourceTable(), u"S3STAMM"_s);
    EXPECT_EQ(simple->SourceTable(), u"S3STAMM"_s);
    // The radio change and the source table report 320; the list name nothing of its own.
    const std::vector<uint16_t> codes = host.ChangeCodes(simple);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), uint16_t(320)), 1 + 7);
}

TEST(XMLTemplateFrames, TheCoordinateFrameStoresItsMacrosAndTheZOption)
{
    auto document = TW_Borlex::CreateRoot<TWClass_XML_Document>();
    TWClass_XML_TransformItem_Coord* coord = document->RootNode()->TransformItem()->Coord();
    TPropertyFrameHost host;
    auto* frame = host.Bind<TWFRM_XML_TransformItem_Coord>(coord);
    TypeInto(frame->EditSourceEPSGMacro(), u"31468"_s);
    TypeInto(frame->EditDestEPSGMacro(), u"25833"_s);
    TypeInto(frame->EditXCoordMacro(), u"$XCOORD$"_s);
    EXPECT_EQ(coord->Macro_SourceEPSG(), u"31468"_s);
    EXPECT_EQ(coord->Macro_DestEPSG(), u"25833"_s);
    EXPECT_EQ(coord->Macro_SourceCoordX(), u"$XCOORD$"_s);
    EXPECT_TRUE(frame->RB_Use3D()->isChecked());
    QTest::mouseClick(frame->RB_Use2D(), Qt::LeftButton, {}, frame->RB_Use2D()->rect().center());
    EXPECT_EQ(coord->ZCoordOption(), 1);
}
