/*
 * Builds the page that decides whether digitised shapes become database objects, and shows the
 * edited settings object in it. User input goes from the two controls straight into that object,
 * found by casting FPropBorlex each time. SetupEdits takes the opposite way under a set-up guard,
 * which the handlers test so that filling the controls does not write back. The drop-down list
 * carries no separate keys: the descriptor is cut out of the entry text both when storing and when
 * finding the current type.
 */
#include "gis/ui/frames/TWFRM_VEZO_DigitizeObject.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_VEZO_DigitizeObject.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexPanel.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMVEZODigitizeObjectDetail {

// The descriptor of an entry "DESCRIPTOR [Name]".
QString DescriptorOf(const QString& entry)
{
    // "PUMP [Main pump]" gives "PUMP"; an entry without a bracket comes back whole, only trimmed.
    // The cut is at the first bracket, so the user name may hold brackets but a descriptor may
    // not.
    const qsizetype bracket = entry.indexOf(u'[');
    return (bracket < 0 ? entry : entry.left(bracket)).trimmed();
}

} // namespace TWFRMVEZODigitizeObjectDetail

TWFRM_VEZO_DigitizeObject::TWFRM_VEZO_DigitizeObject(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMVEZODigitizeObjectDetail;
    namespace C = SectionPageControls;
    SetDesignSize(300, 90);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    FCreate = C::Check(panel, layout, u"CB_Create"_s, LocalizedString(5076), [this](bool checked) {
        // Stands before the set-up test, so the type list follows the box even when no object is
        // edited.
        FType->setEnabled(checked);
        auto* object = InSetup() ? nullptr : dynamic_cast<TWClass_VEZO_DigitizeObject*>(FPropBorlex);
        if (!object)
            return;
        object->SetCreateBorlexDBObject(checked);
        // The data fields show below only while objects are made.
        object->TreeViewUI_RefreshChildNodes(true);
    });
    C::Label(panel, layout, u"LB_ObjectType"_s, LocalizedStringColon(5491));
    FType = new TBorlexCBDropDownList(panel);
    FType->setObjectName(u"CB_ObjectType"_s);
    FType->setToolTip(LocalizedString(5491));
    layout->addWidget(FType);
    layout->addStretch(1);
    SetControlIdent(FCreate, TWClass_VEZO_DigitizeObject::PropCreateBorlexDBObject);
    SetControlIdent(FType, TWClass_VEZO_DigitizeObject::PropObjectTypeDescriptor);
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so
    // SetupEdits can select an entry without storing it.
    connect(FType, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([&] {
            auto* object = InSetup() ? nullptr : dynamic_cast<TWClass_VEZO_DigitizeObject*>(FPropBorlex);
            if (object && index >= 0)
                object->SetObjectTypeDescriptor(DescriptorOf(FType->itemText(index)));
        });
    });
}

void TWFRM_VEZO_DigitizeObject::SetupEdits()
{
    using namespace TWFRMVEZODigitizeObjectDetail;
    const TSetupGuard guard(this);
    const auto* object = dynamic_cast<TWClass_VEZO_DigitizeObject*>(FPropBorlex);
    if (!object)
        return;
    FType->clear();
    if (const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions()) {
        const TWClass_ObjectTypes* types = definitions->ObjectTypes();
        for (qsizetype i = 0; types && i < types->Count(); ++i)
            if (const auto* type = dynamic_cast<const TWClass_ObjectType*>(types->CollectionItemClass(i)))
                FType->addItem(type->Descriptor() + u" ["_s + type->GetUserClassName() + u']');
    }
    // Clearing the selection first leaves the list blank when the stored descriptor matches no
    // known type, instead of showing a type the object does not have.
    FType->setCurrentIndex(-1);
    for (int i = 0; i < FType->count(); ++i)
        if (DescriptorOf(FType->itemText(i)) == object->ObjectTypeDescriptor())
            FType->setCurrentIndex(i);
    FCreate->setChecked(object->CreateBorlexDBObject());
    FType->setEnabled(object->CreateBorlexDBObject());
}

void TWFRM_VEZO_DigitizeObject::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Under the guard the ticked box is a mere picture for the help and reaches no object.
    const TSetupGuard guard(this);
    FCreate->setChecked(true);
}
