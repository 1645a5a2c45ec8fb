#include "geotechnics/ui/analysis/TWFRM_Torvid_InputObject.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_Torvid_InputObjects.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

TWFRM_Torvid_InputObject::TWFRM_Torvid_InputObject(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(420, 116);
    QWidget* panel = FindFramePanel();
    auto* from = new TBorlexLabel(panel);
    from->setObjectName(u"LB_SelectedFrom"_s);
    from->SetCaption(LocalizedStringColon(10026));
    from->setGeometry(8, 8, 404, 21);
    auto* choices = new QButtonGroup(this);
    const struct
    {
        const char16_t* Name;
        uint16_t Caption;
    } rows[] = {{u"RB_Analyse", 10027}, {u"RB_Project", 10028}, {u"RB_Database", 10029}};
    for (int i = 0; i < 3; ++i) {
        FButtons[i] = new TBorlexRadioButton(panel);
        FButtons[i]->setObjectName(QString::fromUtf16(rows[i].Name));
        FButtons[i]->setText(LocalizedString(rows[i].Caption));
        FButtons[i]->setGeometry(20, 34 + i * 26, 392, 21);
        choices->addButton(FButtons[i]);
        connect(FButtons[i], &QRadioButton::clicked, this, [this, i] {
            ApplicationRunGuarded([this, i] {
                if (TWClass_Torvid_InputObject* object = InputObject(); object && !InSetup())
                    object->SetSelectedFrom(static_cast<TSelectedFrom>(i));
            });
        });
    }
}

TWClass_Torvid_InputObject* TWFRM_Torvid_InputObject::InputObject() const
{
    return dynamic_cast<TWClass_Torvid_InputObject*>(GetPropertyClassObject());
}

void TWFRM_Torvid_InputObject::SetupEdits()
{
    const TWClass_Torvid_InputObject* object = InputObject();
    if (!object)
        return;
    TSetupGuard guard(this);
    FButtons[static_cast<int>(object->SelectedFrom())]->setChecked(true);
}

void TWFRM_Torvid_InputObject::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (helpCtrlClassMode)
        FButtons[static_cast<int>(TSelectedFrom::tsf_project)]->setChecked(true);
}
