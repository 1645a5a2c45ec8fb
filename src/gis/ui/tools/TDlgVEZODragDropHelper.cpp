/*
 * Offers the documents of a folder or the layers of a web map service as checkable rows and adds
 * the checked ones to the map. FillFromFolder or ListWMSLayers fills the list and sets FWorkMode,
 * and BtnRunClick chooses the matching add method from that mode. Each row carries an index into
 * FDocuments, so list and vector must be cleared and filled together. SetupEdits has to supply the
 * map beforehand, as without one the add methods return without doing anything.
 */
#include "gis/ui/tools/TDlgVEZODragDropHelper.h"

#include "documents/TW_DocumentItem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisLayerWeb.h"
#include "gis/kernel/TW_GisWMSCapabilities.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gui/BorlexPictures.h"
#include "gui/TBorlexButton.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZODragDropHelperDetail {

constexpr uint16_t TextCaption = 1502;    // "Choice"
constexpr uint16_t TextFolderHelp = 11323;
constexpr uint16_t TextCombine = 11324;
constexpr uint16_t TextExecute = 3526;
constexpr uint16_t TextExecuteHint = 11325;
constexpr uint16_t TextName = 1087;
constexpr uint16_t TextType = 1071;
constexpr uint16_t TextWMSHelp = 11909;
constexpr uint16_t TextNoWMSLayers = 11910;

// What a folder offers; a picture ("PNG") is taken only when dropped alone.
const QStringList FolderTypes = {u"DXF"_s, u"JPG"_s, u"SHP"_s, u"ECW"_s, u"TIF"_s, u"GRD"_s,
                                 u"IMG"_s, u"WGF"_s, u"CSV"_s, u"URL"_s, u"MIF"_s, u"KML"_s};

// The type is compared without blanks and case, so " wgf " counts as well.
bool IsGraphic(const TWClass_DocumentItem& document)
{
    return document.ADC_TYPE().trimmed().compare(u"WGF"_s, Qt::CaseInsensitive) == 0;
}

} // namespace TDlgVEZODragDropHelperDetail

TDlgVEZODragDropHelper::TDlgVEZODragDropHelper(QWidget* parent) : TBorlexToolDlg(parent)
{
    using namespace TDlgVEZODragDropHelperDetail;
    setObjectName(u"DlgVEZODragDropHelper"_s);
    setWindowTitle(LocalizedString(TextCaption));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    LB_HelpText = new QLabel(this);
    LB_HelpText->setObjectName(u"LB_HelpText"_s);
    LB_HelpText->setWordWrap(true);
    QFont bold = LB_HelpText->font();
    bold.setBold(true);
    LB_HelpText->setFont(bold);
    layout->addWidget(LB_HelpText);
    ListView = new QTreeWidget(this);
    ListView->setObjectName(u"ListView"_s);
    ListView->setRootIsDecorated(false);
    ListView->setHeaderLabels({LocalizedString(TextName), LocalizedString(TextType)});
    ListView->setColumnWidth(0, 260);
    layout->addWidget(ListView, 1);
    Panel_ExecOptions = new QWidget(this);
    Panel_ExecOptions->setObjectName(u"Panel_ExecOptions"_s);
    auto* options = new QVBoxLayout(Panel_ExecOptions);
    options->setContentsMargins(0, 0, 0, 0);
    CB_CombineWGFs = new QCheckBox(LocalizedString(TextCombine), Panel_ExecOptions);
    CB_CombineWGFs->setObjectName(u"CB_CombineWGFs"_s);
    CB_CombineWGFs->setChecked(true);
    options->addWidget(CB_CombineWGFs);
    // Stays hidden until FillFromFolder meets at least one WGF document, the only kind that can be
    // combined.
    Panel_ExecOptions->hide();
    layout->addWidget(Panel_ExecOptions);
    BtnRun = new TBorlexButton(this);
    BtnRun->setObjectName(u"BtnRun"_s);
    BtnRun->setText(LocalizedString(TextExecute));
    BtnRun->setToolTip(LocalizedString(TextExecuteHint));
    BtnRun->setIcon(BorlexListIcon(TBorlexPictureList::SmallGlyphs, 5));
    layout->addWidget(BtnRun, 0, Qt::AlignRight);
    connect(BtnRun, &QAbstractButton::clicked, this, [this] { ApplicationRunGuarded([this] { BtnRunClick(); }); });
    resize(420, 320);
}

void TDlgVEZODragDropHelper::SetupEdits(TWClass_VEZO_Map* map)
{
    FMap = map;
}

bool TDlgVEZODragDropHelper::FolderDocumentType(const QString& type)
{
    return TDlgVEZODragDropHelperDetail::FolderTypes.contains(type.trimmed(), Qt::CaseInsensitive);
}

bool TDlgVEZODragDropHelper::DroppedDocumentType(const QString& type)
{
    // PNG is accepted here but not by FolderDocumentType, so a folder's PNG files do not appear in
    // the list.
    return FolderDocumentType(type) || type.trimmed().compare(u"PNG"_s, Qt::CaseInsensitive) == 0;
}

