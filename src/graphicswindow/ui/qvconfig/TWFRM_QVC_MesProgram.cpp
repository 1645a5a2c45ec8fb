#include "graphicswindow/ui/qvconfig/TWFRM_QVC_MesProgram.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/documents/quickview/TW_QVC_MesProgram.h"
#include "gui/TBorlexComboBox.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"

using namespace Qt::StringLiterals;

namespace TWFRMQVCMesProgramDetail {

constexpr uint16_t TextDataType = 6420;
constexpr uint16_t TextProgram = 6124;
constexpr uint16_t TextAllParameters = 6367;

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_List,
     .Name = u"CBx_DatType",
     .Caption = TextDataType,
     .CaptionEnd = lpc_Colon,
     .Label = u"LB2",
     .Ident = TWClass_QVC_MesProgram::PropDatType,
     .Code = 203},
    {.Kind = lpk_List,
     .Name = u"CBx_Mesprog",
     .Caption = TextProgram,
     .CaptionEnd = lpc_Colon,
     .Label = u"LB3",
     .Ident = TWClass_QVC_MesProgram::PropMesProgram,
     .Code = 203},
};

} // namespace TWFRMQVCMesProgramDetail

TWFRM_QVC_MesProgram::TWFRM_QVC_MesProgram(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMQVCMesProgramDetail::Controls, 260),
      AllParamsPlaceHolder(u'<' + LocalizedString(TWFRMQVCMesProgramDetail::TextAllParameters) + u'>')
{
    BuildControls();
}

TWClass_QVC_MesProgram* TWFRM_QVC_MesProgram::Setting() const
{
    return dynamic_cast<TWClass_QVC_MesProgram*>(FPropBorlex);
}

TWClass_MeasurementDataType* TWFRM_QVC_MesProgram::DataType() const
{
    const TWClass_QVC_MesProgram* setting = Setting();
    const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
    return setting && description ? description->DATATYPE_COMPLEX_FindDataType(setting->DatType()) : nullptr;
}

void TWFRM_QVC_MesProgram::FillPrograms()
{
    auto* programs = ControlAs<TBorlexComboBox>(u"CBx_Mesprog"_s);
    programs->clear();
    const TWClass_QVC_MesProgram* setting = Setting();
    const TWClass_MeasurementDataType* dataType = DataType();
    // Without a data type of the descriptor there is nothing to choose.
    if (!setting || !dataType)
        return;
    TBorlexStringList names;
    dataType->MESPROGRAMS_GetList(names);
    programs->addItem(AllParamsPlaceHolder);
    programs->addItems(names.ToQStringList());
    programs->setCurrentIndex(setting->MesProgram().isEmpty() ? 0 : programs->findText(setting->MesProgram()));
}

void TWFRM_QVC_MesProgram::FillControl(const TLayerPageControl& row, QWidget* control)
{
    const TWClass_QVC_MesProgram* setting = Setting();
    if (!setting)
        return;
    if (row.Ident == TWClass_QVC_MesProgram::PropMesProgram) {
        FillPrograms();
        return;
    }
    auto* list = static_cast<TBorlexComboBox*>(control);
    list->clear();
    if (const TWClass_MeasurementDescription* description = SystemMeasurementDescription())
        if (const TWClass_MeasurementDataTypes* dataTypes = description->DataTypes()) {
            TBorlexStringList names;
            dataTypes->ROOT_GetDataTypeNames(names);
            for (int i = 0; i < names.Count(); ++i)
                if (const auto* dataType = static_cast<const TWClass_MeasurementDataType*>(names.Objects(i)))
                    list->addItem(names[i], dataType->Descriptor());
        }
    list->setCurrentIndex(list->findData(setting->DatType()));
}

bool TWFRM_QVC_MesProgram::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    TWClass_QVC_MesProgram* setting = Setting();
    auto* list = static_cast<TBorlexComboBox*>(control);
    if (!setting || list->currentIndex() < 0)
        return false;
    if (row.Ident == TWClass_QVC_MesProgram::PropMesProgram) {
        const QString programme = list->currentText() == AllParamsPlaceHolder ? QString() : list->currentText();
        if (programme == setting->MesProgram())
            return false;
        setting->SetMesProgram(programme);
        return true;
    }
    const QString descriptor = list->currentData().toString();
    if (descriptor == setting->DatType())
        return false;
    setting->SetDatType(descriptor);
    setting->SetMesProgram(QString());
    const TSetupGuard guard(this);
    FillPrograms();
    return true;
}

void TWFRM_QVC_MesProgram::SetupPage()
{
    const TWClass_QVC_MesProgram* setting = Setting();
    ControlAs<TBorlexComboBox>(u"CBx_DatType"_s)->setEnabled(setting && setting->WithDatTypeSelect && ShowEnabled());
}

void TWFRM_QVC_MesProgram::SetupHelpPage()
{
    using namespace TWFRMQVCMesProgramDetail;
    ShowHelpListEntry(u"CBx_DatType"_s, TextDataType);
    ShowHelpListEntry(u"CBx_Mesprog"_s, TextProgram);
}
