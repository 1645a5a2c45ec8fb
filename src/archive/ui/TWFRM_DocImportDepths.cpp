/*
 * Builds a two-level tree from the results in FPropBorlex: objects on top, their files below, one
 * column for each parameter. SetupEdits clears and refills the whole tree on each call, so nothing
 * shown survives from an earlier object. Captions come from the first result and values are placed
 * by position, so the results need to list their parameters in the same order.
 */
#include "archive/ui/TWFRM_DocImportDepths.h"

#include "documents/standards/TW_DocImportDepth.h"
#include "documents/standards/TW_DocImportDepths.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "gui/BorlexPictures.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"

#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMDocImportDepthsDetail {

constexpr int DepthsObjectImage = 97;
constexpr int DepthsFileNameLength = 50;

} // namespace TWFRMDocImportDepthsDetail

TWFRM_DocImportDepths::TWFRM_DocImportDepths(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(700, 420);
    AlignClient = true;
    auto* layout = new QVBoxLayout(FindFramePanel());
    FLblHint = new TBorlexLabel(FindFramePanel());
    FLblHint->setObjectName(u"lbl_Hint"_s);
    FLblHint->setWordWrap(true);
    layout->addWidget(FLblHint);
    FTree = new QTreeWidget(FindFramePanel());
    FTree->setObjectName(u"pan_Client"_s);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(FTree, 1);
}

void TWFRM_DocImportDepths::SetupEdits()
{
    using namespace TWFRMDocImportDepthsDetail;
    FLblHint->SetCaption(LocalizedString(5581));
    FTree->clear();
    QStringList headers{LocalizedString(4240)};
    // Null for no object or one of another class; the tree then stays empty and the hint at the
    // end is exchanged.
    const auto* results = dynamic_cast<const TWClass_DocImportDepths*>(FPropBorlex);
    if (results && results->ResultCount() > 0)
        for (const auto& [key, value] : results->Result(0)->Params())
            headers.append(key);
    FTree->setColumnCount(int(headers.size()));
    FTree->setHeaderLabels(headers);
    FTree->setColumnWidth(0, 570);
    for (int i = 1; i < headers.size(); ++i)
        FTree->setColumnWidth(i, 60);
    QTreeWidgetItem* objectNode = nullptr;
    for (qsizetype i = 0; results && i < results->ResultCount(); ++i) {
        const TWClass_DocImportDepth* result = results->Result(i);
        // A result without an object name gets no entry, not even for its file.
        if (result->ObjectName().isEmpty())
            continue;
        // Only the entry opened last is compared, ignoring case, so an object's results have to be
        // adjacent to share one entry: A, a, B gives two entries, but A, B, A gives three.
        if (!objectNode || objectNode->text(0).compare(result->ObjectName(), Qt::CaseInsensitive) != 0) {
            objectNode = new QTreeWidgetItem(FTree);
            objectNode->setText(0, result->ObjectName());
            objectNode->setIcon(0, BorlexListIcon(TBorlexPictureList::Props, DepthsObjectImage));
            objectNode->setExpanded(true);
        }
        auto* fileNode = new QTreeWidgetItem(objectNode);
        fileNode->setText(0, ShortenFileNameForDisplay(result->FileName(), DepthsFileNameLength));
        // Column 0 holds the file name, so the values start at 1.
        int column = 1;
        for (const auto& [key, value] : result->Params())
            fileNode->setText(column++, value);
        fileNode->setIcon(0, BorlexListIcon(TBorlexPictureList::Props, result->ClassImageIndex()));
    }
    FTree->expandAll();
    if (FTree->topLevelItemCount() == 0)
        FLblHint->SetCaption(LocalizedString(5583));
}
