/*
 * Describes how a collection is edited: two independent bit sets for the editor's options and
 * buttons, plus the classes and limits, gathered in one plain structure that can be copied freely.
 */
#pragma once

#include <QFlags>

#include <cstdint>

class TW_MetaClass;

// Each option is a bit of its own, so options combine with |: tcfb_hidebuttons | tcfb_SearchPanel
// is 4 + 2048 = 2052. A new one needs an unused bit.
enum class TCollectionFrameOption : uint32_t
{
    tcfb_allbuttons = 1u << 0,
    tcfb_onlymovedeletebuttons = 1u << 1,
    tcfb_hidebuttons = 1u << 2,
    tcfb_hideworkbutton = 1u << 3,
    tcfb_selectnewclass = 1u << 4,
    tcfb_addnewclassinstance = 1u << 5,
    tcfb_SpecialButtonSet = 1u << 6,
    tcfb_DisableMultiSelect = 1u << 7,
    tcfb_DisableDeleteFirstItem = 1u << 8,
    tcfb_HideNameInput = 1u << 9,
    tcfb_AddNewClassesUserDialog = 1u << 10,
    tcfb_SearchPanel = 1u << 11,
};
Q_DECLARE_FLAGS(TCollectionFrameOptions, TCollectionFrameOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCollectionFrameOptions)

enum class TCollectionFrameButton : uint32_t
{
    tcfbtn_Add = 1u << 0,
    tcfbtn_Insert = 1u << 1,
    tcfbtn_Duplicate = 1u << 2,
    tcfbtn_Delete = 1u << 3,
    tcfbtn_Up = 1u << 4,
    tcfbtn_Down = 1u << 5,
    tcfbtn_Work = 1u << 6,
    tcfbtn_Import = 1u << 7,
    tcfbtn_Export = 1u << 8,
    tcfbtn_ImportCol = 1u << 9,
    tcfbtn_ExportCol = 1u << 10,
};
Q_DECLARE_FLAGS(TCollectionFrameButtons, TCollectionFrameButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCollectionFrameButtons)

enum TStringSearchType
{
    // Plain successive values, not bits: these two exclude each other and must not be combined.
    stst_IgnoreCase,
    stst_CaseSensitive,
};

// What a collection class tells of itself: item class, property class, editor options, limits.
struct TCollectionOptions
{
    // Both flag sets start empty.
    TCollectionFrameOptions CollectionFrameOption;
    TCollectionFrameButtons CollectionFrameButton;
    // The structure does not own the classes it points to; they must outlive it and its copies.
    const TW_MetaClass* CollectionClass = nullptr;
    const TW_MetaClass* PropertyClass = nullptr;
    int16_t PropsMsg = 0;
    int16_t HintRes = 0;
    uint16_t MinItemCount = 0;
    uint16_t MaxItemCount = 0;
    bool NeedFullRefresh = false;
    uint8_t CheckUniqueProperty = 0;
    // Starts true, unlike NeedFullRefresh, so a class that does not want it must clear it.
    bool OrderImportant = true;
};
