#pragma once

#include "export/publications/TW_PublicationMethod.h"
#include "foundation/text/TW_Variant.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_Database;
struct TADCAddGraphic;

// What a data package holds, by the node it is made for.
enum TSendDataMode : uint8_t
{
    tsdm_Database, // the desktop database file itself
    tsdm_Project,  // one project
    tsdm_Query,    // the objects of a query
    tsdm_Location, // one object
};

// Packs the data of the node into a ZIP archive and hands it, with the layout and the
// configuration when asked for, to the desktop's mail program: a closed desktop database as its
// own file; a project, the objects of a query or one object copied first into a fresh SQLite
// database with the program's schema ("<node caption>.sqlite"). The user completes the mail in the
// mail program, addressed by hand or to the support mailbox.
//
// The archives are written into a folder of their own in the temporary folder and stay there until
// the program ends: the mail program reads its attachments after it was handed them.
class TWClass_PublicationMethodSendData : public TWClass_PublicationMethod
{
    BORLEX_CLASS(TWClass_PublicationMethodSendData)

    TWClass_PublicationMethodSendData();
    ~TWClass_PublicationMethodSendData() override;

    QString GetUserClassName() const override;
    // The mode from the node's kind; the before-run check of the query's size.
    void InitMethod() override;
    void Execute() override;
    int32_t MethodVUID() const override { return 33; }

    // The data archive made anew; empty when the copy of a query was cancelled.
    QString GetFile();
    // The check before a run: a query without results (5480) or with 9999 or more (8352) is
    // refused with its warning and Cancel set.
    void CheckBeforeRun(bool& canExecute);

    // ---- Run-time fields
    TSendDataMode DataSendMode = tsdm_Database;
    // Attach the graphic of WGrafik as a layout archive.
    bool IncludeLayout = false;
    // Attach the configuration package.
    bool IncludeConfig = false;
    // Address the mail to the support mailbox, with the build in the subject.
    bool Support = false;
    // Where the messages of the run are centred (screen); none: the screen's centre.
    QPoint PopupPos{-1, -1};
    // The graphics window can hand over its graphic.
    bool CanUseLayout = false;
    // The graphic to attach, filled by the frame.
    TADCAddGraphic& WGrafik() const { return *FWGrafik; }

    // The files of the last run, kept until the program ends: the data, layout and configuration
    // archives that were made, in the order attached.
    const QStringList& Attachments() const { return FAttachments; }

private:
    // A new folder of its own for the run's archives.
    QString RunFolder();
    void PackFile(const QString& fileName, const QString& archiveName);
    // The package's database filled from the node; false when the user cancelled.
    bool FillPackageDatabase(TWClass_Database& package);
    QString LayoutArchive();
    QString ConfigurationArchive();
    void Warning(uint16_t textNumber, const TWVariants& arguments);

    std::unique_ptr<TADCAddGraphic> FWGrafik;
    QString FFolder;
    QStringList FAttachments;
};
