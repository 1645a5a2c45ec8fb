#include "measurements/ui/inputproperties/TWFRM_InputPropertyDependence.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "measurements/model/inputproperties/TW_InputPropertyDependencies.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;

TWFRM_InputPropertyDependence::TWFRM_InputPropertyDependence(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(420, 230);
    QWidget* panel = FindFramePanel();
    auto* name = new TBorlexLabel(panel);
    name->setObjectName(u"LBName"_s);
    name->SetCaption(LocalizedStringColon(2051));
    name->setGeometry(8, 8, 138, 21);
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(150, 8, 262, 21);
    SetControlIdent(FEDName, TWClass_InputPropertyDependence::PropName);
    auto* condition = new TBorlexLabel(panel);
    condition->setObjectName(u"LBExp"_s);
    condition->SetCaption(LocalizedStringColon(1948));
    condition->setGeometry(8, 36, 404, 21);
    FExpMemo = new TBorlexMemo(panel);
    FExpMemo->setObjectName(u"ExpMemo"_s);
    FExpMemo->setGeometry(8, 58, 404, 100);
    SetControlIdent(FExpMemo, TWClass_InputPropertyDependence::PropExpression);
    FGBType = new QGroupBox(LocalizedString(1071), panel);
    FGBType->setObjectName(u"GBType"_s);
    FGBType->setGeometry(8, 166, 404, 52);
    FRBVisibility = new TBorlexRadioButton(FGBType);
    FRBVisibility->setObjectName(u"RB_Visibility"_s);
    FRBVisibility->setText(LocalizedString(4629));
    FRBVisibility->setGeometry(8, 22, 380, 21);

    connect(FEDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        ApplicationRunGuarded([this, &text] {
            TWClass_InputPropertyDependence* dependence = Dependence();
            if (InSetup() || !dependence)
                return;
            dependence->SetName(text.trimmed());
            RefreshClassName();
        });
    });
    connect(FExpMemo, &QPlainTextEdit::textChanged, this, [this] {
        ApplicationRunGuarded([this] {
            TWClass_InputPropertyDependence* dependence = Dependence();
            if (InSetup() || !dependence)
                return;
            dependence->SetExpression(FExpMemo->toPlainText());
        });
    });
}

TWClass_InputPropertyDependence* TWFRM_InputPropertyDependence::Dependence() const
{
    return dynamic_cast<TWClass_InputPropertyDependence*>(GetPropertyClassObject());
}

void TWFRM_InputPropertyDependence::SetupEdits()
{
    const TWClass_InputPropertyDependence* dependence = Dependence();
    if (!dependence)
        return;
    TSetupGuard guard(this);
    FEDName->setText(dependence->Name());
    FExpMemo->setPlainText(dependence->Expression());
    // Hiding is the only kind of dependence.
    FRBVisibility->setChecked(true);
    FRBVisibility->setEnabled(false);
}
