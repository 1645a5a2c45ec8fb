/*
 * Edits where a data series takes its values from: parameter, formula, query, depth column, object
 * of a multi-frame and sample kinds. The controls come from a table; FillControl and StoreControl
 * translate the rows whose shown text differs from the stored value and pass others to the base
 * page. AfterStore then updates what depends on the new value, such as enabled controls, source
 * picture and field list. The parameter, query and depth choosers put their result in the field
 * and store it along that same path, while the formula dialog writes the parameter itself.
 */
#include "logs/ui/TWFRM_DataSeqParam.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_String.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/ui/TWFRM_SampleSourceOptions.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace TWFRMDataSeqParamDetail {

using P = TWClass_DataSeqParam;

constexpr uint16_t ChangePictures = 203;
constexpr uint16_t TextAutomatic = 1038;
constexpr uint16_t TextParameter = 3050;
constexpr uint16_t TextFormula = 4616;
constexpr uint16_t TextSample = 4223;
constexpr uint16_t TextQuery = 5883;
constexpr uint16_t TextQueries = 2991;
constexpr uint16_t TextDepthColumn = 2240;
constexpr int QueryImage = 90;
// Shown as an example below the formula field and in the formula dialog; it is never stored by
// this page.
const QString FormulaSample = u" $PARAM$ * 1.5"_s;

// clang-format off
constexpr TLayerPageControl Rows[] = {
    {.Kind = lpk_Group, .Name = u"GBMultiFrame", .Caption = 2998},
    {.Kind = lpk_Spin, .Name = u"EDIndex", .Caption = 3316, .CaptionEnd = lpc_Colon, .Label = u"LBIndex", .Ident = P::PropMFrameObjIndex, .Code = ChangePictures, .Min = 0, .Max = 65000, .Parent = u"GBMultiFrame"},
    {.Kind = lpk_Group, .Name = u"GBParam", .Caption = TextParameter},
    {.Kind = lpk_Edit, .Name = u"EDParam", .Caption = TextParameter, .Ident = P::PropParamName, .Code = ChangePictures, .Parent = u"GBParam"},
    {.Kind = lpk_Edit, .Name = u"EDFormel", .Caption = TextFormula, .CaptionEnd = lpc_Colon, .Label = u"LBF1", .Ident = P::PropFormel, .Code = ChangePictures, .Parent = u"GBParam"},
    {.Kind = lpk_Label, .Name = u"LBF2", .Caption = TextSample, .CaptionEnd = lpc_Colon, .Parent = u"GBParam"},
    {.Kind = lpk_Edit, .Name = u"EDQuery", .Caption = TextQuery, .CaptionEnd = lpc_Colon, .Label = u"LBA", .Ident = P::PropQueryName, .Code = ChangePictures, .Parent = u"GBParam"},
    {.Kind = lpk_Edit, .Name = u"EDDepthField", .Caption = TextDepthColumn, .CaptionEnd = lpc_Colon, .Label = u"LBT", .Ident = P::PropDepthFieldName, .Code = ChangePictures, .Parent = u"GBParam"},
    {.Kind = lpk_Group, .Name = u"GBSed", .Caption = 3185},
    {.Kind = lpk_Edit, .Name = u"EDArten", .Caption = 1171, .CaptionEnd = lpc_Colon, .Label = u"LBArt", .Ident = P::PropProbenarten, .Code = ChangePictures, .Parent = u"GBSed"},
    {.Kind = lpk_List, .Name = u"CBFields", .Caption = 3231, .CaptionEnd = lpc_Colon, .Label = u"LBField", .Ident = P::PropProbenartenField, .Code = ChangePictures, .Parent = u"GBSed"},
    {.Kind = lpk_Radio, .Name = u"RBInc", .Caption = 2723, .Ident = P::PropProbenartenExl, .Value = 0, .Code = ChangePictures, .HelpValue = 1, .Parent = u"GBSed"},
    {.Kind = lpk_Radio, .Name = u"RBEx", .Caption = 2724, .Ident = P::PropProbenartenExl, .Value = 1, .Code = ChangePictures, .HelpValue = 0, .Parent = u"GBSed"},
    {.Kind = lpk_List, .Name = u"IntvType", .Caption = 5660, .CaptionEnd = lpc_Colon, .Label = u"LBPoints", .Ident = P::PropPunktDarstellung, .Code = ChangePictures, .Parent = u"GBSed"},
};
// clang-format on

