#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <optional>

class TBorlexStringList;

// A list of texts kept as bare String values, so that it streams as a plain property collection.
// Items of the form name "=" value are reached by name; items that begin with a condition type
// act as filters ("T=a" restricts type T to values matching "a").
//
// Comparisons that ignore case fold the letters A to Z only, except ConditionContains, which
// searches like the other text searches in user texts.
class TWClass_StringList : public TW_Borlex
{
    BORLEX_CLASS(TWClass_StringList)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Tables" with its image below an object type, otherwise no name and image 0.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    // Every item, each shown with its text.
    void ListViewUI_AddClasses(std::vector<TW_Object*>& collector) override;

    void AddString(const QString& value);
    // Index -1 appends.
    void AtInsertString(qsizetype index, const QString& value);
    // An index outside the list raises the list-index error.
    QString GetString(qsizetype index) const;
    void SetString(qsizetype index, const QString& value);
    // The first matching item only.
    void ReplaceString(const QString& oldValue, const QString& newValue, bool ignoreCase);
    // Frees the first matching item.
    void DeleteString(const QString& value, bool ignoreCase);
    bool HasString(const QString& value, bool ignoreCase) const;
    qsizetype IndexOfString(const QString& value, bool ignoreCase) const;

    // The first item with "=" whose text before the first "=" equals name ignoring case; -1 when none.
    qsizetype IndexOfName(const QString& name) const;
    // The text after "name="; empty when there is no such item.
    QString GetValue(const QString& name) const;
    // With a value (an empty one too) the item becomes name=value, appended when missing; without
    // one the item is freed.
    void SetValue(const QString& name, const std::optional<QString>& value);

    // Adds to list (not cleared) the text after the first "=" of every item that begins with the
    // condition type (empty for an item without "="); returns the list's count.
    int GetConditionList(const QString& conditionType, TBorlexStringList& list) const;
    // True when there is no item of the type, else when value equals one of its values.
    bool ConditionOR(const QString& conditionType, const QString& value) const;
    // True when there is no item of the type, else when every one of its values occurs in value.
    bool ConditionContains(const QString& conditionType, const QString& value) const;

    // Appends the items to items, skipping texts already there when asked (by items' case setting).
    void GetItems(TBorlexStringList& items, bool ignoreDuplicates) const;
    void SetItems(const TBorlexStringList& items);
    void AddItems(const TBorlexStringList& items);
    // Appends only texts not yet in this list (case-sensitive).
    void AddItems(const TBorlexStringList& items, bool noDuplicate);

    // Every item followed by CR LF.
    QString Text() const;
    // The items become the lines of the text (CR LF, LF or CR; a final break adds no item).
    void SetText(const QString& text);

    // Adds the non-empty text before the first "=" of every item, inside one update bracket.
    void GetParamList(TBorlexStringList& list) const;

    // The items as values "E0", "E1", ... of a registry section, which is erased first.
    void REGWriteStrings(const QString& path, const QString& section) const;
    // The items become at most 100 values "E0", "E1", ..., up to the first missing (or empty) one.
    void REGReadStrings(const QString& path, const QString& section);

private:
    QString ItemText(qsizetype index) const;
};
