#include "measurements/ui/TWFRM_MesPrograms.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TWFRM_Collection.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MesPrograms.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRM_MesProgramsDetail {

bool ProgrammesHaveSystemEditRight()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return !system || system->SystemEdit();
}

QString ProgrammeFilter()
{
    return LocalizedString(7256) + u" (*.txt)|*.txt"_s;
}

const QString FolderKey = u"MeasurementPrograms"_s;

} // namespace TWFRM_MesProgramsDetail

TWFRM_MesPrograms::TWFRM_MesPrograms(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(420, 320);
    AlignClient = true;
    ClientAlignFramePanel();
    QWidget* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new TBorlexPanel(panel);
    top->setObjectName(u"pan_Top"_s);
    top->setFixedHeight(30);
    layout->addWidget(top);
    FBtnImport = new TBorlexSpeedButton(top);
    FBtnImport->setObjectName(u"btn_Import"_s);
    FBtnImport->BorlexSetup(4, 3, 0, 0, 6510, GlyphI_Import, [this] { ImportClick(); });
    FBtnExport = new TBorlexSpeedButton(top);
    FBtnExport->setObjectName(u"btn_Export"_s);
    FBtnExport->BorlexSetup(34, 3, 0, 0, 6446, GlyphI_Export, [this] { ExportClick(); });
    auto* bottom = new TBorlexPanel(panel);
    bottom->setObjectName(u"pan_Bottom"_s);
    layout->addWidget(bottom, 1);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    FCollectionFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_Collection>(), bottom, this,
                                                   u"CollectionFrame"_s, 0, 0);
    FCollectionFrame->ClientAlignFramePanel();
    bottomLayout->addWidget(FCollectionFrame);
}

TWClass_MeasurementDataType* TWFRM_MesPrograms::DataType() const
{
    TW_Borlex* object = GetPropertyClassObject();
    return object ? dynamic_cast<TWClass_MeasurementDataType*>(object->ParentBorlex()) : nullptr;
}

void TWFRM_MesPrograms::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FCollectionFrame->SetPropertyClassObject(object, handler);
}

void TWFRM_MesPrograms::SetupEdits()
{
    TSetupGuard guard(this);
    const bool editable = TWFRM_MesProgramsDetail::ProgrammesHaveSystemEditRight() && ShowEnabled();
    FBtnImport->setEnabled(editable && DataType());
    FBtnExport->setEnabled(editable && DataType());
    FCollectionFrame->RunSetupEdits();
}

void TWFRM_MesPrograms::ExportClick()
{
    using namespace TWFRM_MesProgramsDetail;
    const TWClass_MeasurementDataType* type = DataType();
    if (!type || !ProgrammesHaveSystemEditRight())
        return;
    QString fileName;
    if (!ExecuteSaveFileDialog(ProgrammeFilter(), fileName, FolderKey))
        return;
    try {
        type->MESPROGRAMS_Export(fileName);
    } catch (const std::exception& error) {
        ApplicationShowException(error);
    }
}

void TWFRM_MesPrograms::ImportClick()
{
    using namespace TWFRM_MesProgramsDetail;
    TWClass_MeasurementDataType* type = DataType();
    if (!type || !ProgrammesHaveSystemEditRight())
        return;
    QString fileName;
    if (ExecuteOpenFileDialog(ProgrammeFilter(), fileName, FolderKey)) {
        try {
            type->MESPROGRAMS_Import(fileName);
        } catch (const std::exception& error) {
            ApplicationShowException(error);
        }
    }
    // Whatever the dialog gave, the list and the tree show what the data type holds now.
    RunSetupEdits();
    if (TW_Borlex* programmes = GetPropertyClassObject())
        programmes->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(0);
}