// The list items of the data point, top down, and the point each stores.
constexpr uint16_t PointTexts[] = {7863, 5056, 7864};
// Must stay in step with PointTexts and with ItemOfPoint, which is the way back: item 1 stores
// PointCentre, and PointCentre shows item 1.
constexpr uint8_t PointOfItem[] = {P::PointTop, P::PointCentre, P::PointBottomReference};

// A stored value that is neither top nor centre shows as the last item; showing it does not
// rewrite it.
int ItemOfPoint(uint8_t point)
{
    if (point == P::PointCentre)
        return 1;
    if (point == P::PointTop)
        return 0;
    return 2;
}

const char16_t* const SampleKindControls[] = {u"EDArten", u"CBFields", u"RBInc", u"RBEx"};
const char16_t* const PointControls[] = {u"GBSed", u"IntvType"};

} // namespace TWFRMDataSeqParamDetail

namespace DSQP = TWFRMDataSeqParamDetail;

std::span<const TLayerPageControl> TWFRM_DataSeqParam::ControlRows()
{
    return DSQP::Rows;
}

// Stands in the parameter field for an empty name. StoreControl compares with this same text to
// turn it back into an empty name, so both sides have to use this method.
QString TWFRM_DataSeqParam::AutomaticText()
{
    return u'(' + LocalizedString(DSQP::TextAutomatic) + u')';
}

TWFRM_DataSeqParam::TWFRM_DataSeqParam(QWidget* owner) : TWFRM_LayerColumnPage(owner, DSQP::Rows, 300)
{
    BuildControls();
    // The picture of the parameter's source stands in front of its field.
    auto* param = ControlAs<TBorlexButtonEdit>(u"EDParam"_s);
    // The picture takes the first 16 pixels of the field's place. The field then moves 20 to the
    // right and gets 20 narrower, so its right edge stays and a gap of 4 is left. The picture has
    // to be placed first, while x() is still the old position.
    FLeg1 = new TBorlexImage(param->parentWidget());
    FLeg1->setObjectName(u"Leg1"_s);
    FLeg1->setGeometry(param->x(), param->y() + 2, 16, 16);
    param->setGeometry(param->x() + 20, param->y(), param->width() - 20, param->height());
    param->SetButtonGlyph(btglyph_3Dots);
    param->SetButtonHint(LocalizedString(DSQP::TextParameter));
    param->OnButtonClick = [this](QObject*) { ChooseParameter(); };

    auto* formula = ControlAs<TBorlexButtonEdit>(u"EDFormel"_s);
    // Typing is closed off: StoreControl takes nothing from this row, so on this page the dialog
    // is the one way to change the formula.
    formula->setReadOnly(true);
    formula->SetButtonGlyph(btglyph_3Dots);
    formula->SetButtonHint(LocalizedString(DSQP::TextFormula));
    formula->OnButtonClick = [this](QObject*) { EditFormula(); };
    ControlAs<TBorlexLabel>(u"LBF2"_s)->SetCaption(LocalizedStringColon(DSQP::TextSample) + DSQP::FormulaSample);

    auto* query = ControlAs<TBorlexButtonEdit>(u"EDQuery"_s);
    query->SetButtonGlyph(btglyph_3Dots);
    query->SetButtonHint(LocalizedString(DSQP::TextQueries));
    query->OnButtonClick = [this](QObject*) { ChooseQuery(); };

    auto* depth = ControlAs<TBorlexButtonEdit>(u"EDDepthField"_s);
    depth->SetButtonGlyph(btglyph_3Dots);
    depth->SetButtonHint(LocalizedString(DSQP::TextDepthColumn));
    depth->OnButtonClick = [this](QObject*) { EditDepthField(); };

    auto* kinds = ControlAs<TBorlexButtonEdit>(u"EDArten"_s);
    kinds->setMaxLength(255);
    // A plain field: no chooser behind it.
    kinds->Button()->setVisible(false);

    auto* points = ControlAs<TBorlexComboBox>(u"IntvType"_s);
    for (const uint16_t text : DSQP::PointTexts)
        points->addItem(LocalizedString(text));
    ControlAs<TBorlexSpinEdit>(u"EDIndex"_s)->resize(90, ControlAs<TBorlexSpinEdit>(u"EDIndex"_s)->height());
}

