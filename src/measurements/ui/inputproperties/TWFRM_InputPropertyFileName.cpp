#include "measurements/ui/inputproperties/TWFRM_InputPropertyFileName.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "measurements/model/inputproperties/TW_InputPropertyFileName.h"

#include <QButtonGroup>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TWFRM_InputPropertyFileName::TWFRM_InputPropertyFileName(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(560, 150);
    QWidget* panel = FindFramePanel();
    auto* kinds = new QButtonGroup(this);
    FRBIn = new TBorlexRadioButton(panel);
    FRBIn->setObjectName(u"RBIn"_s);
    FRBIn->setText(LocalizedString(4364));
    FRBIn->setGeometry(8, 8, 544, 21);
    FRBOut = new TBorlexRadioButton(panel);
    FRBOut->setObjectName(u"RBOut"_s);
    FRBOut->setText(LocalizedString(4365));
    FRBOut->setGeometry(8, 32, 544, 21);
    kinds->addButton(FRBIn);
    kinds->addButton(FRBOut);
    // The caption shows the form of a filter by a sample.
    FLBExt = new TBorlexLabel(panel);
    FLBExt->setObjectName(u"LBExt"_s);
    FLBExt->SetCaption(LocalizedStringColon(4400) + u" ("_s + LocalizedStringColon(4223) + u' ' +
                       LocalizedString(2206) + u')');
    FLBExt->setGeometry(8, 62, 544, 21);
    FEDExt = new TBorlexEdit(panel);
    FEDExt->setObjectName(u"EDExt"_s);
    FEDExt->setGeometry(8, 86, 544, 21);
    FCBNoValue = new TBorlexCheckBox(panel);
    FCBNoValue->setObjectName(u"CBNoValue"_s);
    FCBNoValue->setText(LocalizedString(4588));
    FCBNoValue->setGeometry(8, 116, 544, 21);

    for (TBorlexRadioButton* button : {FRBIn, FRBOut})
        connect(button, &QRadioButton::clicked, this, [this] {
            ApplicationRunGuarded([this] {
                if (TWClass_InputPropertyFileName* definition = Definition(); definition && !InSetup())
                    definition->SetFileType(FRBIn->isChecked() ? TInputPropertyFileType::ipfnt_In
                                                               : TInputPropertyFileType::ipfnt_Out);
            });
        });
    connect(FEDExt, &QLineEdit::textEdited, this, [this](const QString& text) {
        ApplicationRunGuarded([this, &text] {
            if (TWClass_InputPropertyFileName* definition = Definition(); definition && !InSetup())
                definition->SetFileExtensions(text.trimmed());
        });
    });
    connect(FCBNoValue, &QCheckBox::clicked, this, [this](bool checked) {
        ApplicationRunGuarded([this, checked] {
            if (TWClass_InputPropertyFileName* definition = Definition(); definition && !InSetup())
                definition->SetAllowInputTypeNoValue(checked);
        });
    });
}

TWClass_InputPropertyFileName* TWFRM_InputPropertyFileName::Definition() const
{
    return dynamic_cast<TWClass_InputPropertyFileName*>(GetPropertyClassObject());
}

void TWFRM_InputPropertyFileName::SetupEdits()
{
    const TWClass_InputPropertyFileName* definition = Definition();
    if (!definition)
        return;
    TSetupGuard guard(this);
    (definition->FileType() == TInputPropertyFileType::ipfnt_Out ? FRBOut : FRBIn)->setChecked(true);
    FEDExt->setText(definition->FileExtensions());
    FCBNoValue->setChecked(definition->AllowInputTypeNoValue());
}
