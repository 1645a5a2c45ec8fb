/*
 * Asks whether an agency project is to be deleted and, on confirmation, removes it from the
 * database and the tree. AcceptWOMClass resolves the tree node into FProject, which supplies both
 * the name in the question and the number for the deletion. BtnDeleteClick works on that stored
 * project and closes the form; cancelling changes nothing.
 */
#include "agency/ui/TMethProjectDeleteMIRD.h"

#include "agency/projects/TMIRDProjects.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTextButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TMethProjectDeleteMIRD::TMethProjectDeleteMIRD(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(420, 170);
    auto* layout = new QVBoxLayout(this);
    FLabel1 = new TBorlexLabel(this);
    FLabel1->setObjectName(u"Label1"_s);
    layout->addWidget(FLabel1);
    FPrjName = new TBorlexLabel(this);
    FPrjName->setObjectName(u"PrjName"_s);
    QFont bold = FPrjName->font();
    bold.setBold(true);
    FPrjName->setFont(bold);
    layout->addWidget(FPrjName);
    FLabel2 = new TBorlexLabel(this);
    FLabel2->setObjectName(u"Label2"_s);
    layout->addWidget(FLabel2);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    TBorlexButton* remove = AddTextButton(this, buttons, u"BtnDelete"_s, 2064,
                                          BorlexStandardIcon(style(), QStyle::SP_TrashIcon), LocalizedString(2064));
    TBorlexButton* cancel = AddTextButton(this, buttons, u"BtnCancel"_s, 1652,
                                          BorlexStandardIcon(style(), QStyle::SP_DialogCancelButton),
                                          LocalizedString(1652));
    // Nothing is deleted by a hasty Enter.
    cancel->setDefault(true);
    layout->addLayout(buttons);
    connect(remove, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { BtnDeleteClick(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Needs a filled FProject, which is why AcceptWOMClass calls it after its tests. The three labels
// read as one question with the project name in bold in the middle.
void TMethProjectDeleteMIRD::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2321));
    FLabel1->SetCaption(LocalizedString(2056));
    FPrjName->SetCaption(FProject.Name);
    FLabel2->SetCaption(u"löschen ? "_s + LocalizedString(2102));
}

bool TMethProjectDeleteMIRD::AcceptWOMClass()
{
    FProject = IAgencyProjectNodes::Current().MIRDProjectNode(WOMClass());
    // Number 0 counts as no project, so a node that yields it is refused just like one without a
    // database.
    if (!FProject.Database || FProject.Number == 0)
        return false;
    CreateHintsAndTags();
    return true;
}

void TMethProjectDeleteMIRD::BtnDeleteClick()
{
    // The physical database is asked for again at the click; if there is none, nothing happens and
    // the form stays open.
    if (!FProject.Database || !FProject.Database->WDODatabase())
        return;
    // The rows go before the node: if Delete throws, the node stays in the tree and the form stays
    // open, so the tree does not lose a project the database may still hold.
    TMIRDProjects(*FProject.Database->WDODatabase()).Delete(FProject.Number);
    IAgencyProjectNodes::Current().RemoveMIRDProjectNode(WOMClass());
    accept();
}
