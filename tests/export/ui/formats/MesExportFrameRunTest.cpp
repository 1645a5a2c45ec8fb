/*
 * Drives the measurement export to CSV on each backend the suite is instantiated for, from the
 * parameter button of the property frame to the method's own run. A small description built in
 * memory supplies the data type, which goes into the physical database before one point without
 * measurements is inserted. A fake publication node ties database, point and data type to the
 * export method, and the frame is opened on that same method, so a choice made in the frame is
 * what the run uses. Recorders and dialog handlers have to be in place before the call that
 * triggers them.
 */
#include "../../../objects/ObjectDatabaseFixture.h"

#include "FakePublicationNode.h"
#include "MessageDialogRecorder.h"
#include "ModalDialogAnswers.h"
#include "PropertyFrameHost.h"

#include "database/model/TW_Database.h"
#include "export/formats/TW_MesExportOptions.h"
#include "export/formats/TW_PublicationMethodExportMES.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportMES.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexButton.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/ui/TDlgSelectParameters.h"
#include "schema/fields/TW_FieldDef.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectDatabaseTest {

namespace MesExportFrameRunTestDetail {

// A water-quality data type WQ with one parameter TEMP, listed by the borehole points.
std::unique_ptr<TWClass_MeasurementDescription> TemperatureDescription()
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    auto* invType = description->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
    invType->SetDescriptor(u"BOH"_s);
    invType->SetDisplayNameCLDefault(u"BOH"_s);
    invType->SetOptions(1);
    // Refers to the data type by descriptor, so this text must equal the one set on dataType
    // below; the test later looks up and exports the same "WQ".
    invType->DataTypes()->AddString(u"WQ"_s);
    auto* dataType = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(u"WQ"_s);
    dataType->SetDisplayNameCLDefault(u"Water quality"_s);
    auto* group =
        dataType->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"P"_s);
    group->SetIsVisible(true);
    group->ParamDefs()
        ->AddField(u"TEMP"_s, u"N"_s, 0, QString(), QString(), QString(), u"P"_s, QString(), u"Temperature"_s,
                   0, 1, 2, 20)
        ->SetParam_ID(1);
    return description;
}

} // namespace MesExportFrameRunTestDetail

using namespace MesExportFrameRunTestDetail;

class MesExportFrameRun : public ObjectDatabase
{
};

// On a database whose point has no records: the first parameter choice cancelled keeps all
// fields, and the run reports "0" records.
TEST_P(MesExportFrameRun, ACancelledFirstChoiceKeepsAllFieldsAndZeroRecordsAreReported)
{
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, QString::fromUtf8(TestBackendName(GetParam())));
    TPJO_Database& physical = *database->WDODatabase();
    QString whyNot;
    if (!OpenTestConnection(physical, GetParam(), FDir.path(), whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    Prepare(physical);
    physical.TABLES_CheckObjectTypeLOCTables(ObjectType);
    physical.MEASUREMENTS_LoadSystemData();
    auto description = TemperatureDescription();
    // The result of the lookup is dereferenced unchecked, which holds because
    // TemperatureDescription() has just added "WQ" to this root.
    ASSERT_TRUE(physical.MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(u"WQ"_s), {},
                                                       nullptr, {}));
    // The same identifier goes into the INVID column and into node.InvID, which makes the node
    // stand for this row.
    const QString point = Project + u"0001BOH001"_s;
    physical.ExecuteSQL(u"INSERT INTO "_s + physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s) +
                        u" (PRJ_ID, LOCID, LOCTYPE, INVID, SHORTNAME, LONGNAME) VALUES ('"_s + Project +
                        u"', 1, '"_s + ObjectType + u"', '"_s + point + u"', 'B1', 'P1')"_s);

    TFakePublicationNode node;
    node.NodeKind = IBorlexPublicationNode::TKind::MesPoint;
    node.Mes = true;
    node.InvID = point;
    node.NodeCaption = u"P1"_s;
    node.NodeDatabase = database.get();
    node.DataTypes = QStringList{u"Water quality [WQ]"_s};
    // The method is given plain pointers to the database and the node; both are declared before it
    // and therefore outlive it.
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportMES>();
    method->Database = database.get();
    method->WOMClass = &node;
    method->SetDataTypeDescriptor(u"WQ"_s);
    method->SetOutputFormat(meff_CSV);
    const QString file = FDir.filePath(u"wq.csv"_s);
    method->ExportOptions_CSV()->SetOutFileName(file);

    RegisterFrameClasses();
    TPropertyFrameHost host(QSize(720, 620));
    auto* frame = dynamic_cast<TWFRM_PublicationMethodExportMES*>(host.Open(method.get()));
    ASSERT_NE(frame, nullptr);
    bool seen = false;
    // Registered before the click, because a modal dialog opens and closes within it. The seen
    // flag matters: a button that did nothing would leave the selection empty as well.
    OnModal<TDlgSelectParameters>([](TDlgSelectParameters& dialog) { dialog.ButtonCancel()->click(); },
                                  &seen);
    QTest::mouseClick(frame->BtnSelectParameters(), Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(method->ParameterSelection()->Descriptor().isEmpty()) << "all fields after a first cancel";

    TMessageDialogRecorder messages;
    ASSERT_TRUE(method->GetExecuteEnabled());
    method->Run();
    EXPECT_EQ(method->ExportCount(), 0);
    EXPECT_EQ(messages.Texts(),
              (QStringList{u"Export successfully completed! 0 data sets were exported!"_s}));
    // isFile() is needed beside the size, since QFileInfo also gives size 0 for a file that does
    // not exist. The run creates the file but writes no header line.
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(QFileInfo(file).size(), 0);
    // Cancelled from the progress window: nothing is reported, no file is written.
    QFile::remove(file);
    // The hook asks for the abort at the first query. It is global, so the previous one is put
    // back right after the run.
    const TUserAbortRequestedHook old = SetUserAbortRequestedHook([] { return true; });
    method->Run();
    SetUserAbortRequestedHook(old);
    // The recorder has been collecting since before the first run, so the one text is that run's
    // message.
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(file));
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MesExportFrameRun);

} // namespace ObjectDatabaseTest
