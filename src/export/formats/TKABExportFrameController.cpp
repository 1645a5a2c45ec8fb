#include "export/formats/TKABExportFrameController.h"

#include "export/formats/TW_PublicationMethodExportKAB.h"
#include "foundation/resources/LocalizedString.h"

namespace TKABExportFrameControllerDetail {

constexpr uint16_t TextNotSelected = 2454;
constexpr uint16_t TextProfileTable = 10087;
constexpr uint16_t TextHorizonTable = 3913;

} // namespace TKABExportFrameControllerDetail

QString TKABExportFrameController::SelectedDatabaseLabel() const
{
    using namespace TKABExportFrameControllerDetail;
    return FMethod.DBName().isEmpty() ? LocalizedStringAngled(TextNotSelected) : FMethod.DBName();
}

QString TKABExportFrameController::ProfileTableLabel() const
{
    using namespace TKABExportFrameControllerDetail;
    return LocalizedStringFmt(TextProfileTable, {TWVariant(FMethod.TableName_Profil())});
}

QString TKABExportFrameController::HorizonTableLabel() const
{
    using namespace TKABExportFrameControllerDetail;
    return LocalizedStringFmt(TextHorizonTable, {TWVariant(FMethod.TableName_Horiz())});
}

QString TKABExportFrameController::DatabaseChoiceValue() const
{
    return FMethod.DBName() + u'|' + FMethod.TableName();
}

void TKABExportFrameController::DatabaseChosen(const QString& value)
{
    const qsizetype bar = value.indexOf(u'|');
    FMethod.SetDBName(bar < 0 ? value : value.left(bar));
    FMethod.SetTableName(bar < 0 ? QString() : value.mid(bar + 1));
}
