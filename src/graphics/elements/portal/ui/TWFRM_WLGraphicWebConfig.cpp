/*
 * Edits the portal page settings of a layout directly in its TWClass_WLGraphicWebConfig object.
 * The constructor builds the controls and ties each to a property ident and a handler; SetupEdits
 * fills them from the object. A handler casts FPropBorlex again, stops during setup or without a
 * config, stores its value and reports the change. The template dialog does not store anything
 * itself: it sets the text of the field, and the field's change signal does the rest.
 */
#include "graphics/elements/portal/ui/TWFRM_WLGraphicWebConfig.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/portal/TW_WLGraphicWebConfig.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TDlgSelDesc.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMWLGraphicWebConfigDetail {

// The change code that the storing handlers of this frame pass to PropertyChange.
constexpr uint16_t ChangeWebConfig = 299;
constexpr int InputLeft = 120;
// The class number by which ChooseTemplate finds the ancestor whose file name gives the folder.
constexpr uint16_t GraphicDocumentClass = 135;
constexpr uint16_t TextWebConfig = 5915;
constexpr uint16_t TextAvailableFiles = 3538;

} // namespace TWFRMWLGraphicWebConfigDetail

TWFRM_WLGraphicWebConfig::TWFRM_WLGraphicWebConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMWLGraphicWebConfigDetail;
    SetDesignSize(300, 242);
    QWidget* panel = FindFramePanel();
    AddLabel(u"LBResolution"_s, 2637, 10);
    // The numbers are top, minimum, maximum and step: the resolution runs from 20 to 5000 in steps
    // of 100.
    FEDResolution =
        AddSpinEdit(u"EDResolution"_s, 6, 20, 5000, 100, TWClass_WLGraphicWebConfig::PropResolution);
    AddLabel(u"LBRefresh"_s, 5916, 38);
    // From 0 to 5000 in steps of 10.
    FEDRefresh =
        AddSpinEdit(u"EDRefresh"_s, 34, 0, 5000, 10, TWClass_WLGraphicWebConfig::PropRefreshIntervall);
    AddLabel(u"LBTemp"_s, 4914, 66);
    FEDTemp = new TBorlexButtonEdit(panel);
    FEDTemp->setObjectName(u"EDTemp"_s);
    FEDTemp->SetButtonGlyph(btglyph_3Dots);
    FEDTemp->SetButtonHint(LocalizedString(TextAvailableFiles));
    FEDTemp->OnButtonClick = [this](QObject*) { ChooseTemplate(); };
    FEDTemp->setGeometry(InputLeft, 62, 172, 21);
    SetControlIdent(FEDTemp, TWClass_WLGraphicWebConfig::PropHTMLTemplateFile);

    // Each pair of radio buttons is a group of its own on the same panel.
    AddLabel(u"LBBKColor"_s, 3161, 150);
    FBKColorBox = new TBorlexGDIComboBox(panel);
    FBKColorBox->setObjectName(u"BKColorBox"_s);
    FBKColorBox->setGeometry(InputLeft, 146, 120, 22);
    FBKColorBox->SetGDIStyle(sbsColor);
    SetControlIdent(FBKColorBox, TWClass_WLGraphicWebConfig::PropBKColor);
    FBKColorBox->OnChange = [this] { BKColorChanged(); };
    AddLabel(u"LBImageType"_s, 4125, 94);
    // Radio buttons with the same parent exclude each other. The format and the alignment
    // therefore get a panel each; on a common one, choosing an alignment would clear the format.
    auto* typePanel = new TBorlexPanel(panel);
    typePanel->setObjectName(u"PNImageType"_s);
    typePanel->setGeometry(InputLeft, 90, 172, 22);
    FRBPNG = new TBorlexRadioButton(typePanel);
    FRBPNG->setObjectName(u"RBPNG"_s);
    FRBPNG->setText(u"PNG"_s);
    FRBPNG->move(0, 2);
    FRBPNG->adjustSize();
    FRBJPG = new TBorlexRadioButton(typePanel);
    FRBJPG->setObjectName(u"RBJPG"_s);
    FRBJPG->setText(u"JPG"_s);
    FRBJPG->move(70, 2);
    FRBJPG->adjustSize();
    // Both buttons carry the same ident because they show two values of one property.
    SetControlIdent(FRBPNG, TWClass_WLGraphicWebConfig::PropPortalImageType);
    SetControlIdent(FRBJPG, TWClass_WLGraphicWebConfig::PropPortalImageType);

    AddLabel(u"LBAlign"_s, 1168, 122);
    auto* alignPanel = new TBorlexPanel(panel);
    alignPanel->setObjectName(u"PNAlign"_s);
    alignPanel->setGeometry(InputLeft, 118, 178, 22);
    const uint16_t alignTexts[3] = {1017, 1018, 1019};
    for (int i = 0; i < 3; ++i) {
        FRBAlign[i] = new TBorlexRadioButton(alignPanel);
        // The names RB1 to RB3 use the same count from 1 as the stored alignment, while the array
        // counts from 0.
        FRBAlign[i]->setObjectName(u"RB"_s + QString::number(i + 1));
        FRBAlign[i]->setText(LocalizedString(alignTexts[i]));
        FRBAlign[i]->move(i * 60, 2);
        FRBAlign[i]->adjustSize();
        SetControlIdent(FRBAlign[i], TWClass_WLGraphicWebConfig::PropImageAlign);
        // A switch toggles two buttons, the one losing the mark and the one gaining it. Reacting
        // only to the gain gives one change per switch.
        connect(FRBAlign[i], &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                AlignChanged();
        });
    }

    FCheckUseWebCache = new TBorlexCheckBox(panel);
    FCheckUseWebCache->setObjectName(u"Check_UseWebCache"_s);
    FCheckUseWebCache->setText(LocalizedString(10181));
    FCheckUseWebCache->move(8, 178);
    FCheckUseWebCache->adjustSize();
    SetControlIdent(FCheckUseWebCache, TWClass_WLGraphicWebConfig::PropUseWebCache);

    connect(FRBPNG, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            ImageTypeChanged();
    });
    connect(FRBJPG, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            ImageTypeChanged();
    });
    // textChanged fires for each keystroke and also for setText, so the template is stored while
    // it is typed, unlike the numbers.
    connect(FEDTemp, &QLineEdit::textChanged, this, [this] { TemplateChanged(); });
    connect(FCheckUseWebCache, &QCheckBox::toggled, this, [this] { UseWebCacheChanged(); });
}