bool TDlgVEZODragDropHelper::FillFromFolder(const std::vector<const TWClass_DocumentItem*>& documents)
{
    using namespace TDlgVEZODragDropHelperDetail;
    LB_HelpText->setText(LocalizedString(TextFolderHelp));
    FWorkMode = wmode_Folder;
    ListView->clear();
    FDocuments.clear();
    bool graphics = false;
    for (const TWClass_DocumentItem* document : documents) {
        // Null entries and types that are not offered get no row.
        if (!document || !FolderDocumentType(document->ADC_TYPE()))
            continue;
        auto* row = new QTreeWidgetItem(ListView, {document->ADC_NAME(), document->ADC_TYPE().trimmed().toUpper()});
        row->setCheckState(0, Qt::Checked);
        // The index is the place the document takes in FDocuments, not its place in the input: for
        // DXF, an unlisted type and SHP the rows carry 0 and 1. It must be read before push_back.
        row->setData(0, Qt::UserRole, static_cast<qulonglong>(FDocuments.size()));
        // Only the pointer is kept, so the documents have to live until the checked rows have been
        // added.
        FDocuments.push_back(document);
        graphics = graphics || IsGraphic(*document);
    }
    Panel_ExecOptions->setVisible(graphics);
    // False means that nothing in the folder can be offered.
    return !FDocuments.empty();
}

bool TDlgVEZODragDropHelper::AddDroppedDocument(TWClass_VEZO_Map& map, const TWClass_DocumentItem& document)
{
    // Graphics become cross sections, everything else a layer; a null result from the map is
    // reported as false.
    if (TDlgVEZODragDropHelperDetail::IsGraphic(document))
        return map.PrepareCrossSectionFromDoc(&document) != nullptr;
    return map.PrepareLayerFromDoc(&document, QString()) != nullptr;
}

bool TDlgVEZODragDropHelper::IsWebService(const TWClass_DocumentItem& document)
{
    return document.ADC_TYPE().trimmed().compare(u"URL"_s, Qt::CaseInsensitive) == 0;
}

bool TDlgVEZODragDropHelper::ListWMSLayers(const TWClass_DocumentItem& document)
{
    using namespace TDlgVEZODragDropHelperDetail;
    FWorkMode = wmode_WMS;
    ListView->clear();
    FDocuments.clear();
    Panel_ExecOptions->hide();
    // The full address is used for the request, while the error messages get only the shown form.
    const QString address = document.ADC_FILE().trimmed();
    // Secrets in the address's query are not shown.
    const QString shown = TW_GisLayerWeb::ShownAddress(address);
    TGisWMSCapabilities capabilities;
    // A failure to fetch or to read the capabilities is rethrown with the service's address in the
    // message. The check for an empty layer list stands outside, so its own error is not wrapped a
    // second time.
    try {
        const auto layer = TW_GisLayerWeb::CreateWMS(address, address, QString(), QString(), 0);
        capabilities = ReadWMSCapabilities(layer->ReadCapabilities(), shown);
    } catch (const EBorlexError& e) {
        throw EBorlexError::CreateEResFmt(e, {shown}, TextNoWMSLayers);
    }
    if (capabilities.Layers.empty())
        throw EBorlexError::CreateResFmt(TextNoWMSLayers, {shown});
    FDocuments.push_back(&document);
    for (const TGisWMSLayerInfo& info : capabilities.Layers) {
        // The first column shows the title, or the name if the title is empty. The second always
        // holds the name, which AddCheckedWMSLayers reads back from there.
        auto* row = new QTreeWidgetItem(ListView, {info.Title.isEmpty() ? info.Name : info.Title, info.Name});
        row->setCheckState(0, Qt::Checked);
        // All rows belong to the one service document, so each carries index 0.
        row->setData(0, Qt::UserRole, qulonglong(0));
    }
    // A single layer leaves nothing to choose: it is added at once, and false tells the caller
    // that no choice is open.
    if (ListView->topLevelItemCount() == 1) {
        AddCheckedWMSLayers();
        return false;
    }
    LB_HelpText->setText(LocalizedString(TextWMSHelp));
    ListView->setHeaderLabels({LocalizedString(TextName), QString()});
    return true;
}

void TDlgVEZODragDropHelper::AddCheckedWMSLayers()
{
    if (!FMap)
        return;
    for (int i = 0; i < ListView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = ListView->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked)
            continue;
        const TWClass_DocumentItem* document = FDocuments[row->data(0, Qt::UserRole).toULongLong()];
        if (IsWebService(*document))
            FMap->PrepareWMSLayer(document->ADC_FILE().trimmed(), row->text(0), QString(), row->text(1));
    }
}

void TDlgVEZODragDropHelper::AddCheckedDocuments()
{
    if (!FMap)
        return;
    // Checked graphics are collected first because they may be added together; other documents go
    // to the map at once, so the graphics come after them whatever their place in the list.
    std::vector<const TWClass_DocumentItem*> graphics;
    for (int i = 0; i < ListView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = ListView->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked)
            continue;
        const TWClass_DocumentItem* document = FDocuments[row->data(0, Qt::UserRole).toULongLong()];
        if (TDlgVEZODragDropHelperDetail::IsGraphic(*document))
            graphics.push_back(document);
        else
            AddDroppedDocument(*FMap, *document);
    }
    if (graphics.empty())
        return;
    // Combining needs both the visible option and its check mark; otherwise each graphic is added
    // by itself.
    if (!Panel_ExecOptions->isHidden() && CB_CombineWGFs->isChecked())
        FMap->PrepareCrossSectionFromMultiDoc(graphics);
    else
        for (const TWClass_DocumentItem* document : graphics)
            AddDroppedDocument(*FMap, *document);
}

void TDlgVEZODragDropHelper::BtnRunClick()
{
    if (FWorkMode == wmode_Folder)
        AddCheckedDocuments();
    else if (FWorkMode == wmode_WMS)
        AddCheckedWMSLayers();
    // Reached only when adding did not throw; after an exception the dialog is not accepted.
    accept();
}
