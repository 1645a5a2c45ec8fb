#pragma once

#include <QFlags>
#include <QString>

#include <cstdint>

// The copy, paste and editing commands a property tree offers for an object. Bit n of the
// 16-bit set is the option of ordinal n.
enum class TClipInsertOption : uint16_t
{
    tclpo_CopyClass = 1u << 0,        // the object may be copied
    tclpo_PasteClass = 1u << 1,       // the clipboard object may replace the object's content
    tclpo_ReplaceItems = 1u << 2,     // the clipboard collection may replace the items
    tclpo_AddItems = 1u << 3,         // the clipboard content may be added as new items
    tclpo_AddNewElement = 1u << 4,    // a new element may be added
    tclpo_InsertNewElement = 1u << 5, // a new element may be inserted beside this one
    tclpo_DeleteElement = 1u << 6,    // this element may be deleted
    tclpo_ExpandElement = 1u << 7,
    tclpo_CollapseElement = 1u << 8,
};
Q_DECLARE_FLAGS(TClipInsertOptions, TClipInsertOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TClipInsertOptions)

// A class's answer for one clipboard content: the commands and what the frame posts after them.
struct TTW_ClipboardInfo
{
    TClipInsertOptions ClipboardInfo;
    // Posted after a paste that replaced the object's content.
    uint16_t ClassChangeMsg = 0;
    // Posted after items were replaced, added or deleted.
    uint16_t ItemsChangeMsg = 0;
    // User name of the affected class, for menu captions.
    QString ItemClassName;
};