TBorlexLabel* TWFRM_WLGraphicWebConfig::AddLabel(const QString& name, uint16_t text, int top)
{
    auto* label = new TBorlexLabel(FindFramePanel());
    label->setObjectName(name);
    label->move(8, top);
    label->SetCaption(LocalizedStringColon(text));
    return label;
}

// The ident serves twice: it marks the control, and NumberChanged uses it as the property number
// to read and write. One handler can so serve both number fields, but the property behind the
// ident must be reachable through GetPVInt16 and SetPVInt16.
TBorlexSpinEdit* TWFRM_WLGraphicWebConfig::AddSpinEdit(const QString& name, int top, int minimum, int maximum,
                                                       int step, uint8_t ident)
{
    auto* edit = new TBorlexSpinEdit(FindFramePanel());
    edit->setObjectName(name);
    edit->setGeometry(TWFRMWLGraphicWebConfigDetail::InputLeft, top, 90, 21);
    edit->SetSpinValueType(vtInteger);
    edit->SetMinValue(minimum);
    edit->SetMaxValue(maximum);
    edit->SetIncrement(step);
    SetControlIdent(edit, ident);
    // Taken when the field is left or stepped, never digit by digit.
    connect(edit->Editor(), &QLineEdit::editingFinished, this,
            [this, edit, ident] { NumberChanged(edit, ident); });
    edit->OnScaleValueChanged = [this, edit, ident] { NumberChanged(edit, ident); };
    return edit;
}

void TWFRM_WLGraphicWebConfig::SetupEdits()
{
    auto* config = dynamic_cast<TWClass_WLGraphicWebConfig*>(FPropBorlex);
    if (!config)
        return;
    FEDResolution->SetValue(config->Resolution());
    FEDRefresh->SetValue(config->RefreshIntervall());
    FEDTemp->setText(config->HTMLTemplateFile());
    // Every type but 0 counts as JPG. Qt refuses to uncheck the marked button of an exclusive
    // group, so going from JPG to PNG the first call has no effect and the second moves the mark.
    FRBJPG->setChecked(config->PortalImageType() != 0);
    FRBPNG->setChecked(config->PortalImageType() == 0);
    const int align = config->ImageAlign();
    FRBAlign[0]->setChecked(align == 1);
    FRBAlign[1]->setChecked(align == 2);
    // Takes 3 and every unexpected value, such as 0, so that one button is marked whatever the
    // object holds.
    FRBAlign[2]->setChecked(align != 1 && align != 2);
    FCheckUseWebCache->setChecked(config->UseWebCache());
    // The colour is signed in the object and unsigned in the box; the casts here and in
    // BKColorChanged keep the bits.
    FBKColorBox->SetGDIColor(uint32_t(config->BKColor()));
}

void TWFRM_WLGraphicWebConfig::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Several of the calls below emit change signals. The guard makes the handlers return, so the
    // sample values do not reach the edited object.
    const TSetupGuard guard(this);
    FEDResolution->SetValue(800);
    FEDRefresh->SetValue(0);
    FRBPNG->setChecked(true);
    // Index 1 stands for alignment 2.
    FRBAlign[1]->setChecked(true);
    FEDTemp->clear();
    FCheckUseWebCache->setChecked(false);
}

