#include "logs/ui/TWFRM_DataSequenceNameObj.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "schema/datasequences/TW_DataSequenceNameObj.h"
#include "schema/datasequences/TW_DataSequenceTypes.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"

using namespace Qt::StringLiterals;

namespace TWFRMDataSequenceNameObjDetail {

constexpr uint16_t TextMustBeUnique = 8700;
constexpr uint16_t TextInputControl = 1635;
constexpr uint16_t TextDataSequenceName = 2174;

template <class T> T* Above(const TW_Borlex* object)
{
    for (TW_Borlex* parent = object ? object->ParentBorlex() : nullptr; parent;
         parent = parent->ParentBorlex()) {
        if (auto* found = dynamic_cast<T*>(parent))
            return found;
    }
    return nullptr;
}

} // namespace TWFRMDataSequenceNameObjDetail

TWFRM_DataSequenceNameObj::TWFRM_DataSequenceNameObj(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(340, 180);
    const QString names[4] = {u"SNDName"_s, u"DisplayName"_s, u"ParDesc"_s, u"CUWA_ID"_s};
    const QString captions[4] = {LocalizedStringColon(8119), LocalizedStringColon(5519),
                                 LocalizedStringColon(9322), u"CUWA-ID:"_s};
    const TWClass_BorlexConfig* config = BorlexConfig();
    const bool editable = config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
    for (int i = 0; i < 4; ++i) {
        const size_t at = static_cast<size_t>(i);
        FLabels[at] = new TBorlexLabel(FindFramePanel());
        FLabels[at]->setObjectName(u"lbl_"_s + names[i]);
        FLabels[at]->move(8, 4 + 44 * i);
        FLabels[at]->SetCaption(captions[i]);
        FEdits[at] = new TBorlexEdit(FindFramePanel());
        FEdits[at]->setObjectName(u"tbx_"_s + names[i]);
        FEdits[at]->setGeometry(8, 22 + 44 * i, 324, 21);
        FEdits[at]->setEnabled(editable);
        const auto ident = static_cast<uint8_t>(i + 1);
        SetControlIdent(FEdits[at], ident);
        connect(FEdits[at], &QLineEdit::textChanged, this, [this, at, ident] {
            if (InSetup() || !FPropBorlex)
                return;
            FPropBorlex->SetPVString(ident, FEdits[at]->text().trimmed());
            if (ident == TWClass_DataSequenceNameObj::PropSNDName)
                RefreshClassName();
            PropertyChange(0);
        });
    }
}

void TWFRM_DataSequenceNameObj::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    const auto* holder = TWFRMDataSequenceNameObjDetail::Above<TWClass_DataSequenceTypesHolder>(object);
    const bool extended = holder && holder->IsW1();
    for (const size_t i : {size_t{2}, size_t{3}}) {
        FLabels[i]->setVisible(extended);
        FEdits[i]->setVisible(extended);
    }
}

void TWFRM_DataSequenceNameObj::SetupEdits()
{
    if (!FPropBorlex)
        return;
    for (int i = 0; i < 4; ++i)
        FEdits[static_cast<size_t>(i)]->setText(FPropBorlex->GetPVString(static_cast<uint8_t>(i + 1)));
}

bool TWFRM_DataSequenceNameObj::FrameIsValid(bool showErrorMessage)
{
    using namespace TWFRMDataSequenceNameObjDetail;
    const auto* name = dynamic_cast<const TWClass_DataSequenceNameObj*>(FPropBorlex);
    const auto* list = Above<TWClass_DataSequenceTypes>(FPropBorlex);
    if (!name || !list)
        return false;
    const auto refuse = [showErrorMessage](const QString& what, const QString& value) {
        if (showErrorMessage)
            MessageBoxFmt(LocalizedString(TextMustBeUnique), {TWVariant(what), TWVariant(value)},
                          LocalizedString(TextInputControl), mtError);
        return false;
    };
    if (!list->CheckUniqueSNDName(name->SNDName(), name))
        return refuse(LocalizedString(TextDataSequenceName), name->SNDName());
    if (!name->CUWA_ID().isEmpty() && !list->CheckUniqueCUWA_ID(name->CUWA_ID(), name))
        return refuse(u"CUWA_ID"_s, name->CUWA_ID());
    return TW3PropertyFrame::FrameIsValid(showErrorMessage);
}