TWClass_DataSeqParam* TWFRM_DataSeqParam::Param() const
{
    return dynamic_cast<TWClass_DataSeqParam*>(FPropBorlex);
}

void TWFRM_DataSeqParam::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TWFRM_LayerColumnPage::SetPropertyClassObject(object, handler);
    // May be null, for a cleared page or an object without such a parent. SetupPage then disables
    // the index group, the hints are empty and the field list is asked for without a data object.
    FElement = object ? dynamic_cast<TWClass_GraphicElementar*>(object->GetParentGraphicElementar()) : nullptr;
}

void TWFRM_DataSeqParam::FillControl(const TLayerPageControl& row, QWidget* control)
{
    const TWClass_DataSeqParam* param = Param();
    switch (row.Ident) {
    case DSQP::P::PropParamName: {
        auto* edit = static_cast<TBorlexButtonEdit*>(control);
        edit->setText(param->ParamName().isEmpty() ? AutomaticText() : param->ParamName());
        return;
    }
    case DSQP::P::PropQueryName:
        SetupTableListEntry(param->QueryName(), DSQP::QueryImage, static_cast<TBorlexButtonEdit*>(control), nullptr,
                            DSQP::P::PropQueryName, TSelectTableOptions());
        return;
    case DSQP::P::PropProbenartenField:
        FillFields();
        return;
    case DSQP::P::PropPunktDarstellung:
        static_cast<TBorlexComboBox*>(control)->setCurrentIndex(DSQP::ItemOfPoint(param->PunktDarstellung()));
        return;
    default:
        TWFRM_LayerColumnPage::FillControl(row, control);
    }
}

// Runs when the field row is filled and again after a change of the object index, since another
// object can have other sample fields.
void TWFRM_DataSeqParam::FillFields()
{
    const TWClass_DataSeqParam* param = Param();
    auto* fields = ControlAs<TBorlexComboBox>(u"CBFields"_s);
    if (!param || !fields)
        return;
    const TSetupGuard guard(this);
    // The stored index counts from 1, the data objects from 0: 3 asks for object 2. Both 0 and 1
    // ask for object 0.
    const int objectIndex = param->MFrameObjIndex() > 0 ? int(param->MFrameObjIndex()) - 1 : 0;
    const QStringList names =
        SampleTableFieldNames(FElement ? FElement->DATA_GetObject(objectIndex) : nullptr, false, FDefaultField);
    fields->clear();
    fields->addItems(names);
    // An empty stored name means the default field. A name missing from the list gives index -1,
    // so no entry is selected.
    const QString shown = param->ProbenartenField().isEmpty() ? FDefaultField : param->ProbenartenField();
    fields->setCurrentIndex(int(names.indexOf(shown)));
}

// In the cases handled here, true means that the parameter was written and false that there was
// nothing to write.
bool TWFRM_DataSeqParam::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    TWClass_DataSeqParam* param = Param();
    switch (row.Ident) {
    case DSQP::P::PropParamName: {
        // The automatic text becomes an empty name, the reverse of FillControl. The comparison
        // comes after trimming, so added blanks alone do not count as a change.
        QString name = static_cast<TBorlexButtonEdit*>(control)->text().trimmed();
        if (name == AutomaticText())
            name.clear();
        if (name == param->ParamName())
            return false;
        param->SetParamName(name);
        return true;
    }
    case DSQP::P::PropFormel:
        // Written by its dialog only.
        return false;
    case DSQP::P::PropQueryName: {
        const QString text = static_cast<TBorlexButtonEdit*>(control)->text();
        // The name is taken from the last square brackets in the text: "Tests [A] [B]" gives B.
        // Text without an opening bracket stores an empty name.
        const QString name = text.contains(u'[') ? Ext_LastBracketContent(text, u'[', u']') : QString();
        if (name == param->QueryName())
            return false;
        param->SetQueryName(name);
        return true;
    }
    case DSQP::P::PropProbenartenField: {
        const QString chosen = static_cast<TBorlexComboBox*>(control)->currentText();
        // The default field is stored as an empty name, compared without regard to case, so
        // picking it leaves the parameter on whatever the default is.
        const QString stored = Ext_SameTextIgnoreCase(chosen, FDefaultField) ? QString() : chosen;
        if (stored == param->ProbenartenField())
            return false;
        param->SetProbenartenField(stored);
        return true;
    }
    case DSQP::P::PropPunktDarstellung: {
        const int item = static_cast<TBorlexComboBox*>(control)->currentIndex();
        // An empty selection, index -1, is turned away before it can be used to read the table.
        if (item < 0 || item >= int(std::size(DSQP::PointOfItem)) || DSQP::PointOfItem[item] == param->PunktDarstellung())
            return false;
        param->SetPunktDarstellung(DSQP::PointOfItem[item]);
        return true;
    }
    case DSQP::P::PropMFrameObjIndex:
        // SetupPage disables this field outside a multi-frame; the stored index then stays as it
        // is.
        if (!control->isEnabled())
            return false;
        return TWFRM_LayerColumnPage::StoreControl(row, control);
    default:
        // For the remaining edit rows, the sample kinds and the depth column, unchanged text ends
        // here and is not written again.
        if (row.Kind == lpk_Edit && static_cast<TBorlexButtonEdit*>(control)->text() == param->GetPVString(row.Ident))
            return false;
        return TWFRM_LayerColumnPage::StoreControl(row, control);
    }
}

