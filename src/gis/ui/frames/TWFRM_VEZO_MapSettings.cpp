/*
 * Edits a map's settings and lists how long its layers took to load. Handlers reach the settings
 * object through Settings(), which gives null during setup, so filling the controls never writes
 * back. The coordinate system is the exception to direct editing: its field is read-only and
 * changes only through ChooseCoordinateSystem, which also needs the parent map. SetupEdits copies
 * the settings into the controls and ends by rebuilding the load list from that same parent map.
 */
#include "gis/ui/frames/TWFRM_VEZO_MapSettings.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TDlgSelectEPSGCode.h"
#include "sections/ui/SectionPageControls.h"

#include <QEvent>
#include <QHeaderView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRMVEZOMapSettingsDetail {

constexpr uint16_t TextHideWOM = 4940;
constexpr uint16_t TextAutoShowPortal = 4943;
constexpr uint16_t TextDecimals = 5080;
constexpr uint16_t TextEPSG = 5084;
constexpr uint16_t TextUseAsMaster = 8182;
constexpr uint16_t TextPortal = 5914;
constexpr uint16_t TextStatusInformation = 8125;
constexpr uint16_t TextLayer = 3834;
constexpr uint16_t TextType = 2854;
constexpr uint16_t TextLoadingTime = 8126;
constexpr uint16_t TextTotalTime = 8452;
constexpr int32_t LayerImage = 210;
constexpr double MaxDecimals = 9;

// A click on the label of a check box toggles the box as a click on the box does.
class TLabelClick : public QObject
{
public:
    // The label becomes the QObject parent and deletes the filter with itself, so callers create
    // it with new and keep no pointer. The box is only referenced and has to live as long as the
    // label receives clicks.
    TLabelClick(QWidget* label, TBorlexCheckBox* box) : QObject(label), FBox(box) { label->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // click() emits clicked as well as toggled, which setChecked would not, so code connected
        // to either signal sees the same as for a click on the box.
        if (event->type() == QEvent::MouseButtonRelease && FBox->isEnabled())
            FBox->click();
        // The base filter returns false, so the label still receives the event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    TBorlexCheckBox* FBox;
};

} // namespace TWFRMVEZOMapSettingsDetail

