/*
 * Edits the layout name and the data format of a download link. The name is a macro row of the
 * base class, which binds it and opens the picker. The format box is wired by hand: SetupEdits
 * turns the stored format into a box index, and FormatChosen turns the index back into a format
 * and reports the change.
 */
#include "automationserver/ui/TWFRM_WLGetPortalData.h"

#include "automation/links/TW_WLGetPortalData.h"
#include "automationserver/ui/PortalFrameControls.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

namespace TWFRMWLGetPortalDataDetail {

using TData = TWClass_WLGetPortalData;

constexpr uint16_t TextLayoutName = 5921;
constexpr uint16_t TextFields = 1143;
constexpr uint16_t TextLayouts = 3511;
constexpr uint16_t TextFormat = 3676;
constexpr uint16_t ChangeLink = 203;

} // namespace TWFRMWLGetPortalDataDetail

TWFRM_WLGetPortalData::TWFRM_WLGetPortalData(QWidget* owner) : TWFRM_PortalMacroFrame(owner)
{
    using namespace TWFRMWLGetPortalDataDetail;
    SetDesignSize(320, 96);
    // The name is typed, or picked from the data fields and layouts the element offers.
    FEdName = AddMacroRow(
        {.Name = u"LayoutName"_s,
         .Caption = TextLayoutName,
         .Ident = TData::PropLayoutName,
         .Trim = btr_Trim,
         .EditorCaption = [](const TW_Borlex& object) { return object.GetUserClassName(); },
         .FieldsLabel = LocalizedString(TextFields) + u" / "_s + LocalizedStringColon(TextLayouts),
         .MacroType = tedmt_formelparam},
        4);
    FEdName->SetButtonHint(LocalizedString(TextLayouts));
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"lbl_Format"_s, LocalizedStringColon(TextFormat), RowLeft, 50);
    FCbFormats = new TBorlexComboBox(panel);
    FCbFormats->setObjectName(u"cb_Formats"_s);
    FCbFormats->setEditable(false);
    // The order is fixed by the code below, which takes index 1 as JSON and 0 as CSV. Filling an
    // empty box selects its first entry and emits an index change, so the items go in before the
    // signal is connected.
    FCbFormats->addItems({u"CSV"_s, u"JSON"_s});
    FCbFormats->setGeometry(RowLeft, 68, 120, 22);
    FCbFormats->setToolTip(LocalizedString(TextFormat));
    SetControlIdent(FCbFormats, TData::PropPortalDataFormat);
    // Unlike a click signal, currentIndexChanged also comes when code sets the index. The InSetup
    // test in FormatChosen therefore matters: it keeps the filling of the page from being stored
    // as a choice.
    connect(FCbFormats, &QComboBox::currentIndexChanged, this,
            [this](int index) { ApplicationRunGuarded([&] { FormatChosen(index); }); });
}

void TWFRM_WLGetPortalData::SetupEdits()
{
    if (const auto* data = dynamic_cast<const TWClass_WLGetPortalData*>(FPropBorlex))
        FCbFormats->setCurrentIndex(data->PortalDataFormat() == TPortalDataFormat::gpdftm_json ? 1 : 0);
}

void TWFRM_WLGetPortalData::FormatChosen(int index)
{
    auto* data = dynamic_cast<TWClass_WLGetPortalData*>(FPropBorlex);
    if (InSetup() || !data)
        return;
    // Every index other than 1 stores CSV, which includes the -1 that Qt sends when nothing is
    // selected.
    data->SetPortalDataFormat(index == 1 ? TPortalDataFormat::gpdftm_json : TPortalDataFormat::gpdftm_csv);
    PropertyChange(TWFRMWLGetPortalDataDetail::ChangeLink);
}
