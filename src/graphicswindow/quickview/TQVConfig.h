#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class IQVLayoutEntry;
class TWClass_StringList;

// When the graphics window shows a quick-view layout in full view by itself.
enum class QVLConfigAutoFullScreenType : uint8_t
{
    qvft_never = 0,
    qvft_ever = 1,
    qvft_startlayout = 2,
    qvft_startportallayout = 3,
};

// Which parts a registry save or restore covers: everything below "QVLayoutOptions" with the
// lists, or only the options, below "LayoutList" (the layout choice dialog's form).
enum class QVLConfigRegOption : uint8_t
{
    CRG_FullSave = 0,
    CRG_SingleLL = 1,
};

// The quick-view configuration: the layout lists (and list configurations) and layout folders
// the quick-view tree offers, the layout shown last and the automatic full view. It lives in the
// per-user settings below "ChildWindows\GRFMAIN" and is never written to a file. The lists and
// folders the main INI file prescribes for all users ([LayoutLists], [LayoutFolders]) are merged
// in on restore and never written to the user's settings.
class TWClass_QVLayoutsConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_QVLayoutsConfig)

    static constexpr uint16_t ClassNumber = 442;

    enum : uint8_t
    {
        PropLayoutLists = 1,
        PropLayoutFolders = 2,
    };

    void InitProperties() override;
    // A fresh configuration offers the default layout list and the program-data folder's
    // "LAYOUTS/" folder.
    void InitRuntimeFields() override;
    // The page of the favoured layouts while the program's tree shows them, else the own one.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    TWClass_StringList* LayoutLists() const;
    TWClass_StringList* LayoutFolders() const;

    // Restore: the lists (full form, only when their sections exist), the last layout's three
    // texts and the full-screen mode (3 when missing, a value outside 0..3 keeps the current one),
    // then the INI lists and folders that exist and are not yet listed (letter case ignored).
    void REGRestore(QVLConfigRegOption option);
    // Save: the INI entries leave the lists first; the full form writes both lists ("Empty" for an
    // empty one) and the options to "QVLayoutOptions", the single form only the options to
    // "LayoutList".
    void REGSave(QVLConfigRegOption option);
    // Remembers the entry as the layout shown last.
    void MerkeLastLayout(IQVLayoutEntry* entry);
    // Called by the tree for each layout entry while it is built: the entry that matches the three
    // remembered texts becomes LastLayoutObject. True for that entry.
    bool OfferTreeEntry(IQVLayoutEntry* entry);
    // Forgets LastLayoutObject (the tree is rebuilt or its entry goes).
    void ForgetLastLayoutObject() { FLastLayoutObject = nullptr; }

    bool IsListFromIniFile(const QString& fileName) const;
    bool IsFolderFromIniFile(const QString& folder) const;

    // The INI's lists and folders; those of the running configuration unless set (a configuration
    // object of its own, such as the layout choice dialog's, may be given others).
    QStringList IniLayoutLists() const;
    QStringList IniLayoutFolders() const;
    void SetIniEntries(const QStringList& lists, const QStringList& folders);

    const QString& LastLayoutList() const { return FLastLayoutList; }
    const QString& LastLayoutParent() const { return FLastLayoutParent; }
    const QString& LastLayout() const { return FLastLayout; }
    IQVLayoutEntry* LastLayoutObject() const { return FLastLayoutObject; }
    int32_t LastObjectStartIndex() const { return FLastObjectStartIndex; }
    void SetLastObjectStartIndex(int32_t index) { FLastObjectStartIndex = index; }
    QVLConfigAutoFullScreenType AutoFullScreenType() const { return FAutoFullScreenType; }
    void SetAutoFullScreenType(QVLConfigAutoFullScreenType type) { FAutoFullScreenType = type; }

    // The section of a folder's own options: "QVLayoutOptions\FolderOptions\" + the folder with
    // every "\" and "/" replaced by "_".
    static QString FolderOptionsSection(const QString& folder);
    // Whether the folder's layouts are calculated as soon as the objects change (true when not set).
    static bool FolderImmediateCalculate(const QString& folder);
    static void SetFolderImmediateCalculate(const QString& folder, bool value);

    // "Graphic" "QVDisplayGroups" / "QVDisplayEmpty": written at once by the tree root's page,
    // and taken into the program-wide editor options.
    static void WriteDisplayGroups(bool value);
    static void WriteDisplayEmpty(bool value);

private:
    QString FLastLayoutList;
    QString FLastLayoutParent;
    QString FLastLayout;
    IQVLayoutEntry* FLastLayoutObject = nullptr;
    int32_t FLastObjectStartIndex = 0;
    QVLConfigAutoFullScreenType FAutoFullScreenType = QVLConfigAutoFullScreenType::qvft_never;
    bool FIniEntriesSet = false;
    QStringList FIniLists;
    QStringList FIniFolders;
};
