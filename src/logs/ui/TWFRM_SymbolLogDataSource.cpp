/*
 * Lets the user edit a symbol column's data source through controls that write to the object as
 * soon as a change is complete. SetupEdits() carries the values from the object to the controls;
 * the handlers carry them back and then report code 203. The handlers do nothing while InSetup()
 * is true, which keeps filling the page apart from editing it. Column() finds the enclosing
 * column, which supplies the table list, the name of the table in use and the hint for the frame
 * object. Without a column the page still works, but with the automatic entry alone.
 */
#include "logs/ui/TWFRM_SymbolLogDataSource.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logs/elements/TW_DrawSymbolLog.h"
#include "logs/params/TW_SymbolLogDataSource.h"

#include <QLineEdit>

#include <iterator>

using namespace Qt::StringLiterals;

namespace TWFRMSymbolLogDataSourceDetail {

constexpr uint16_t ChangePictures = 203;
constexpr uint16_t TextLayerTable = 1151;
constexpr uint16_t TextAutomatic = 1038;
constexpr uint16_t TextNoLinkedObject = 3142;
constexpr uint16_t TextCurrent = 3134;
constexpr uint16_t TextUseSubLayers = 4635;
constexpr uint16_t TextMultiObjectFrame = 2998;
constexpr uint16_t TextObjectNumber = 3374;
constexpr uint16_t TextSpecialSymbolType = 1509;
constexpr uint16_t TextShowInLegend = 1811;
constexpr int MinIndex = 1;
// The upper limit stays below 65535, so the cast to uint16_t in IndexChanged() loses nothing.
constexpr int MaxIndex = 65000;
constexpr int16_t DefaultGroupCode = 16;

// Group code 17 (groundwater level) is not offered.
constexpr int16_t Codes[] = {16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
// Runs parallel to Codes: entry i is the caption of code i, and both hold 14 entries. A new kind
// needs an entry at the same place in both arrays, since the position in the combo box is the only
// link between them.
constexpr uint16_t Captions[] = {1826, 1827, 1828, 1829, 1830, 1831, 1835,
                                 1836, 1837, 1838, 1839, 1840, 1841, 1842};

} // namespace TWFRMSymbolLogDataSourceDetail

using namespace TWFRMSymbolLogDataSourceDetail;

// Returns the static array itself, so the pointer stays valid and the caller must not free it.
const int16_t* TWFRM_SymbolLogDataSource::GroupCodes(int& count)
{
    count = int(std::size(Codes));
    return Codes;
}

// Creates the controls and connects them; no object is read here. Each handler looks up
// FPropBorlex again when it runs, so the page can be given another object without connecting anew.
TWFRM_SymbolLogDataSource::TWFRM_SymbolLogDataSource(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 236);
    QWidget* panel = FindFramePanel();
    FLBSources = new TBorlexLabel(panel);
    FLBSources->setObjectName(u"LBSources"_s);
    FLBSources->move(8, 6);
    FLBSources->SetCaption(LocalizedStringColon(TextLayerTable));
    FCBSources = new TBorlexComboBox(panel);
    FCBSources->setObjectName(u"CBSources"_s);
    FCBSources->setGeometry(8, 24, 284, 21);
    FCBSources->setEditable(true);
    FCBSources->setToolTip(LocalizedString(TextLayerTable));
    SetControlIdent(FCBSources, TWClass_SymbolLogDataSource::PropDataSource);
    connect(FCBSources, &QComboBox::textActivated, this, [this] { SourceChanged(); });
    // editingFinished also comes when the field merely loses the focus, and it can follow a pick
    // from the list. SourceChanged() therefore compares with the stored descriptor before it
    // reports anything.
    if (QLineEdit* editor = FCBSources->lineEdit())
        connect(editor, &QLineEdit::editingFinished, this, [this] { SourceChanged(); });

    FLBAuto = new TBorlexLabel(panel);
    FLBAuto->setObjectName(u"LBAuto"_s);
    FLBAuto->move(8, 52);
    FLBAuto->SetCaption(LocalizedStringColon(TextCurrent));
    FLBSelTab = new TBorlexLabel(panel);
    FLBSelTab->setObjectName(u"LBSelTab"_s);
    FLBSelTab->setGeometry(80, 52, 212, 17);

    FCBSub = new TBorlexCheckBox(panel);
    FCBSub->setObjectName(u"CBSub"_s);
    FCBSub->setText(LocalizedString(TextUseSubLayers));
    FCBSub->setToolTip(LocalizedString(TextUseSubLayers));
    FCBSub->setGeometry(8, 74, 284, 19);
    SetControlIdent(FCBSub, TWClass_SymbolLogDataSource::PropUseComponentData);
    connect(FCBSub, &QCheckBox::toggled, this, [this](bool checked) {
        auto* source = dynamic_cast<TWClass_SymbolLogDataSource*>(FPropBorlex);
        // toggled is emitted for setChecked() as well as for a click, so without the InSetup()
        // test a box set by SetupEdits() would count as an edit.
        if (InSetup() || !source)
            return;
        source->SetUseComponentData(checked);
        PropertyChange(ChangePictures);
    });

