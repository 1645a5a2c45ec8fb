// After the program's start, a log column's geothermal operation loads its layer-query file from
// the program's layer queries and keeps the input values that the file's geothermal evaluation
// still configures.
#include "ProgramStartChild.h"
#include "TBorlexWindowDriver.h"
#include "TestChildProcess.h"

#include "logs/hooks/IBorlexLayerQueries.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Geothermic.h"
#include "queries/layerqueries/TW_SVQ_Geothermics.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;

namespace LayerQueryStartTestDetail {

constexpr char GeothermicChildName[] = "LayerQueryStartGeothermic";

// The child: the program's start, a layer query with the geothermal evaluation 2 configuring the
// input property "Par1", and an operation holding a value for "Par1" and one for a property no
// longer configured. Prints what the hook found and the values the operation keeps, one a line.
int StartAndAlignValues(const QString&)
{
    QTextStream out(stdout);
    TBorlexWindowDriver driver;
    if (!StartTheProgramInChild(driver, out))
        return 2;
    QTemporaryDir folder;
    const QString file = folder.filePath(u"Thermal.WLQ"_s);
    QString configured;
    {
        auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        auto* geothermic = query->Execute()->Geothermics()->AddClassToCollection<TWClass_SVQ_Geothermic>();
        geothermic->SetGeothermicID(2);
        geothermic->SetGeothermicName(u"Heat"_s);
        auto* property = geothermic->InputProperties()->AddClassToCollection<TWClass_InputProperty>();
        property->SetMacroName(u"Par1"_s);
        configured = property->PropertyGUID();
        query->SaveToWLQFile(file);
    }
    IBorlexLayerQueries& queries = IBorlexLayerQueries::Current();
    TW_Borlex* loaded = queries.LoadLayerQuery(file);
    bool found = false;
    queries.FindGeothermic(loaded, 3, found);
    out << "evaluation 3\t" << (found ? "found" : "none") << Qt::endl;
    const TW_Borlex* properties = queries.FindGeothermic(loaded, 2, found);
    out << "evaluation 2\t" << (found ? "found" : "none") << '\t' << (properties ? properties->Count() : -1)
        << Qt::endl;

    auto operation = TW_Borlex::CreateRoot<TWClass_LogLayerQueryOperation>();
    operation->SetOperationType(TLayerQueryOperationType::dloglct_geothermic);
    operation->SetOperationFile(file);
    operation->SetOperationID(2);
    TWClass_InputPropertiesValues& values = *operation->OperationParams();
    for (const QString& guid : {configured, u"{00000000-0000-0000-0000-000000000000}"_s}) {
        auto* value = values.AddClassToCollection<TWClass_InputPropertyValue>();
        value->SetPVString(TWClass_InputPropertyValue::PropPropertyGUID, guid);
        value->SetInputValue(u"0.5"_s);
    }
    operation->PrepareOperationParams();
    out << "error\t" << operation->LoadError << Qt::endl;
    for (qsizetype i = 0; i < values.Count(); ++i)
        out << "value\t" << (values.Value(i)->PropertyGUID() == configured ? u"Par1"_s : u"other"_s) << '\t'
            << values.ReplaceFormelParams(u"$PAR1$"_s) << Qt::endl;
    driver.Stop();
    return 0;
}

const TTestChildRegistration Registered(GeothermicChildName, &StartAndAlignValues);

} // namespace LayerQueryStartTestDetail

using namespace LayerQueryStartTestDetail;

TEST(LayerQueryStart, AGeothermalOperationKeepsTheValuesItsEvaluationConfigures)
{
    std::unique_ptr<QProcess> child = StartTestChild(GeothermicChildName, QString());
    ASSERT_NE(child, nullptr);
    if (!child->waitForFinished(240000)) {
        child->kill();
        child->waitForFinished();
        FAIL() << "the program's start did not end";
    }
    const QString output = QString::fromUtf8(child->readAllStandardOutput());
    ASSERT_EQ(child->exitCode(), 0) << output.toStdString()
                                    << QString::fromUtf8(child->readAllStandardError()).right(4000).toStdString();
    QStringList lines;
    for (const QString& line : output.split(u'\n'))
        if (line.contains(u'\t'))
            lines.append(line);
    EXPECT_EQ(lines, (QStringList{u"evaluation 3\tnone"_s, u"evaluation 2\tfound\t1"_s, u"error\t"_s,
                                  u"value\tPar1\t0.5"_s}));
}
