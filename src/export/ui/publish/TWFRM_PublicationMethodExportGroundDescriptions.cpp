/*
 * Lets the user pick what a ground-description export covers and turns that pick into the method's
 * structure selector just before the run. Binding fills the drop-down and a parallel list of
 * identifiers from the standard found for the method's descriptor. A choice in the list is stored
 * on the method as an index, which SetupEdits shows again. The handler placed on the method
 * combines index and identifiers into the selector, so binding has to come before both SetupEdits
 * and a run.
 */
#include "export/ui/publish/TWFRM_PublicationMethodExportGroundDescriptions.h"

#include "commands/TW_MessageDialogs.h"
#include "export/publications/TW_PublicationMethodExportGroundDescriptions.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationMethodExportGroundDescriptionsDetail {

constexpr uint16_t PublicationMethodExportGroundDescriptionsTextCaption = 4294;
constexpr uint16_t PublicationMethodExportGroundDescriptionsTextFirstLog = 2665;
constexpr uint16_t PublicationMethodExportGroundDescriptionsTextExecuted = 2862;
constexpr int PublicationMethodExportGroundDescriptionsFrameWidth = 440;

} // namespace TWFRM_PublicationMethodExportGroundDescriptionsDetail

using namespace TWFRM_PublicationMethodExportGroundDescriptionsDetail;

TWFRM_PublicationMethodExportGroundDescriptions::TWFRM_PublicationMethodExportGroundDescriptions(
    QWidget* owner)
    : TW3PropertyFrame(owner)
{
    SetDesignSize(PublicationMethodExportGroundDescriptionsFrameWidth, 170);
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"LBStandard"_s, LocalizedStringColon(3946), 8, 10);
    FCBStandard = new TBorlexCBDropDownList(panel);
    FCBStandard->setObjectName(u"CBStandard"_s);
    FCBStandard->setGeometry(140, 8, PublicationMethodExportGroundDescriptionsFrameWidth - 148, 22);
    FCBStandard->setToolTip(LocalizedString(3946));
    TBorlexLabel* info = TBorlexLabel::Place(
        panel, u"LBInfo"_s, LocalizedString(4295) + u"\n\n"_s + LocalizedString(4296), 8, 40);
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->setGeometry(8, 40, PublicationMethodExportGroundDescriptionsFrameWidth - 16, 122);
    // Filling the list and restoring the index also emit this signal, so changes made under a
    // TSetupGuard are ignored; clearing the list reports -1, which is no choice either. Without
    // these checks, rebinding would overwrite the stored index.
    connect(FCBStandard, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (InSetup() || index < 0)
            return;
        if (auto* method =
                dynamic_cast<TWClass_PublicationMethodExportGroundDescriptions*>(GetPropertyClassObject()))
            method->DescriptionTypeIndex = index;
    });
}

QString TWFRM_PublicationMethodExportGroundDescriptions::StructureSelector(const QString& descriptor,
                                                                           const QStringList& identifiers,
                                                                           int index)
{
    // QStringList::value returns an empty string for an index past the end, so a stale index falls
    // back to the bare descriptor, as entry 0 does. With descriptor "D" and identifiers {"", "A"},
    // index 1 gives "D:A", while 0, -1 and 5 give "D".
    const QString identifier = index > 0 ? identifiers.value(index) : QString();
    return identifier.isEmpty() ? descriptor : descriptor + u':' + identifier;
}

void TWFRM_PublicationMethodExportGroundDescriptions::SetPropertyClassObject(TW_Borlex* object,
                                                                             TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* method = dynamic_cast<TWClass_PublicationMethodExportGroundDescriptions*>(object);
    if (!method)
        return;
    // The method found the database's descriptor when it was listed; the frame adds the type.
    FDescriptor = method->StructureSelector.section(u':', 0, 0);
    // Names and identifiers grow in step, so a list index addresses both. Entry 0 is present even
    // when no standard is found; the list then offers just the first borehole log.
    FIdentifiers = QStringList{QString()};
    QStringList names{LocalizedString(PublicationMethodExportGroundDescriptionsTextFirstLog)};
    const TUGLConfigs* configs = TUGLConfigs::Current();
    if (const TWClass_UGL_Conf* standard =
            configs && !FDescriptor.isEmpty() ? configs->FindUGL(FDescriptor) : nullptr)
        standard->ForEachDescriptionType([&](const TWClass_UGL_Conf_DescriptionType& type) {
            names.append(type.GetUserClassName());
            FIdentifiers.append(type.DescriptionTypeDataSourceMacro());
        });
    {
        TSetupGuard guard(this);
        FCBStandard->clear();
        FCBStandard->addItems(names);
    }
    // The method may outlive the page: the handler keeps its own copy of the list.
    method->OnBeforeExecute = [descriptor = FDescriptor, identifiers = FIdentifiers](
                                  TWClass_PublicationMethod& sender, bool& canExecute) {
        auto& run = static_cast<TWClass_PublicationMethodExportGroundDescriptions&>(sender);
        // The run writes into the same field that binding reads, which is why binding keeps just
        // the part before the first colon: "D:A" is read back as "D".
        run.StructureSelector = StructureSelector(descriptor, identifiers, run.DescriptionTypeIndex);
        canExecute = true;
    };
    method->OnAfterExecute = [](TWClass_PublicationMethod&) {
        MessageBoxRes(PublicationMethodExportGroundDescriptionsTextExecuted,
                      PublicationMethodExportGroundDescriptionsTextCaption, mtInformation);
    };
}

void TWFRM_PublicationMethodExportGroundDescriptions::SetupEdits()
{
    TSetupGuard guard(this);
    const auto* method =
        dynamic_cast<const TWClass_PublicationMethodExportGroundDescriptions*>(GetPropertyClassObject());
    const int index = method ? method->DescriptionTypeIndex : 0;
    // The stored index may come from a longer list; with 3 entries, an index of 3 or -1 shows
    // entry 0. The guard keeps this from being written back to the method.
    FCBStandard->setCurrentIndex(index >= 0 && index < FCBStandard->count() ? index : 0);
}
