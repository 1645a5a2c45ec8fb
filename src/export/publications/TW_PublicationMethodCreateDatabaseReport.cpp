#include "export/publications/TW_PublicationMethodCreateDatabaseReport.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "export/publications/TW_BorlexOpenDocumentText.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"

BORLEX_CLASS_IMPL(TWClass_PublicationMethodCreateDatabaseReport, TWClass_PublicationMethod)

namespace TWPublicationMethodCreateDatabaseReportDetail {

constexpr uint16_t TextCreateReport = 8386;
constexpr int32_t HelpCreateReport = 8615;

} // namespace TWPublicationMethodCreateDatabaseReportDetail

using namespace TWPublicationMethodCreateDatabaseReportDetail;

TWClass_PublicationMethodCreateDatabaseReport::TWClass_PublicationMethodCreateDatabaseReport()
    : FBorlexODT(TW_Borlex::CreateRoot<TWCLASS_BorlexOpenDocumentText>())
{
    SetHelpClassID(HelpCreateReport);
}

TWClass_PublicationMethodCreateDatabaseReport::~TWClass_PublicationMethodCreateDatabaseReport()
{
    if (OnFreeing)
        OnFreeing();
    // The template's temporary folder goes with the method.
    if (FBorlexODT)
        FBorlexODT->CloseDocument();
}

QString TWClass_PublicationMethodCreateDatabaseReport::GetUserClassName() const
{
    return LocalizedString(TextCreateReport);
}

bool TWClass_PublicationMethodCreateDatabaseReport::GetExecuteEnabled() const
{
    return !FileName.isEmpty() && !FileNameTarget.isEmpty();
}

TPJO_Database* TWClass_PublicationMethodCreateDatabaseReport::CurrentDatabase() const
{
    return Database ? Database->WDODatabase() : nullptr;
}

void TWClass_PublicationMethodCreateDatabaseReport::Execute()
{
    if (!ParametersFilled())
        return;
    FBorlexODT->PrepareDocument();
    FBorlexODT->ProducePropertiesValues();
    // The layout engine takes the stored credential of the registered database itself.
    const TPJO_Database* database = CurrentDatabase();
    FBorlexODT->ProduceLayouts(Database ? Database->DatabaseName() : QString(),
                               database ? database->UserName() : QString(), DoReplace);
    FBorlexODT->ProduceMakros(DoReplace);
}

void TWClass_PublicationMethodCreateDatabaseReport::ChooseTemplate(const QString& fileName)
{
    FBorlexODT->CloseDocument();
    FileName = fileName;
    if (fileName.isEmpty())
        return;
    try {
        FBorlexODT->OpenDocument(fileName);
    } catch (...) {
        FBorlexODT->CloseDocument();
        FileName.clear();
        throw;
    }
}

qsizetype TWClass_PublicationMethodCreateDatabaseReport::ParameterCount() const
{
    return FBorlexODT->InputPropertiesValues()->Count();
}

bool TWClass_PublicationMethodCreateDatabaseReport::ParametersFilled() const
{
    return FBorlexODT->PropertiesValuesFilled();
}

bool TWClass_PublicationMethodCreateDatabaseReport::FinishRun(bool confirmed)
{
    struct TReset
    {
        TWCLASS_BorlexOpenDocumentText& Document;
        ~TReset() { Document.ResetDocument(); }
    } reset{*FBorlexODT};
    if (!confirmed || FBorlexODT->Cancelled())
        return false;
    FBorlexODT->SaveToFile(FileNameTarget);
    return true;
}

TWClass_PublicationMethodCreateDatabaseReport::TPanelHeights
TWClass_PublicationMethodCreateDatabaseReport::PanelHeights(qsizetype parameterCount, int inputFramesHeight)
{
    if (parameterCount <= 0)
        return {0, FramePanelHeight};
    return {inputFramesHeight, inputFramesHeight + FramePanelHeight};
}
