/*
 * Leads the user through three dependent lists, database, project and object, and loads the chosen
 * object. A new current row in one list refills the next: DatabaseChosen fills the projects and
 * presets one, which in turn runs ProjectChosen to fill the objects. Confirm loads the object into
 * Source, which ExecuteGetAusbauDialog then moves out to its caller. The names of the last
 * database and project live in function statics, so they outlast the dialog.
 */
#include "editor/objecteditor/ui/TDlgGetAusbau.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "editor/objecteditor/TWellTakeover.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace TDlgGetAusbauDetail {

// What the user chose last in this program run.
QString& LastDatabase()
{
    static QString caption;
    return caption;
}

QString& LastProject()
{
    static QString name;
    return name;
}

} // namespace TDlgGetAusbauDetail

using namespace TDlgGetAusbauDetail;

TDlgGetAusbau::TDlgGetAusbau(TWClass_Database& targetDatabase, const QString& targetProjectID,
                             int32_t targetObjectID, QWidget* owner)
    : QDialog(owner), FTargetDatabase(targetDatabase), FTargetProjectID(targetProjectID),
      FTargetObjectID(targetObjectID)
{
    setObjectName(u"TDlgGetAusbau"_s);
    setWindowTitle(LocalizedString(3282));
    Databases = new QListWidget(this);
    Databases->setObjectName(u"LBDatabase"_s);
    Projects = new QListWidget(this);
    Projects->setObjectName(u"LBProject"_s);
    Objects = new QListWidget(this);
    Objects->setObjectName(u"LBObject"_s);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OKButton = buttons->button(QDialogButtonBox::Ok);
    OKButton->setObjectName(u"OKButton"_s);
    OKButton->setText(LocalizedString(1651));
    // Stays off until ProjectChosen has found at least one object.
    OKButton->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setText(LocalizedString(1652));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Confirm(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected before the lists are filled, so that presetting a row at the end of the
    // constructor already runs the whole chain.
    connect(Databases, &QListWidget::currentRowChanged, this, [this] { DatabaseChosen(); });
    connect(Projects, &QListWidget::currentRowChanged, this, [this] { ProjectChosen(); });
    connect(Objects, &QListWidget::itemDoubleClicked, this, [this] { Confirm(); });
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(LocalizedString(3283), this), 0, 0, 1, 3);
    grid->addWidget(new QLabel(u"Database:"_s, this), 1, 0);
    grid->addWidget(new QLabel(u"Project:"_s, this), 1, 1);
    grid->addWidget(new QLabel(u"Object:"_s, this), 1, 2);
    grid->addWidget(Databases, 2, 0);
    grid->addWidget(Projects, 2, 1);
    grid->addWidget(Objects, 2, 2);
    grid->addWidget(buttons, 3, 0, 1, 3);

    // The open databases; the one used last in this run is chosen again.
    const TWClass_Databases* databases = BorlexApplication() ? BorlexApplication()->Databases() : nullptr;
    int chosen = -1;
    for (qsizetype i = 0; databases && i < databases->Count(); ++i) {
        TWClass_Database* database = databases->Item(i);
        // Entries without a WDODatabase are left out, so a row number can differ from the index in
        // the collection.
        if (!database || !database->WDODatabase())
            continue;
        auto* item = new QListWidgetItem(database->DatabaseName(), Databases);
        // Stored as void*, so DatabaseChosen must cast back to exactly this type. The item does
        // not own the database, which has to outlive the dialog.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(database)));
        // The remembered name wins, compared without regard to case. The target database is preset
        // just while no name is remembered; if a remembered database is no longer listed, no row
        // is preset.
        if (database->DatabaseName().compare(LastDatabase(), Qt::CaseInsensitive) == 0 ||
            (chosen < 0 && LastDatabase().isEmpty() && database == &FTargetDatabase))
            chosen = Databases->count() - 1;
    }
    if (chosen >= 0)
        Databases->setCurrentRow(chosen);
}