TWFRM_VEZO_MapSettings::TWFRM_VEZO_MapSettings(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMVEZOMapSettingsDetail;
    namespace C = SectionPageControls;
    SetDesignSize(420, 260);
    AlignClient = true;
    AutoClassValid = true;
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    FHideWOM = C::Check(panel, layout, u"CB_HideWOMOnMapLoad"_s, LocalizedString(TextHideWOM), [this](bool checked) {
        if (TWClass_VEZO_MapSettings* settings = Settings())
            settings->SetHideWOMOnMapLoad(checked);
    });
    auto* portalRow = new QHBoxLayout();
    layout->addLayout(portalRow);
    // The box gets no text of its own because a QCheckBox does not wrap its caption. The label
    // beside it carries the text with word wrap, and TLabelClick makes that label clickable.
    FAutoShowPortal = C::Check(panel, portalRow, u"CB_AutoShowPortal"_s, QString(), [this](bool checked) {
        if (TWClass_VEZO_MapSettings* settings = Settings())
            settings->SetAutoShowPortalDisplay(checked);
    });
    FAutoShowPortal->setToolTip(LocalizedString(TextAutoShowPortal));
    FAutoShowPortalLabel = C::Label(panel, portalRow, u"LB1"_s, LocalizedString(TextAutoShowPortal));
    FAutoShowPortalLabel->setWordWrap(true);
    portalRow->addWidget(FAutoShowPortalLabel, 1);
    new TLabelClick(FAutoShowPortalLabel, FAutoShowPortal);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    grid->addWidget(C::Label(panel, nullptr, u"LB_Decimals"_s, LocalizedString(TextDecimals)), 0, 0);
    // The limits 0 to 9 fit into the uint8_t the value is cast to.
    FDecimals = C::Spin(panel, nullptr, u"SpinEdit_Decimals"_s, 0, MaxDecimals, 0, [this](double value) {
        if (TWClass_VEZO_MapSettings* settings = Settings())
            settings->SetCoordDisplayDecimals(uint8_t(value));
    });
    FDecimals->setToolTip(LocalizedString(TextDecimals));
    grid->addWidget(FDecimals, 0, 1);
    grid->addWidget(C::Label(panel, nullptr, u"LB_EPSG"_s, LocalizedStringColon(TextEPSG)), 1, 0);
    FEPSG = new TBorlexButtonEdit(panel);
    FEPSG->setObjectName(u"BtnEdit_EPSG"_s);
    FEPSG->SetButtonGlyph(btglyph_3Dots);
    FEPSG->SetButtonHint(LocalizedString(TextEPSG));
    FEPSG->setToolTip(LocalizedString(TextEPSG));
    // The code comes only from the coordinate-system dialog.
    FEPSG->setReadOnly(true);
    FEPSG->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseCoordinateSystem(); }); };
    grid->addWidget(FEPSG, 1, 1);
    FUseAsMaster = C::Check(panel, layout, u"Check_UseAsMaster"_s, LocalizedString(TextUseAsMaster), [this](bool checked) {
        if (TWClass_VEZO_MapSettings* settings = Settings())
            settings->SetUseMasterEPSG(checked);
    });
    FPortal = C::Check(panel, layout, u"Cbx_UseMapInPortalServer"_s, LocalizedString(TextPortal), [this](bool checked) {
        TWClass_VEZO_MapSettings* settings = Settings();
        if (!settings)
            return;
        // The new state is stored before the child nodes are refreshed, since which of them show
        // depends on it.
        settings->SetUseMapInPortalServer(checked);
        // The web-map settings show below only while the map is offered on the web.
        settings->TreeViewUI_RefreshChildNodes(true);
        CheckClassValid(true);
    });
    C::Label(panel, layout, u"LB_LoadStatus"_s, LocalizedStringColon(TextStatusInformation));
    auto* info = new TBorlexPanel(panel);
    info->setObjectName(u"Panel_Info"_s);
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    FLoadStatus = new TBorlexCxTreeList(info);
    FLoadStatus->setObjectName(u"TL_LoadStatus"_s);
    FLoadStatus->SetReadOnlyView();
    FLoadStatus->setRootIsDecorated(false);
    FLoadStatus->AddColumnRes(TextLayer, 200);
    FLoadStatus->AddColumnRes(TextType, 70);
    FLoadStatus->AddColumnRes(TextLoadingTime, 100);
    FLoadStatus->header()->setStretchLastSection(true);
    infoLayout->addWidget(FLoadStatus);
    FTotalTime = C::Label(info, infoLayout, u"LB_TotalTime"_s, QString());
    // The stretch factor gives the load status panel the spare height, so the list grows with the
    // page while the controls above keep their size.
    layout->addWidget(info, 1);
    SetControlIdent(FHideWOM, TWClass_VEZO_MapSettings::PropHideWOMOnMapLoad);
    SetControlIdent(FAutoShowPortal, TWClass_VEZO_MapSettings::PropAutoShowPortalDisplay);
    SetControlIdent(FDecimals, TWClass_VEZO_MapSettings::PropCoordDisplayDecimals);
    SetControlIdent(FEPSG, TWClass_VEZO_MapSettings::PropEPSGCode);
    SetControlIdent(FUseAsMaster, TWClass_VEZO_MapSettings::PropUseMasterEPSG);
    SetControlIdent(FPortal, TWClass_VEZO_MapSettings::PropUseMapInPortalServer);
}

TWClass_VEZO_MapSettings* TWFRM_VEZO_MapSettings::Settings() const
{
    // The InSetup() test here stands in for one in each handler: while a TSetupGuard is active
    // they get null and store nothing. Code that must read the settings during setup, such as
    // SetupEdits, therefore has to cast FPropBorlex itself.
    return InSetup() ? nullptr : dynamic_cast<TWClass_VEZO_MapSettings*>(FPropBorlex);
}

