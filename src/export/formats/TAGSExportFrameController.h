#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TWClass_Database;
class TWClass_PublicationMethodExportAGS;
class TWClass_UGL_Conf_DescriptionType;

// What the AGS export page decides, without its widgets: the description types it offers, what
// each choice stores and the checks before a run. The page binds its controls to it.
class TAGSExportFrameController
{
public:
    explicit TAGSExportFrameController(TWClass_PublicationMethodExportAGS& method);

    TWClass_PublicationMethodExportAGS& Method() const { return FMethod; }

    // Reads the ground-description structure of the method's database and its description types:
    // "First borehole log" first (no description type), then the configuration's types.
    void Attach();
    const QString& StructureDescriptor() const { return FStructureDescriptor; }
    const QStringList& DescriptionItems() const { return FItems; }
    // The description type of the item; none for the first item and outside the list.
    const TWClass_UGL_Conf_DescriptionType* DescriptionTypeOf(int index) const;

    void ConfigFileChanged(const QString& fileName);
    void VersionChosen(bool version4);
    void SingleFilesChosen(bool singleFiles);
    void DescriptionChosen(int index);
    // The TRAN record is edited only for version 4.0.
    bool GridShown() const;

    // What the page does for the checks before a run.
    struct TBeforeRunUI
    {
        // True when the grid's focused cell holds a value its check refuses; the cell is focused.
        std::function<bool()> FocusInvalidPendingCell;
        // Writes the grid's pending edit.
        std::function<void()> PostPendingEdit;
        // The folder for single files, the file otherwise; false when cancelled.
        std::function<bool(QString& folder)> ChooseFolder;
        std::function<bool(QString& fileName)> ChooseFile;
    };
    // Before a run: a refused TRAN cell or a cancelled target dialog sets the method's cancel flag
    // and gives false; otherwise the definition file is kept for the next time and the target and
    // the description type are set.
    bool BeforeRun(const TBeforeRunUI& ui);

    // The descriptor alone, or followed by ":" and the macro of the chosen description type.
    QString DescriptionTypeDesc() const;

private:
    TWClass_PublicationMethodExportAGS& FMethod;
    QString FStructureDescriptor;
    QStringList FItems;
    std::vector<const TWClass_UGL_Conf_DescriptionType*> FTypes;
};