void TDlgGetAusbau::DatabaseChosen()
{
    // Clearing can itself run ProjectChosen while FDatabase still holds the previous database. It
    // finds no current project then and returns early.
    Projects->clear();
    Objects->clear();
    OKButton->setEnabled(false);
    QListWidgetItem* item = Databases->currentItem();
    FDatabase = item ? static_cast<TWClass_Database*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
    if (!FDatabase)
        return;
    // Remembered as soon as the row is chosen, so a cancelled dialog also sets the preset for the
    // next one.
    LastDatabase() = item->text();
    const TWClass_ProjectList* projects = FDatabase->ProjectList();
    int chosen = -1;
    for (qsizetype i = 0; projects && i < projects->Count(); ++i) {
        const TWClass_ProjectParams* project = projects->Item(i);
        if (!project)
            continue;
        auto* line = new QListWidgetItem(project->PrjName(), Projects);
        line->setData(Qt::UserRole, project->PrjID());
        // Projects are remembered by name, not by ID, so after a change of database a project of
        // the same name is chosen again. Unlike the database, the name must match in case too.
        if (project->PrjName() == LastProject() ||
            (chosen < 0 && LastProject().isEmpty() && project->PrjID() == FTargetProjectID))
            chosen = Projects->count() - 1;
    }
    if (chosen >= 0)
        Projects->setCurrentRow(chosen);
}

void TDlgGetAusbau::ProjectChosen()
{
    Objects->clear();
    QListWidgetItem* item = Projects->currentItem();
    if (!FDatabase || !item) {
        // FProjectID keeps its old value here; that has no effect, as Confirm returns while the
        // object list is empty.
        OKButton->setEnabled(false);
        return;
    }
    FProjectID = item->data(Qt::UserRole).toString();
    LastProject() = item->text();
    // Override cursors are stacked, so this one needs exactly one restore on each way out: in the
    // catch block before the exception goes on, or after the call.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList lines;
    try {
        lines = TWellTakeover::SourceObjectLines(*FDatabase, FProjectID, &FTargetDatabase, FTargetProjectID,
                                                 FTargetObjectID);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // The lines must be shown unchanged, since Confirm reads the object ID back out of the line's
    // text.
    Objects->addItems(lines);
    if (!lines.isEmpty())
        Objects->setCurrentRow(0);
    OKButton->setEnabled(!lines.isEmpty());
}

// Reached by OK and by a double click on an object. The object is loaded into a local first, and
// Source is set after the check for well data has passed.
void TDlgGetAusbau::Confirm()
{
    QListWidgetItem* item = Objects->currentItem();
    if (!FDatabase || !item)
        return;
    const int32_t objectID = TWellTakeover::ObjectIDOfLine(item->text());
    std::unique_ptr<TWClass_BorlexObject> source;
    try {
        source = TWellTakeover::LoadSource(*FDatabase, FProjectID, objectID);
    } catch (const std::exception& e) {
        // A source that cannot be read ends the choice without a result; the user is told why.
        accept();
        // accept() has hidden the dialog, but exec() returns only after this handler has ended, so
        // the message comes before the caller goes on. Source is still empty and gives the caller
        // a null result.
        ApplicationShowException(e);
        return;
    }
    // The dialog stays open for another choice, and the loaded object is freed on return.
    if (!TWellTakeover::HasWellData(*source)) {
        MessageBoxRes(3284, 3282, mtInformation);
        return;
    }
    Source = std::move(source);
    accept();
}

std::unique_ptr<TWClass_BorlexObject> ExecuteGetAusbauDialog(TWClass_Database& targetDatabase,
                                                             const QString& targetProjectID,
                                                             int32_t targetObjectID, QWidget* owner)
{
    TDlgGetAusbau dialog(targetDatabase, targetProjectID, targetObjectID, owner);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The move is needed because Source is a member of the local dialog, which is destroyed on
    // return; the caller becomes the owner.
    return std::move(dialog.Source);
}
