/*
 * Moves the boreholes of a project picked from a list into the database of the node the window was
 * opened on. AcceptWOMClass fixes the destination and fills the list; ButtonOKClick passes the
 * picked project to TMapSheetMove and shows the returned lines as a protocol. The list widget and
 * FProjects run in parallel, row n belonging to FProjects[n], so they must be changed together, as
 * FillList does.
 */
#include "agency/ui/TKRUV_ImpExt.h"

#include "agency/mapsheets/TMapSheetMove.h"
#include "agency/ui/IAgencyProjectNodes.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"

#include <QListWidget>

using namespace Qt::StringLiterals;

namespace TKRUV_ImpExtDetail {

constexpr uint16_t TextCaption = 9016;
constexpr uint16_t TextHelp = 2695;
constexpr uint16_t TextProjects = 2591;
constexpr uint16_t TextProtocolHeader = 1653;

} // namespace TKRUV_ImpExtDetail

TKRUV_ImpExt::TKRUV_ImpExt(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(420, 360);
    FLBHelp = new TBorlexLabel(this);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    FLBHelp->setGeometry(8, 8, 404, 36);
    FLBDB = new TBorlexLabel(this);
    FLBDB->setObjectName(u"LBDB"_s);
    FLBDB->setGeometry(8, 48, 404, 20);
    FPrjList = new QListWidget(this);
    FPrjList->setObjectName(u"PrjList"_s);
    FPrjList->setGeometry(8, 70, 404, 240);
    FButtonOK = new TBorlexButton(this);
    FButtonOK->setObjectName(u"ButtonOK"_s);
    FButtonOK->SetCaptionAndGlyph(1651, GlyphI_OK);
    FButtonOK->setGeometry(224, 322, 90, 25);
    FButtonOK->setDefault(true);
    FButtonOK->setEnabled(false);
    auto* cancel = new TBorlexButton(this);
    cancel->setObjectName(u"ButtonCancel"_s);
    cancel->SetCaptionAndGlyph(1652, GlyphI_CancelWork);
    cancel->setGeometry(322, 322, 90, 25);
    // A current row alone is not enough: Qt can keep a current item whose selection has been
    // cleared, so both are tested.
    connect(FPrjList, &QListWidget::itemSelectionChanged, this, [this] {
        FButtonOK->setEnabled(FPrjList->currentRow() >= 0 && !FPrjList->selectedItems().isEmpty());
    });
    connect(FButtonOK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TKRUV_ImpExt::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TKRUV_ImpExtDetail::TextCaption));
    FLBHelp->SetCaption(LocalizedString(TKRUV_ImpExtDetail::TextHelp));
    FLBDB->SetCaption(LocalizedStringColon(TKRUV_ImpExtDetail::TextProjects));
}

// The first database node binds the window. Later calls accept that same node only and do not
// refill the list.
bool TKRUV_ImpExt::AcceptWOMClass()
{
    if (FDestination)
        return WOMClass() == FDestinationNode;
    TWClass_Database* database = IAgencyProjectNodes::Current().DatabaseOfNode(WOMClass());
    if (!database)
        return false;
    FDestinationNode = WOMClass();
    FDestination = database;
    CreateHintsAndTags();
    FillList();
    return true;
}

void TKRUV_ImpExt::FillList()
{
    // Both are emptied before the null check, so a missing database collection leaves an empty
    // list and no old pointers.
    FPrjList->clear();
    FProjects.clear();
    const TWClass_Databases* databases = ApplicationDatabases();
    if (!databases)
        return;
    FProjects = TMapSheetMove::OfferedProjects(*databases, FDestination);
    for (const TWClass_DatabaseProject* project : FProjects)
        FPrjList->addItem(TMapSheetMove::EntryText(*project));
    // Nothing is preselected. The button is disabled directly, since the selection signal comes
    // only when the selection changes.
    FPrjList->setCurrentRow(-1);
    FPrjList->clearSelection();
    FButtonOK->setEnabled(false);
}

void TKRUV_ImpExt::ButtonOKClick()
{
    const int row = FPrjList->currentRow();
    // The row is checked against FProjects because it is used as its index; -1 means that no row
    // is current.
    if (!FDestination || row < 0 || row >= static_cast<int>(FProjects.size()))
        return;
    TWClass_DatabaseProject& source = *FProjects[size_t(row)];
    if (!source.OwnerDatabase())
        return;
    IAgencyProjectNodes& nodes = IAgencyProjectNodes::Current();
    TWOM_Elementar* destinationNode = FDestinationNode;
    // The callback lets the move open a project node by its ID below the destination node.
    const QStringList lines =
        TMapSheetMove::Move(source, *FDestination, [&nodes, destinationNode](const QString& id) {
            return nodes.OpenProjectNode(destinationNode, id);
        });
    // Runs after the move, so the queries of the source project are refreshed from its changed
    // state.
    nodes.RefreshProjectQueries(WOMDB_Databases, source.DatabaseName(), source.ProjectID());
    TPTO_Protokoll protocol;
    for (const QString& line : lines)
        protocol.Add(line);
    protocol.Show(LocalizedString(TKRUV_ImpExtDetail::TextCaption),
                  LocalizedString(TKRUV_ImpExtDetail::TextProtocolHeader), true);
}
