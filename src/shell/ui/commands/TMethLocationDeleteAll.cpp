/*
 * Deletes the objects of the accepted query node from inside the open window, not after it closes.
 * The Yes button runs BtnYesClick(), which asks again, expands the node, counts the objects with
 * measurements or documents, asks once more if there are some, and then lets the query node
 * delete. A No to either later question returns to the open window with nothing deleted. accept()
 * comes last, once the deletion has ended and the number of kept objects has been reported.
 */
#include "shell/ui/commands/TMethLocationDeleteAll.h"

#include "commands/TW_MessageDialogs.h"
#include "database/ui/DatabaseUiControls.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

TMethLocationDeleteAll::TMethLocationDeleteAll(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(460, 200);
    PlaceDatabaseTextRow(this, u"LabQuestion"_s, LocalizedString(2449), 8);
    FLabQueryName = PlaceDatabaseTextRow(this, u"LabQueryName"_s, QString(), 30);
    QFont bold = FLabQueryName->font();
    bold.setBold(true);
    FLabQueryName->setFont(bold);
    PlaceDatabaseTextRow(this, u"LabNoUndo"_s, LocalizedString(2334), 56);
    PlaceDatabaseTextRow(this, u"LabNote"_s, LocalizedString(2674), 82, 36);
    FBtnYes = PlaceQueryButton(this, u"BtnYes"_s, 1729, GlyphI_Delete, 2448, 270, 160);
    FBtnNo = PlaceQueryButton(this, u"BtnNo"_s, 1730, GlyphI_CancelWork, 1652, 366, 160);
    // Enter answers No; the message boxes in BtnYesClick() use the same default.
    FBtnNo->setDefault(true);
    // A failed deletion shows its error here; the click's event handling ends normally.
    connect(FBtnYes, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { BtnYesClick(); }); });
    connect(FBtnNo, &QPushButton::clicked, this, [this] { reject(); });
}

void TMethLocationDeleteAll::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2448));
}

bool TMethLocationDeleteAll::AcceptWOMClass()
{
    // Accepts a query node only, and only one with an open physical database behind it; FLocQuery
    // stays unset otherwise and BtnYesClick() then returns at once.
    auto* node = dynamic_cast<TWOMDB_ObjectQuery*>(WOMClass());
    if (!node || !node->GetWDODatabase())
        return false;
    FLocQuery = node;
    FLabQueryName->SetCaption(node->GetUserClassName());
    return true;
}

void TMethLocationDeleteAll::BtnYesClick()
{
    if (!FLocQuery)
        return;
    const QString name = FLocQuery->GetUserClassName();
    // Repeats the texts of the window in one message: question, name, the warning and the note,
    // with blank lines around the name.
    const QString question = LocalizedString(2449) + u"\r\n\r\n"_s + name + u"\r\n\r\n"_s +
                             LocalizedString(2334) + u"\r\n"_s + LocalizedString(2674);
    if (MessageDialogText(question, LocalizedString(2448), {mbYes, mbNo}, mbNo, mtWarning) != mrYes)
        return;
    // Declared outside the block because the message about kept objects is shown after the block
    // has ended the progress display and the busy cursor.
    int32_t kept = 0;
    {
        TProgressActionScope progress(2448, 100, true);
        // The count below walks the child nodes, so the node is expanded and its pending events
        // are handled first.
        FLocQuery->Expand();
        QCoreApplication::processEvents();
        const TWClass_WQQuery* query = FLocQuery->GetObjectQuery();
        if (query && query->IsExecuted() && !UserAbortRequested()) {
            // The objects the query found, as far as their nodes are there.
            const qsizetype found = query->QueryResult()->Objects()->Count();
            int32_t withMeasurements = 0;
            int32_t withDocuments = 0;
            qsizetype counted = 0;
            for (const TWOMDB_Object* object : FLocQuery->ChildNodes<TWOMDB_Object>()) {
                // Stops after as many nodes as the query found. With found = 3 and five child
                // nodes, counted is 0, 1 and 2 for the nodes looked at, and the fourth node ends
                // the loop. With fewer nodes than found, the loop ends with the nodes.
                if (counted++ >= found)
                    break;
                // An object with both kinds counts in both numbers: one object with both and one
                // with documents alone give 1 and 2.
                withMeasurements += object->ObjectDetailsMeasurements() ? 1 : 0;
                withDocuments += object->ObjectDetailsDocuments() ? 1 : 0;
            }
            if (withMeasurements > 0 || withDocuments > 0) {
                QStringList lines;
                if (withMeasurements > 0)
                    lines.append(LocalizedStringFmt(2906, {withMeasurements, LocalizedString(2441)}));
                if (withDocuments > 0)
                    lines.append(LocalizedStringFmt(2906, {withDocuments, LocalizedString(2983)}));
                // The empty string becomes a blank line between the counts and the question.
                lines << QString() << LocalizedString(2907);
                if (MessageDialogText(lines.join(u"\r\n"_s), LocalizedString(2448), {mbYes, mbNo}, mbNo,
                                      mtConfirmation) != mrYes)
                    return;
            }
        }
        // Created after the last question, so the busy cursor does not show over a message box.
        const TDatabaseBusyCursor busy;
        kept = FLocQuery->DeleteAllObjects();
    }
    // With kept = 2 the message names 2; with 0 there is none. The window closes with accept() in
    // both cases.
    if (kept > 0)
        MessageBoxResFmt(2619, {kept}, 2448, mtInformation);
    accept();
}
