#pragma once

#include "schema/objecttypes/TBorlexMaskType.h"

#include <QString>
#include <QStringList>

#include <memory>

class TMaskEditorController;
class TWClass_Mask;
class TW_Borlex;
class TWClass_BorlexObject;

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
};

// The window-less default: a mask editor kept in memory, the label text remembered.
class TObjectEditorMemoryUI : public IObjectEditorUI
{
public:
    TObjectEditorMemoryUI();
    ~TObjectEditorMemoryUI() override;

    TMaskEditorController* CreateMaskEditor() override;
    void FreeMaskEditor() override;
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

    QString LabelMessage;
    TWClass_BorlexObject* MapObject = nullptr;
    bool MapVisible = false;
    TW_Borlex* ClassData = nullptr;
    bool ClassPanelDisabled = true;

private:
    std::unique_ptr<TMaskEditorController> FMaskEditor;
};