void TWFRM_DataSeqParam::AfterStore(const TLayerPageControl& row)
{
    TWClass_DataSeqParam* param = Param();
    switch (row.Ident) {
    case DSQP::P::PropParamName:
        // The series' node shows the parameter's name.
        if (TW_Borlex* serie = param->ParentBorlex(); dynamic_cast<TWClass_DataSeqSerie*>(serie))
            serie->TreeViewUI_RefreshNodeName();
        param->TreeViewUI_RefreshNodeName();
        // The source can change with the name, so the enabled controls and the picture are worked
        // out again from the parameter just stored.
        EnableSampleControls();
        ShowSourcePicture();
        param->TreeViewUI_RefreshChildNodes(false);
        break;
    case DSQP::P::PropQueryName:
        EnableSampleControls();
        ShowSourcePicture();
        break;
    case DSQP::P::PropMFrameObjIndex:
        RefreshIndexHints();
        FillFields();
        break;
    default:
        break;
    }
}

void TWFRM_DataSeqParam::SetupPage()
{
    // Without an element, or with one outside a multi-frame, there is no object to choose and the
    // index group is closed.
    const bool inFrame = FElement && FElement->INFO_IsPartOfMFrame();
    for (const char16_t* name : {u"GBMultiFrame", u"LBIndex", u"EDIndex"})
        findChild<QWidget*>(QString::fromUtf16(name))->setEnabled(inFrame);
    RefreshIndexHints();
    EnableSampleControls();
    ShowSourcePicture();
}

void TWFRM_DataSeqParam::SetupHelpPage()
{
    ControlAs<TBorlexButtonEdit>(u"EDParam"_s)->setText(u"Cone Resistance"_s);
    for (const char16_t* name : {u"GBMultiFrame", u"LBIndex", u"EDIndex"})
        findChild<QWidget*>(QString::fromUtf16(name))->setEnabled(false);
}

// Sample sources open the sample kinds and the data point, MES filters the data point alone, and
// other sources neither. With filters the group GBSed is open while the kind controls inside it
// are closed one by one. The group has to be open in both cases, since Qt keeps the children of a
// disabled widget disabled.
void TWFRM_DataSeqParam::EnableSampleControls()
{
    const TWClass_DataSeqParam* param = Param();
    using S = TSV_DataSequenceSource;
    // Without a parameter the page acts as for a data sequence, which closes both sets of
    // controls.
    const S source = param ? param->DataSequenceSource() : S::dsqsource_DataSequence;
    const bool samples = source == S::dsqsource_Samples || source == S::dsqsource_MESSamples;
    const bool points = samples || source == S::dsqsource_MESFilters;
    for (const char16_t* name : DSQP::PointControls)
        ControlNamed(QString::fromUtf16(name))->setEnabled(points);
    for (const char16_t* name : DSQP::SampleKindControls)
        if (QWidget* control = ControlNamed(QString::fromUtf16(name)))
            control->setEnabled(samples);
    for (const char16_t* label : {u"LBArt", u"LBField"})
        if (auto* widget = findChild<QWidget*>(QString::fromUtf16(label)))
            widget->setEnabled(samples);
    if (auto* widget = findChild<QWidget*>(u"LBPoints"_s))
        widget->setEnabled(points);
}

