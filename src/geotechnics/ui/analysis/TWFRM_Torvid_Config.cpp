#include "geotechnics/ui/analysis/TWFRM_Torvid_Config.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/ui/analysis/TorvidFrameControls.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

TWFRM_Torvid_Config::TWFRM_Torvid_Config(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(420, 80);
    QWidget* panel = FindFramePanel();
    int top = 8;
    FEDVersion = TorvidFrameControls::AddEdit(
        this, panel, u"EDVersion"_s, u"LBVersion"_s, 2806, top,
        [this](const QString& text) {
            if (TWClass_Torvid_Config* configuration = Configuration())
                configuration->SetConfigFileVersion(text.trimmed());
        },
        130, 120);
    FBTXML = new TBorlexButton(panel);
    FBTXML->setObjectName(u"BTXML"_s);
    FBTXML->setText(LocalizedString(5703));
    FBTXML->setToolTip(LocalizedString(5703));
    FBTXML->setIcon(GlyphButtonIcon(GlyphI_Export));
    FBTXML->setGeometry(8, 42, 160, 26);

    connect(FBTXML, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ExportXML(); }); });
}

TWClass_Torvid_Config* TWFRM_Torvid_Config::Configuration() const
{
    return dynamic_cast<TWClass_Torvid_Config*>(GetPropertyClassObject());
}

void TWFRM_Torvid_Config::SetupEdits()
{
    const TWClass_Torvid_Config* configuration = Configuration();
    if (!configuration)
        return;
    TSetupGuard guard(this);
    FEDVersion->setText(configuration->ConfigFileVersion());
}

// The export reads the configuration only: it stays offered while the frame shows disabled.
void TWFRM_Torvid_Config::SetFrameEditMode(bool editMode)
{
    TW3PropertyFrame::SetFrameEditMode(editMode);
    FBTXML->setEnabled(true);
}

void TWFRM_Torvid_Config::ExportXML()
{
    if (InSetup())
        return;
    QString fileName;
    if (!ExecuteSaveFileDialog(LocalizedString(8408), fileName))
        return;
    AnalysisConfiguration().SaveToClassXMLFile(fileName);
}
