/*
 * Offers foundations in a tree and copies the confirmed one into the analysis configuration's
 * template. Setup must come before the dialog is shown, because the first showEvent fills the tree
 * from the project and object type stored there. The nodes hold plain pointers into
 * FFoundationClasses, the dialog's own copy, which has to outlive their use. FoundationOf decides
 * which node counts as a choice, and both UpdateOK and accept rely on it. For other object types
 * the tree stays empty and OK disabled.
 */
#include "geotechnics/ui/analysis/Dlg_SelectTorvidTemplate.h"

#include "database/model/TW_Database.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TTorvidObjects.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace DlgSelectTorvidTemplateDetail {

const QString FoundationObjectType = u"W1GRACTN"_s;

// The node refers to the object without owning it; the object must exist for as long as the node
// is read.
QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, TW_Borlex* object)
{
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, object->GetUserClassName());
    // The pointer goes in as TW_Borlex* and FoundationOf casts it back to exactly that type.
    // Storing a derived pointer type as void* would break that round trip.
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(object)));
    if (TBorlexImageList* images = PropImages())
        item->setIcon(0, images->Icon(object->ClassImageIndex()));
    return item;
}

} // namespace DlgSelectTorvidTemplateDetail

TDlgSelectTorvidTemplate::TDlgSelectTorvidTemplate(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"DlgSelectTorvidTemplate"_s);
    setWindowTitle(LocalizedStringColon(4078));
    resize(420, 480);
    auto* layout = new QVBoxLayout(this);
    FTree = new QTreeWidget(this);
    FTree->setObjectName(u"TreeView"_s);
    FTree->setColumnCount(1);
    FTree->setHeaderLabels({LocalizedString(4078)});
    FTree->header()->hide();
    layout->addWidget(FTree, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    FBtOK = new TBorlexButton(this);
    FBtOK->setObjectName(u"BtOK"_s);
    FBtOK->SetCaptionAndGlyph(1651, GlyphI_OK);
    FBtOK->setDefault(true);
    FBTCancel = new TBorlexButton(this);
    FBTCancel->setObjectName(u"BTCancel"_s);
    FBTCancel->SetCaptionAndGlyph(1652, GlyphI_CancelWork);
    row->addWidget(FBtOK);
    row->addWidget(FBTCancel);
    layout->addLayout(row);
    connect(FBtOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { accept(); }); });
    connect(FBTCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this] { UpdateOK(); });
    // A double-click takes the same path as OK. On a class or type node accept finds no foundation
    // and leaves the dialog open.
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this] { ApplicationRunGuarded([this] { accept(); }); });
    // A copy: the project's foundations join it, never the program's configuration.
    FFoundationClasses = TW_Borlex::CreateRoot<TWClass_Torvid_FoundationClasses>();
    if (const TWClass_Torvid_FoundationClasses* configured = AnalysisConfiguration().Torvid_FoundationClasses())
        FFoundationClasses->AssignClass(configured);
}

// Defined here, where TWClass_Torvid_FoundationClasses is complete; the header only declares it,
// which is not enough for the unique_ptr to delete it.
TDlgSelectTorvidTemplate::~TDlgSelectTorvidTemplate() = default;

// Only stores the values. A call after the first show does not refill the tree.
void TDlgSelectTorvidTemplate::Setup(TWClass_Database* database, const QString& projectID, const QString& objectType)
{
    FDatabase = database;
    FProjectID = projectID;
    FObjectType = objectType;
}

bool TDlgSelectTorvidTemplate::ForFoundations() const
{
    // Case is ignored, so "w1gractn" counts as well.
    return FObjectType.compare(DlgSelectTorvidTemplateDetail::FoundationObjectType, Qt::CaseInsensitive) == 0;
}

TW_Borlex* TDlgSelectTorvidTemplate::FoundationOf(const QTreeWidgetItem* item)
{
    // The root node carries no pointer, so it yields null here just as a null item does.
    auto* object = item ? static_cast<TW_Borlex*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
    return object && object->InheritsFrom(TWClass_TorvidO_Foundation::StaticClass()) ? object : nullptr;
}

void TDlgSelectTorvidTemplate::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    // Qt can send a show event again after the dialog was hidden; a second fill would drop the
    // user's selection. The flag is set before filling, so a failed fill is not repeated either.
    if (FFilled)
        return;
    FFilled = true;
    ApplicationRunGuarded([this] {
        FillTree();
        UpdateOK();
    });
}