TWClass_VEZO_Map* TWFRM_VEZO_MapSettings::ParentMap() const
{
    // Unlike Settings(), this also works during setup, which SetupEdits and FillLoadStatus rely
    // on.
    return FPropBorlex ? dynamic_cast<TWClass_VEZO_Map*>(FPropBorlex->ParentBorlex()) : nullptr;
}

void TWFRM_VEZO_MapSettings::ChooseCoordinateSystem()
{
    using namespace TWFRMVEZOMapSettingsDetail;
    TWClass_VEZO_MapSettings* settings = Settings();
    TWClass_VEZO_Map* map = ParentMap();
    if (!settings || !map)
        return;
    // An open viewer's coordinate system takes precedence over the stored code. With 4326 stored
    // and a viewer at 25832 the dialog starts at 25832; without a viewer it starts at 4326.
    const int32_t shown = map->GISView() ? map->GISView()->CRS().EPSG() : int32_t(settings->EPSGCode());
    TDlgSelectEPSGCode dialog(TextEPSG, true, shown, true, this);
    // Cancelling leaves the stored code and the field as they were and reports no change.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A negative code is raised to 0 before the cast, because -1 would turn into 4294967295 as a
    // uint32_t.
    settings->SetEPSGCode(uint32_t(std::max(dialog.Code(), 0)));
    // The field shows the code read back from the settings, so it matches what is stored.
    FEPSG->setText(QString::number(settings->EPSGCode()));
    // Reported last, so that whoever reacts to the change already finds the new code in the
    // settings.
    PropertyChange(ChangeCoordinateSystem);
}

void TWFRM_VEZO_MapSettings::SetupEdits()
{
    const TSetupGuard guard(this);
    // Settings() would return null under the guard above, hence the direct cast.
    const auto* settings = dynamic_cast<TWClass_VEZO_MapSettings*>(FPropBorlex);
    if (!settings)
        return;
    FHideWOM->setChecked(settings->HideWOMOnMapLoad());
    FAutoShowPortal->setChecked(settings->AutoShowPortalDisplay());
    FDecimals->SetValue(settings->CoordDisplayDecimals());
    FEPSG->setText(QString::number(settings->EPSGCode()));
    // The dialog needs the map's viewer.
    FEPSG->Button()->setEnabled(ParentMap() != nullptr);
    FUseAsMaster->setChecked(settings->UseMasterEPSG());
    FPortal->setChecked(settings->UseMapInPortalServer());
    FillLoadStatus();
}

void TWFRM_VEZO_MapSettings::FillLoadStatus()
{
    using namespace TWFRMVEZOMapSettingsDetail;
    // Emptied before the map is looked up, so a page without a parent map shows a blank list and
    // total instead of the previous map's figures.
    FLoadStatus->clear();
    FTotalTime->SetCaption(QString());
    const TWClass_VEZO_Map* map = ParentMap();
    if (!map)
        return;
    std::vector<TWClass_VEZO_Map::TMapLoadInfo> infos;
    // One call delivers both parts: it fills infos with a row per list entry and returns the total
    // as text for the label below the list.
    const QString total = map->GetMapLoadInfos(infos);
    for (const TWClass_VEZO_Map::TMapLoadInfo& row : infos) {
        TBorlexListViewItem* node = FLoadStatus->AddTopTextNode(row.LayerName);
        node->setText(1, row.LayerType);
        node->setText(2, QString::number(row.LoadTimeMs));
        // Right alignment lines up the digits of the loading times, so they compare easily from
        // row to row.
        node->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        FLoadStatus->SetNodeImage(node, LayerImage);
    }
    FTotalTime->SetCaption(LocalizedStringFmt(TextTotalTime, {TWVariant(total)}));
}

void TWFRM_VEZO_MapSettings::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Under the guard the check handler gets null from Settings(), so clearing the box for the
    // help display leaves the map's stored setting alone.
    const TSetupGuard guard(this);
    FHideWOM->setChecked(false);
}
