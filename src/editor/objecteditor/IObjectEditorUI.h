#pragma once

#include "editor/objecteditor/TSVO_DesignProfilType.h"
#include "schema/objecttypes/TBorlexMaskType.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TBorlexCxGridControl;
class TLayerTextEditorController;
class TMaskEditorController;
class TWClass_Mask;
class TWClass_Record;
struct TObjectEditorPageGridLayout;
class TW_Borlex;
class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_DataSequenceTypesHolder;
class TWClass_DataseqCalculation;
class TWClass_TableStructure;

// What the object data editor's controller asks of its window: the page's editor objects, the
// message label, the refresh of buttons and texts and the map preview. Without a window the memory
// default keeps what a window would show, so that the controller runs headless.
class IObjectEditorUI
{
public:
    virtual ~IObjectEditorUI() = default;

    // Makes the mask editor of the page (in the window's scroll box) and returns its working part;
    // the window owns it. FreeMaskEditor frees it (none: nothing).
    virtual TMaskEditorController* CreateMaskEditor() = 0;
    virtual void FreeMaskEditor() = 0;
    // Places the mask editor in the page's area once it is initialised.
    virtual void MaskEditorReady() {}
    // The data grid of a table page (the window owns it); FreePageGrid frees it. PageGridReady
    // places it once it is bound, with the page grid's layout.
    virtual TBorlexCxGridControl* CreatePageGrid() = 0;
    virtual void FreePageGrid() = 0;
    virtual void PageGridReady(const TObjectEditorPageGridLayout& /*layout*/) {}
    // The layer text editor of the layer page (the window owns it), editable or not.
    virtual TLayerTextEditorController* CreateLayerTextEditor(bool allowEdit) = 0;
    virtual void FreeLayerTextEditor() = 0;
    // The layer preview beside the layer page: the layers of the object's table with the record's
    // layer focused; none clears it. Shown only while the profile preview is on.
    virtual void LayerPreview(TWClass_BorlexObject* /*object*/, const QString& /*table*/,
                              TWClass_Record* /*record*/)
    {
    }
    virtual void LayerPreviewVisible(bool /*visible*/) {}
    // The user's choice of a table among the lines ("name [descriptor]"); false when cancelled.
    virtual bool SelectTable(const QStringList& /*tables*/, uint16_t /*captionId*/, QString& /*descriptor*/)
    {
        return false;
    }
    // The user's choice among the offered masks ("name [descriptor]" lines); none when cancelled.
    virtual TWClass_Mask* SelectInputMask(const QStringList& /*masks*/, TBorlexMaskType /*maskType*/,
                                          const QString& /*inputCategoryName*/)
    {
        return nullptr;
    }
    // The class panel of the page (the tree of the object and its property frames) on the class
    // data; false when it cannot be shown. Disabled: the frames are shown read-only.
    virtual bool ShowClassPanel(TW_Borlex* /*classData*/, bool /*disabled*/) { return false; }
    virtual void FreeClassPanel() {}
    virtual void ClassPanelEditMode(bool /*editMode*/) {}
    // The class panel's frames are valid (else the first finding is shown when asked).
    virtual bool ClassPanelValid(bool /*showMessage*/) { return true; }
    // The data-input language dialog for the object type; true when a change was confirmed.
    virtual bool ChooseInputLanguage(const QString& /*objectType*/) { return false; }
    // The message label instead of a page; empty hides it.
    virtual void ShowLabelMessage(const QString& text) = 0;
    // The controller's state changed: the window sets its buttons, captions and status texts again.
    virtual void ControlsChanged() {}
    // The window is the active window (the page then takes the focus).
    virtual bool WindowActive() const { return false; }
    virtual void BringToFront() {}
    // The object was saved: the other command windows hear of it.
    virtual void ObjectDataSaved() {}
    // The map preview below the general-data page: the object whose point it shows (none releases
    // it), whether it accepts input, and whether it is shown.
    virtual void MapPreviewObject(TWClass_BorlexObject* /*object*/) {}
    virtual void MapPreviewInput(bool /*enabled*/) {}
    virtual void MapPreviewVisible(bool /*visible*/) {}
    // The coordinates of the record changed in the mask editor: the map preview reads them again.
    virtual void MapPreviewContentChanged() {}
    // The choice of where the duplicate of a layer goes (as the last one or right after the shown
    // one); false when cancelled.
    virtual bool AskDuplicateLayer(bool& /*asLast*/) { return false; }
    // The well-construction page: the object whose construction is taken over (loaded; none when
    // cancelled), the assignment of its measuring points to the target's ("source=target" links
    // and "target=record id" lines; false when cancelled), and the agency's construction mask.
    virtual std::unique_ptr<TWClass_BorlexObject>
    GetWellConstructionSource(TWClass_Database& database, const QString& projectID, int32_t objectID);
    virtual bool LinkWellInvids(TWClass_BorlexObject& /*target*/, TWClass_BorlexObject& /*source*/,
                                QStringList& /*links*/, QStringList& /*recordIDs*/)
    {
        return false;
    }
    virtual bool ConstructionMask(TWClass_BorlexObject& /*object*/, bool /*editMode*/) { return false; }
    // The link page's choice among the object's investigations ("name [id]" lines, the kind's name
    // above them); false when cancelled.
    virtual bool SelectInvestigation(const QStringList& /*investigations*/, const QString& /*kindName*/,
                                     QString& /*id*/, QString& /*text*/)
    {
        return false;
    }
    // The choice of an investigation of another object for the link field; false when cancelled.
    virtual bool SelectLinkedInvestigation(TWClass_Database* /*database*/,
                                           const TWClass_TableStructure& /*structure*/, int32_t /*objectID*/,
                                           QString& /*text*/, QString& /*id*/)
    {
        return false;
    }
    // The data-sequence page: its side list changed (the window shows the page's list and selection
    // again); the name of a new or renamed sequence, refusing the used names (false when cancelled);
    // the folder the sequences are exported into (false when cancelled).
    virtual void SequenceListChanged() {}
    virtual bool InputSequenceName(uint16_t /*captionId*/, QString& /*name*/, int /*maxLength*/,
                                   const QStringList& /*usedNames*/)
    {
        return false;
    }
    virtual bool SelectSequenceExportFolder(QString& /*folder*/) { return false; }
    // The side panel takes the page's layout, list kind and button captions; the PCPT file to
    // import (false when cancelled); the centre of the window on the screen.
    virtual void SequencePanelArranged() {}
    virtual bool SelectPcptImportFile(const QString& /*filter*/, QString& /*fileName*/) { return false; }
    virtual QPoint WindowCenter() const { return QPoint(); }
    // The balloon note at the caption of the general-data grid of a query (hidden after 5 s).
    virtual void ShowBalloonHint(const QString& /*text*/) {}
    // False, after the warning naming it (caption text number), while the command window of the
    // identifier is open.
    virtual bool RequireWindowClosed(int32_t /*methodIdent*/, uint16_t /*captionId*/) { return true; }
    // The data-sequence page's dialogs: type and name of a new or renamed sequence, name and
    // boundaries of a new design profile, a name from a names dictionary (false when cancelled or
    // the name is unchanged); the SEP3 master data of a sequence; a record in its input mask (true on
    // OK); a calculation of the configuration or the base line (0 none, 1 calculation, 2 base line).
    virtual bool SequenceTypeDialog(const QStringList& /*usedNames*/, int32_t /*captionId*/,
                                    const TWClass_DataSequenceTypesHolder* /*holder*/,
                                    TSVO_DesignProfilType& /*type*/, int32_t /*kind*/, QString& /*name*/)
    {
        return false;
    }
    virtual bool DesignProfileDialog(const QStringList& /*usedNames*/, bool /*lockBoundaries*/,
                                     QString& /*name*/, TSVO_DesignProfilType& /*type*/)
    {
        return false;
    }
    virtual bool SequenceProfileNameDialog(const QStringList& /*usedNames*/, int32_t /*captionId*/,
                                           const QString& /*namesDictionary*/, QString& /*name*/)
    {
        return false;
    }
    virtual void SequenceMasterDataDialog(TWClass_BorlexObject& /*object*/, const QString& /*descriptor*/,
                                          bool /*editMode*/)
    {
    }
    virtual bool MaskEditRecord(const QString& /*caption*/, const QString& /*mask*/,
                                TWClass_TableStructure* /*structure*/, bool /*editRight*/,
                                TWClass_Record* /*record*/)
    {
        return false;
    }
    virtual int32_t SequenceCalculationDialog(TWClass_DataseqCalculation*& /*calculation*/,
                                              bool /*allowBaseLine*/, double& /*baseLine*/)
    {
        return 0;
    }
};