void TWFRM_WLGraphicWebConfig::NumberChanged(TBorlexSpinEdit* edit, uint8_t ident)
{
    auto* config = dynamic_cast<TWClass_WLGraphicWebConfig*>(FPropBorlex);
    if (InSetup() || !config)
        return;
    // A text that is no whole number or lies outside the range has been refused by the edit with
    // its message, and the old value shows again. A step past a bound stops at the bound.
    bool whole = false;
    const int typed = edit->Text().trimmed().toInt(&whole);
    if (!whole || typed < edit->MinValue() || typed > edit->MaxValue())
        return;
    // Nothing is lost in the cast, as both number fields end at 5000 and int16_t reaches 32767. A
    // field with a larger maximum would need a wider property.
    const auto value = static_cast<int16_t>(typed);
    // Leaving a field without an edit also ends up here; the comparison keeps that from being
    // reported as a change.
    if (config->GetPVInt16(ident) == value)
        return;
    config->SetPVInt16(ident, value);
    PropertyChange(TWFRMWLGraphicWebConfigDetail::ChangeWebConfig);
}

void TWFRM_WLGraphicWebConfig::ImageTypeChanged()
{
    auto* config = dynamic_cast<TWClass_WLGraphicWebConfig*>(FPropBorlex);
    if (InSetup() || !config)
        return;
    // The reverse of SetupEdits: 1 for JPG, 0 for PNG.
    config->SetPortalImageType(FRBJPG->isChecked() ? 1 : 0);
    PropertyChange(TWFRMWLGraphicWebConfigDetail::ChangeWebConfig);
}

void TWFRM_WLGraphicWebConfig::AlignChanged()
{
    auto* config = dynamic_cast<TWClass_WLGraphicWebConfig*>(FPropBorlex);
    if (InSetup() || !config)
        return;
    // Turns the marked button into the stored number: FRBAlign[2] gives 3. The buttons exclude
    // each other, so one value at most is set.
    for (uint8_t align = 1; align <= 3; ++align)
        if (FRBAlign[align - 1]->isChecked())
            config->SetImageAlign(align);
    PropertyChange(TWFRMWLGraphicWebConfigDetail::ChangeWebConfig);
}

void TWFRM_WLGraphicWebConfig::TemplateChanged()
{
    auto* config = dynamic_cast<TWClass_WLGraphicWebConfig*>(FPropBorlex);
    if (InSetup() || !config)
        return;
    // Blanks around the name are dropped, and an emptied field is stored too.
    config->SetHTMLTemplateFile(FEDTemp->text().trimmed());
    PropertyChange(TWFRMWLGraphicWebConfigDetail::ChangeWebConfig);
}

void TWFRM_WLGraphicWebConfig::BKColorChanged()
{
    auto* config = dynamic_cast<TWClass_WLGraphicWebConfig*>(FPropBorlex);
    if (InSetup() || !config)
        return;
    config->SetBKColor(int32_t(FBKColorBox->GDIColor()));
    PropertyChange(TWFRMWLGraphicWebConfigDetail::ChangeWebConfig);
}

void TWFRM_WLGraphicWebConfig::UseWebCacheChanged()
{
    auto* config = dynamic_cast<TWClass_WLGraphicWebConfig*>(FPropBorlex);
    if (InSetup() || !config)
        return;
    // Stored before the tree is refreshed, so that the child nodes are rebuilt from the new state.
    config->SetUseWebCache(FCheckUseWebCache->isChecked());
    // The cache settings show in the property tree only while the page is cached.
    config->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(TWFRMWLGraphicWebConfigDetail::ChangeWebConfig);
}

void TWFRM_WLGraphicWebConfig::ChooseTemplate()
{
    using namespace TWFRMWLGraphicWebConfigDetail;
    auto* config = dynamic_cast<TWClass_WLGraphicWebConfig*>(FPropBorlex);
    if (InSetup() || !config)
        return;
    // Only files of the layout's own folder: the template is read from there for the portal.
    const TW_Borlex* graphic = config->GetParentClass(GraphicDocumentClass);
    // Without such an ancestor, or if it has no file name, the list stays empty and the dialog is
    // still called.
    const QString layoutFile = graphic ? graphic->ClassFileName() : QString();
    QStringList items;
    if (!layoutFile.isEmpty()) {
        // The patterns ignore case, and folders below this one are not searched.
        QStringList files = QDir(QFileInfo(layoutFile).path())
                                .entryList({u"*.htm"_s, u"*.html"_s, u"*.asp"_s, u"*.aspx"_s, u"*.php"_s,
                                            u"*.cshtml"_s, u"*.vbhtml"_s},
                                           QDir::Files, QDir::Name | QDir::IgnoreCase);
        files.removeDuplicates();
        // The name appears twice, as in "page.html [page.html]".
        for (const QString& file : files)
            items.append(file + u" ["_s + file + u']');
    }
    // The current text goes in as the starting choice. If the dialog returns false the field stays
    // as it was; otherwise a differing text reaches TemplateChanged through setText.
    QString chosen = FEDTemp->text().trimmed();
    if (SelectDescription(items, TextWebConfig, chosen))
        FEDTemp->setText(chosen);
}