    FGBMultiFrame = new TBorlexGroupBox(panel);
    FGBMultiFrame->setObjectName(u"GBMultiFrame"_s);
    FGBMultiFrame->setTitle(LocalizedString(TextMultiObjectFrame));
    FGBMultiFrame->setGeometry(8, 98, 284, 52);
    FLBIndex = new TBorlexLabel(FGBMultiFrame);
    FLBIndex->setObjectName(u"LBIndex"_s);
    FLBIndex->move(8, 24);
    FLBIndex->SetCaption(LocalizedStringColon(TextObjectNumber));
    FEDIndex = new TBorlexSpinEdit(FGBMultiFrame);
    FEDIndex->setObjectName(u"EDIndex"_s);
    FEDIndex->setGeometry(150, 20, 90, 21);
    FEDIndex->SetSpinValueType(vtInteger);
    FEDIndex->SetMinValue(MinIndex);
    FEDIndex->SetMaxValue(MaxIndex);
    FEDIndex->SetIncrement(1);
    SetControlIdent(FEDIndex, TWClass_SymbolLogDataSource::PropMFrameObjIndex);
    // Taken when the field is left (or stepped), so the digits typed on the way are never stored.
    connect(FEDIndex->Editor(), &QLineEdit::editingFinished, this, [this] { IndexChanged(); });
    FEDIndex->OnScaleValueChanged = [this] { IndexChanged(); };

    FLBType = new TBorlexLabel(panel);
    FLBType->setObjectName(u"LBType"_s);
    FLBType->move(8, 158);
    FLBType->SetCaption(LocalizedStringColon(TextSpecialSymbolType));
    FCBGroups = new TBorlexComboBox(panel);
    FCBGroups->setObjectName(u"CBGroups"_s);
    FCBGroups->setGeometry(8, 176, 284, 21);
    FCBGroups->setToolTip(LocalizedString(TextSpecialSymbolType));
    for (const uint16_t caption : Captions)
        FCBGroups->addItem(LocalizedString(caption));
    SetControlIdent(FCBGroups, TWClass_SymbolLogDataSource::PropGroupCode);
    connect(FCBGroups, &QComboBox::activated, this, [this](int index) {
        auto* source = dynamic_cast<TWClass_SymbolLogDataSource*>(FPropBorlex);
        if (InSetup() || !source)
            return;
        // The list position is translated through Codes because 17 is left out: position 0 gives
        // 16, but position 1 gives 18. A position outside the array falls back to code 16.
        source->SetGroupCode(index >= 0 && index < int(std::size(Codes)) ? Codes[index] : DefaultGroupCode);
        PropertyChange(ChangePictures);
    });

    FCBLegend = new TBorlexCheckBox(panel);
    FCBLegend->setObjectName(u"CBLegend"_s);
    FCBLegend->setText(LocalizedString(TextShowInLegend));
    FCBLegend->setToolTip(LocalizedString(TextShowInLegend));
    FCBLegend->setGeometry(8, 206, 284, 19);
    SetControlIdent(FCBLegend, TWClass_SymbolLogDataSource::PropShowInLegend);
    connect(FCBLegend, &QCheckBox::toggled, this, [this](bool checked) {
        auto* source = dynamic_cast<TWClass_SymbolLogDataSource*>(FPropBorlex);
        if (InSetup() || !source)
            return;
        source->SetShowInLegend(checked);
        PropertyChange(ChangePictures);
    });
}

// Climbs from the parent of the edited object to the nearest symbol column, however many levels
// lie between. Gives null without an object or when no such column encloses it.
const TWClass_DrawSymbolLog* TWFRM_SymbolLogDataSource::Column() const
{
    for (TW_Borlex* parent = FPropBorlex ? FPropBorlex->ParentBorlex() : nullptr; parent;
         parent = parent->ParentBorlex())
        if (auto* column = dynamic_cast<const TWClass_DrawSymbolLog*>(parent))
            return column;
    return nullptr;
}