void TWFRM_DataSeqParam::ShowSourcePicture()
{
    const TWClass_DataSeqParam* param = Param();
    // Cleared first, so that no old picture stays when there is no image list or no parameter.
    FLeg1->clear();
    if (const TBorlexImageList* images = PropImages(); images && param)
        FLeg1->SetImageFromImageList(*images, param->DataSequenceSourceImage());
}

void TWFRM_DataSeqParam::RefreshIndexHints()
{
    const TWClass_DataSeqParam* param = Param();
    const QString hint = FElement && param
                             ? FElement->DATA_GetFrameObjectNameHint(int32_t(param->MFrameObjIndex()))
                             : QString();
    // An empty hint leaves the group without a tooltip, while the index field falls back to its
    // caption.
    ControlNamed(u"GBMultiFrame"_s)->setToolTip(hint);
    ControlNamed(u"EDIndex"_s)->setToolTip(hint.isEmpty() ? LocalizedString(3316) : hint);
}

void TWFRM_DataSeqParam::ChooseParameter()
{
    TWClass_DataSeqParam* param = Param();
    // Nothing opens without a parameter, during setup or on the help page; the other choosers
    // start with the same test.
    if (!param || InSetup() || HelpMode())
        return;
    const QString caption = LocalizedString(DSQP::TextParameter);
    QString text = param->ParamName();
    // The name is edited in the macro editor when the parameter comes from a query, otherwise in
    // the editor for sequence parameters. Both are given the local text, so cancelling leaves the
    // field as it was.
    const bool confirmed =
        param->ParamFromQuery()
            ? EditMacroText(param, DSQP::P::PropParamName, caption, GetCenterPos(), text, tedmt_simpleparam)
            : EditSequenceParameterText(param, DSQP::P::PropParamName, caption, GetCenterPos(), text);
    if (confirmed) {
        // Stored through the field's own change.
        auto* edit = ControlAs<TBorlexButtonEdit>(u"EDParam"_s);
        edit->setText(text.trimmed().isEmpty() ? AutomaticText() : text);
    }
    SetFocusToTreeView();
}

void TWFRM_DataSeqParam::EditFormula()
{
    TWClass_DataSeqParam* param = Param();
    if (!param || InSetup() || HelpMode())
        return;
    QString text = param->Formel();
    const QString label = LocalizedString(DSQP::TextFormula) + u"; "_s + LocalizedStringColon(DSQP::TextSample) +
                          DSQP::FormulaSample;
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDFormel"_s);
    if (EditStringDialog(text, label, false, 0, edit->mapToGlobal(QPoint(0, edit->height())))) {
        // Written straight to the parameter, because StoreControl takes nothing from this row.
        // That is also why the change is reported by an explicit call below.
        param->SetFormel(text.trimmed());
        {
            // Keeps the new text in the field from being handled as a change by the user.
            const TSetupGuard guard(this);
            edit->setText(param->Formel());
        }
        PropertyChange(DSQP::ChangePictures);
    }
    SetFocusToTreeView();
}

void TWFRM_DataSeqParam::ChooseQuery()
{
    TWClass_DataSeqParam* param = Param();
    if (!param || InSetup() || HelpMode())
        return;
    QString entry = param->QueryName();
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDQuery"_s);
    if (SelectTableDialog(param, DSQP::P::PropQueryName, DSQP::QueryImage, GetCenterPos(), entry,
                          LocalizedString(DSQP::TextQuery), LocalizedString(DSQP::TextQueries), TSelectTableOptions())) {
        // The field is set first, because StoreControl reads the name from its text. Rows[6] below
        // is the EDQuery row, counting from 0, so a row added or removed above it in the table
        // shifts that number.
        SetTableListEntry(entry, edit, nullptr);
        // The shown entry is stored as a typed one.
        ControlChanged(DSQP::Rows[6]);
    }
    SetFocusToTreeView();
}

void TWFRM_DataSeqParam::EditDepthField()
{
    TWClass_DataSeqParam* param = Param();
    if (!param || InSetup() || HelpMode())
        return;
    // The confirmed text goes into the field, whose own change stores it through the default case
    // of StoreControl. On cancel the field keeps its text.
    QString macro = param->DepthFieldName();
    if (EditMacroText(param, DSQP::P::PropDepthFieldName, LocalizedString(DSQP::TextDepthColumn), GetCenterPos(), macro,
                      tedmt_simpleparam))
        ControlAs<TBorlexButtonEdit>(u"EDDepthField"_s)->setText(macro);
    SetFocusToTreeView();
}
