#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>

class TWClass_Graphic;
class TWClass_QVLayout;

// Why the save question of a quick-view layout is asked: a changed layout is left or closed
// (qvldt_save), or the user saves it under a new name (qvldt_saveas).
enum TQVLayoutSaveDlgType : uint8_t
{
    qvldt_save = 0,
    qvldt_saveas = 1,
};

// The answers of the save question.
enum TQVLayoutSaveAnswer : int32_t
{
    qvlsa_Cancel = 0,
    qvlsa_Discard = 1,
    qvlsa_SaveOver = 2,
    qvlsa_SaveAsNewName = 3,
    qvlsa_SaveAsFile = 4,
};

// The graphics window's dialogs for layouts shown in quick view: the save question of a changed
// layout and the renewal of a layout's stored preview picture. The widgets install theirs; the
// quiet default shows nothing, lets the changes go (1) and stores no preview (false).
class IBorlexQVSaveDialogs
{
public:
    IBorlexQVSaveDialogs() = default;
    virtual ~IBorlexQVSaveDialogs() = default;
    IBorlexQVSaveDialogs(const IBorlexQVSaveDialogs&) = delete;
    IBorlexQVSaveDialogs& operator=(const IBorlexQVSaveDialogs&) = delete;

    // The save question for the entry, centred on the screen point; with answer 3 newName holds
    // the new name (without leading and trailing blanks).
    virtual int32_t SaveQVLayout(TQVLayoutSaveDlgType dialogType, const TWClass_QVLayout& entry,
                                 const QPoint& point, QString& newName);
    // The preview-picture dialog for the graphic, centred on the screen point; true when the new
    // preview was stored.
    virtual bool MakeThumb(TWClass_Graphic& graphic, const QPoint& point);

    // The installed dialogs; the quiet ones when none are.
    static IBorlexQVSaveDialogs& Current();
    // Installs dialogs (none: the quiet ones again); returns the ones installed before.
    static IBorlexQVSaveDialogs* Install(IBorlexQVSaveDialogs* dialogs);
};
