/*
 * Checks how a log's data source recognises the document archive mark, and how a layer query
 * operation stores its input values, resolves its file name and loads its definition. A helper
 * builds operations with ID 4 and two values; the tests then save them or call
 * PrepareOperationParams and look at the value count and LoadError. Layer queries go through the
 * shared IBorlexLayerQueries::Current(), which a TW_FakeLayerQueries takes over once it is
 * constructed. So where a test creates its fake decides whether an engine answers.
 */
#include "TW_FakeLayerQueries.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_RootFolder.h"
#include "logs/hooks/IBorlexLayerQueries.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LogDataSourceTestDetail {

// An operation holding two input values, as a geothermal one stores them.
std::unique_ptr<TWClass_LogLayerQueryOperation> OperationWithValues(TLayerQueryOperationType type)
{
    auto operation = TW_Borlex::CreateRoot<TWClass_LogLayerQueryOperation>();
    operation->SetOperationType(type);
    operation->SetOperationID(4);
    TWClass_InputPropertiesValues* values = operation->OperationParams();
    // The values are appended in this order, so index 1 reads back as "3".
    for (const char16_t* text : {u"1.5", u"3"})
        values->AddClassToCollection<TWClass_InputPropertyValue>()->SetInputValue(QString::fromUtf16(text));
    return operation;
}

TEST(LogDataSource, OnlyTheUpperCaseDocumentMarkReadsArchivePictures)
{
    auto source = TW_Borlex::CreateRoot<TWClass_LogDataSource>();
    const struct
    {
        const char16_t* Text;
        bool Documents;
    } cases[] = {{u">DOC", true}, {u">DOCLOG", true}, {u">doc", false}, {u"", false}, {u" >DOC", false}};
    // The mark is matched as a case-sensitive prefix: ">DOCLOG" counts because more text may
    // follow, while " >DOC" does not because leading blanks are not trimmed.
    for (const auto& c : cases) {
        source->SetDataSource(QString::fromUtf16(c.Text));
        EXPECT_EQ(source->BuildFromDocuments(), c.Documents) << QString::fromUtf16(c.Text).toStdString();
    }
}

TEST(LogDataSource, OnlyAGeothermalOperationKeepsItsValuesWhenStored)
{
    for (const auto type :
         {TLayerQueryOperationType::dloglct_generalisation, TLayerQueryOperationType::dloglct_geothermic}) {
        // Each type gets a fresh operation, because saving can empty the very object it is called
        // on.
        auto operation = OperationWithValues(type);
        auto loaded = TW_Borlex::CreateRoot<TWClass_LogLayerQueryOperation>();
        loaded->LoadFromBytes(operation->SaveToBytes());
        const bool geothermic = type == TLayerQueryOperationType::dloglct_geothermic;
        EXPECT_EQ(loaded->OperationParams()->Count(), geothermic ? 2 : 0);
        if (geothermic) {
            EXPECT_EQ(loaded->OperationParams()->Value(1)->InputValue(), u"3"_s);
        }
        // Storing removed them from the operation itself as well.
        EXPECT_EQ(operation->OperationParams()->Count(), geothermic ? 2 : 0);
    }
}

TEST(LogDataSource, TheOperationFileLiesBelowTheProgramDataFolder)
{
    QTemporaryDir folder;
    // The scope is declared after the temporary folder, so it ends before the folder is deleted.
    TProgramDataFolderScope scope(folder.path());
    auto operation = TW_Borlex::CreateRoot<TWClass_LogLayerQueryOperation>();
    // The root macro is replaced by the program data folder and backslashes become slashes, while
    // the upper-case extension is kept.
    operation->SetOperationFile(u"$%BORLEXROOT$\\WLQ\\thermal.WLQ"_s);
    EXPECT_EQ(operation->OperationFileName(), folder.path() + u"/WLQ/thermal.WLQ"_s);
}

TEST(LogDataSource, AFailingLoadLeavesTheValuesAndKeepsTheError)
{
    TW_FakeLayerQueries queries;
    auto operation = OperationWithValues(TLayerQueryOperationType::dloglct_geothermic);
    operation->SetOperationFile(u"/data/missing.WLQ"_s);
    // The fake has no loadable files yet, so the request fails. The failure is not thrown but kept
    // as text in LoadError.
    operation->PrepareOperationParams();
    EXPECT_EQ(queries.Requested, QStringList{u"/data/missing.WLQ"_s});
    EXPECT_EQ(operation->OperationParams()->Count(), 2);
    EXPECT_TRUE(operation->LoadError.contains(u"missing.WLQ"_s)) << operation->LoadError.toStdString();

    // A file that loads without the definition leaves them too; with it they are aligned.
    queries.LoadableFiles = {u"/data/missing.WLQ"_s};
    operation->PrepareOperationParams();
    EXPECT_TRUE(operation->LoadError.isEmpty());
    EXPECT_EQ(operation->OperationParams()->Count(), 2);
    // ID 4 is the one OperationWithValues sets. Once the fake knows it, aligning takes the count
    // from 2 to 0.
    queries.GeothermicIds = {4};
    operation->PrepareOperationParams();
    EXPECT_EQ(operation->OperationParams()->Count(), 0);
}

TEST(LogDataSource, WithoutTheLayerQueryEngineTheAnswerIsNotAvailable)
{
    // No fake exists at this point, so the load must fail by itself and leave both values in
    // place.
    auto operation = OperationWithValues(TLayerQueryOperationType::dloglct_geothermic);
    operation->PrepareOperationParams();
    EXPECT_EQ(operation->OperationParams()->Count(), 2);
    EXPECT_FALSE(operation->LoadError.isEmpty());
    EXPECT_THROW(IBorlexLayerQueries::Current().LoadLayerQuery(u"a.WLQ"_s), EBorlexError);
    // EXPECT_THROW checks only the type, so the call is repeated to read the error number.
    try {
        IBorlexLayerQueries::Current().LoadLayerQuery(u"a.WLQ"_s);
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 10500);
    }
    // Other operations never ask.
    TW_FakeLayerQueries queries;
    auto classification = OperationWithValues(TLayerQueryOperationType::dloglct_classification);
    classification->PrepareOperationParams();
    EXPECT_TRUE(queries.Requested.isEmpty());
}

} // namespace LogDataSourceTestDetail