// Fills the page from the object; the order matters where one control is read to fill another.
// Without a data source object the controls keep what they show.
void TWFRM_SymbolLogDataSource::SetupEdits()
{
    auto* source = dynamic_cast<TWClass_SymbolLogDataSource*>(FPropBorlex);
    if (!source)
        return;
    const TWClass_DrawSymbolLog* column = Column();
    TWClass_GraphicElementar::TDataTableList tables;
    if (column)
        column->SetLogDataTabName(tables, source->DataSource());
    else
        tables.Items = QStringList{u'(' + LocalizedString(TextAutomatic) + u')'};
    FCBSources->clear();
    FCBSources->addItems(tables.Items);
    // An empty data source selects entry 0; otherwise the index that the column put into the table
    // list is used.
    FCBSources->setCurrentIndex(int(source->DataSource().isEmpty() ? 0 : tables.ItemIndex));
    // Has to follow the filling of the combo box, because it reads back the entries and the
    // current index from there.
    RefreshSelectedTable();
    FCBSub->setChecked(source->UseComponentData());
    // The object number has a meaning just inside a multi-object frame. The field still shows the
    // stored number elsewhere, but disabled, and IndexChanged() ignores a disabled field.
    const bool inMultiFrame = column && column->INFO_IsPartOfMFrame();
    FGBMultiFrame->setEnabled(inMultiFrame);
    FLBIndex->setEnabled(inMultiFrame);
    FEDIndex->setEnabled(inMultiFrame);
    FEDIndex->SetValue(source->MFrameObjIndex());
    RefreshHint();
    // A stored code that is not offered, such as 17, leaves -1 here: the combo box then shows no
    // choice, and the object keeps its code until the user picks one.
    int selected = -1;
    for (int i = 0; i < int(std::size(Codes)); ++i)
        if (Codes[i] == source->GroupCode())
            selected = i;
    FCBGroups->setCurrentIndex(selected);
    FCBLegend->setChecked(source->ShowInLegend());
}

void TWFRM_SymbolLogDataSource::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample values below must not reach the change handlers, so they are set under the guard.
    const TSetupGuard guard(this);
    FLBSelTab->setText(LocalizedString(TextAutomatic));
    FLBSelTab->setToolTip(FLBSelTab->text());
    FEDIndex->SetValue(1);
    FCBGroups->setCurrentIndex(0);
}

// Shows which table the column really uses, for instance behind the automatic entry. The table
// list is rebuilt from the combo box in the form GetLogDataTabName() expects; without an object or
// column a text says that nothing is linked.
void TWFRM_SymbolLogDataSource::RefreshSelectedTable()
{
    const auto* source = dynamic_cast<const TWClass_SymbolLogDataSource*>(FPropBorlex);
    const TWClass_DrawSymbolLog* column = Column();
    QString shown;
    if (source && column) {
        TWClass_GraphicElementar::TDataTableList tables;
        for (int i = 0; i < FCBSources->count(); ++i)
            tables.Items.append(FCBSources->itemText(i));
        tables.ItemIndex = FCBSources->currentIndex();
        shown = column->GetLogDataTabName(tables, source->DataSource());
    } else {
        shown = LocalizedString(TextNoLinkedObject);
    }
    FLBSelTab->setText(shown);
    FLBSelTab->setToolTip(shown);
}

// Puts the name hint for the current object number on the group box and the field; an empty hint
// clears the old one. Has to run again whenever the number changes.
void TWFRM_SymbolLogDataSource::RefreshHint()
{
    const auto* source = dynamic_cast<const TWClass_SymbolLogDataSource*>(FPropBorlex);
    const TWClass_DrawSymbolLog* column = Column();
    const QString hint = column && source
                             ? column->DATA_GetFrameObjectNameHint(source->MFrameObjIndex())
                             : QString();
    FGBMultiFrame->setToolTip(hint);
    FEDIndex->setToolTip(hint);
}

void TWFRM_SymbolLogDataSource::SourceChanged()
{
    auto* source = dynamic_cast<TWClass_SymbolLogDataSource*>(FPropBorlex);
    if (InSetup() || !source)
        return;
    // The descriptor stands in the last pair of square brackets; the automatic entry has none.
    const QString text = FCBSources->currentText();
    // An entry such as "Layers [A] [TAB1]" gives "TAB1". Text without an opening bracket gives an
    // empty descriptor, which stands for the automatic choice.
    const QString descriptor = text.contains(u'[') ? Ext_LastBracketContent(text, u'[', u']') : QString();
    if (descriptor == source->DataSource())
        return;
    source->SetDataSource(descriptor);
    RefreshSelectedTable();
    PropertyChange(ChangePictures);
}

// Runs both when the field is left and when its value is stepped. The comparison with the stored
// number drops the second call for one and the same change.
void TWFRM_SymbolLogDataSource::IndexChanged()
{
    auto* source = dynamic_cast<TWClass_SymbolLogDataSource*>(FPropBorlex);
    if (InSetup() || !source || !FEDIndex->isEnabled())
        return;
    bool whole = false;
    // Text that is no whole number, such as an empty field or "1.5", clears the flag and leaves
    // the object untouched, as does a number outside 1 to 65000.
    const int index = FEDIndex->Text().trimmed().toInt(&whole);
    if (!whole || index < MinIndex || index > MaxIndex || index == source->MFrameObjIndex())
        return;
    source->SetMFrameObjIndex(static_cast<uint16_t>(index));
    RefreshHint();
    PropertyChange(ChangePictures);
}