// The window-less default: a mask editor kept in memory, the label text remembered.
class TObjectEditorMemoryUI : public IObjectEditorUI
{
public:
    TObjectEditorMemoryUI();
    ~TObjectEditorMemoryUI() override;

    TMaskEditorController* CreateMaskEditor() override;
    void FreeMaskEditor() override;
    TBorlexCxGridControl* CreatePageGrid() override;
    void FreePageGrid() override;
    TLayerTextEditorController* CreateLayerTextEditor(bool allowEdit) override;
    void FreeLayerTextEditor() override;
    TBorlexCxGridControl* PageGrid() const { return FPageGrid.get(); }
    TLayerTextEditorController* LayerTextEditor() const { return FLayerText.get(); }
    void LayerPreview(TWClass_BorlexObject* object, const QString& table, TWClass_Record* record) override
    {
        PreviewObject = object;
        PreviewTable = table;
        PreviewRecord = record;
    }
    bool SelectTable(const QStringList& tables, uint16_t captionId, QString& descriptor) override
    {
        return OnSelectTable && OnSelectTable(tables, captionId, descriptor);
    }
    void ShowLabelMessage(const QString& text) override { LabelMessage = text; }
    void MapPreviewObject(TWClass_BorlexObject* object) override { MapObject = object; }
    void MapPreviewVisible(bool visible) override { MapVisible = visible; }
    bool ShowClassPanel(TW_Borlex* classData, bool disabled) override
    {
        ClassData = classData;
        ClassPanelDisabled = disabled;
        return classData != nullptr;
    }
    void FreeClassPanel() override { ClassData = nullptr; }
    void ClassPanelEditMode(bool editMode) override { ClassPanelDisabled = !editMode; }
    void ShowBalloonHint(const QString& text) override { BalloonHint = text; }

    QString LabelMessage;
    QString BalloonHint;
    TWClass_BorlexObject* MapObject = nullptr;
    bool MapVisible = false;
    TW_Borlex* ClassData = nullptr;
    bool ClassPanelDisabled = true;
    TWClass_BorlexObject* PreviewObject = nullptr;
    QString PreviewTable;
    TWClass_Record* PreviewRecord = nullptr;
    std::function<bool(const QStringList& tables, uint16_t captionId, QString& descriptor)> OnSelectTable;

private:
    std::unique_ptr<TMaskEditorController> FMaskEditor;
    std::unique_ptr<TBorlexCxGridControl> FPageGrid;
    std::unique_ptr<TLayerTextEditorController> FLayerText;
};