void TDlgSelectTorvidTemplate::FillTree()
{
    using namespace DlgSelectTorvidTemplateDetail;
    FTree->clear();
    if (!ForFoundations())
        return;
    // Owns the objects read from the project until this method ends, which is why copies of them
    // go into the tree's collection.
    std::vector<std::unique_ptr<TW_Borlex>> projectFoundations;
    // Without a database the tree offers just the configured foundations.
    TPJO_Database* physical = FDatabase ? FDatabase->WDODatabase() : nullptr;
    if (physical) {
        TObjectDatabaseAccess access(*physical, FDatabase);
        TTorvidObjects(access).TORVID_ReadObjects(FProjectID, FoundationObjectType, false, QString(), 1,
                                                  projectFoundations);
    }
    // The project's foundations join the pre-defined ones of their type; one of a type the
    // configuration no longer has is no template.
    for (const std::unique_ptr<TW_Borlex>& object : projectFoundations) {
        const auto* foundation = dynamic_cast<const TWClass_TorvidO_Foundation*>(object.get());
        if (!foundation)
            continue;
        TWClass_Torvid_FoundationType* type = FFoundationClasses->FoundFoundationType(foundation->FoundationTypeGUID());
        if (!type)
            continue;
        // The copy joins FFoundationClasses and so lives as long as the dialog. This must happen
        // before the nodes are built, since the loops below read these collections.
        auto* copy = static_cast<TWClass_TorvidO_Foundation*>(type->PreDefinedFoundations()->AddClassCopyToCollection(foundation));
        copy->IsProjectTemplate = true;
    }
    auto* root = new QTreeWidgetItem(FTree);
    root->setText(0, FFoundationClasses->GetUserClassName());
    if (TBorlexImageList* images = PropImages())
        root->setIcon(0, images->Icon(FFoundationClasses->ClassImageIndex()));
    for (qsizetype c = 0; c < FFoundationClasses->Count(); ++c) {
        TWClass_Torvid_FoundationClass* foundationClass = FFoundationClasses->Item(c);
        // An inactive class is left out with all its types, including project foundations that
        // were just added to them.
        if (!foundationClass || !foundationClass->IsActive())
            continue;
        QTreeWidgetItem* classNode = AddNode(root, foundationClass);
        TWClass_Torvid_FoundationTypes* types = foundationClass->FoundationTypes();
        for (qsizetype t = 0; t < types->Count(); ++t) {
            TWClass_Torvid_FoundationType* type = types->Item(t);
            if (!type)
                continue;
            // A type gets its node even when it has no foundations; such a node can be selected
            // but does not enable OK.
            QTreeWidgetItem* typeNode = AddNode(classNode, type);
            TWClass_TorvidO_Foundations* foundations = type->PreDefinedFoundations();
            for (qsizetype f = 0; f < foundations->Count(); ++f)
                if (TWClass_TorvidO_Foundation* foundation = foundations->Item(f))
                    AddNode(typeNode, foundation);
        }
    }
    root->setExpanded(true);
}

void TDlgSelectTorvidTemplate::UpdateOK()
{
    // The current item is null in an empty tree, which also leaves OK disabled.
    FBtOK->setEnabled(ForFoundations() && FoundationOf(FTree->currentItem()));
}

void TDlgSelectTorvidTemplate::accept()
{
    if (ForFoundations()) {
        const TW_Borlex* chosen = FoundationOf(FTree->currentItem());
        // Returning without calling the base method keeps the dialog open.
        if (!chosen)
            return;
        // The chosen object belongs to this dialog's copy and is destroyed with it, so its content
        // is assigned instead of its pointer being kept.
        if (TW_Borlex* foundationTemplate = AnalysisConfiguration().FoundationTemplate())
            foundationTemplate->AssignClass(chosen);
    }
    TBorlexDlgForm::accept();
}

bool SelectTorvidTemplate(TWClass_Database* database, const QString& projectID, const QString& objectType)
{
    TDlgSelectTorvidTemplate dialog(QApplication::activeWindow());
    // Has to precede exec, which shows the dialog and thereby fills the tree.
    dialog.Setup(database, projectID, objectType);
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}
