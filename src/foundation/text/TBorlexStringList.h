#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

enum TBorlexDuplicates
{
    dupIgnore, // Add returns the index of the line already there and adds nothing
    dupAccept,
    dupError, // Add raises
};

// An ordered list of lines, each with an optional pointer to an object the list does not own.
// A sorted list keeps its order on Add; Insert, SetString and Move are refused on it.
// Comparisons ignoring case fold the letters A-Z only. Name=value view: the name of a line is
// the part before its first "=", and name look-ups always ignore case.
class TBorlexStringList
{
public:
    TBorlexStringList() = default;
    explicit TBorlexStringList(const QStringList& lines);

    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }

    // Index errors raise EBorlexError.
    const QString& Strings(int index) const;
    const QString& operator[](int index) const { return Strings(index); }
    void SetString(int index, const QString& text);
    void* Objects(int index) const;
    void SetObject(int index, void* object);

    // The index of the line; a sorted list that ignores duplicates returns the existing line's.
    int Add(const QString& text);
    int AddObject(const QString& text, void* object);
    void AddStrings(const QStringList& lines);
    void AddStrings(const TBorlexStringList& other);
    void Insert(int index, const QString& text);
    void InsertObject(int index, const QString& text, void* object);
    void Delete(int index);
    void Clear();
    void Exchange(int index1, int index2);
    // The line moves to newIndex, the lines between shift by one.
    void Move(int currentIndex, int newIndex);

    // -1 when absent; compares by the case setting (binary search in a sorted list).
    int IndexOf(const QString& text) const;
    int IndexOfObject(const void* object) const;
    // Binary search of a sorted list: true when found; index receives the first matching line
    // or the place where the text would be inserted.
    bool Find(const QString& text, int& index) const;

    // The first line with "=" whose name equals name ignoring case; -1 when none.
    int IndexOfName(const QString& name) const;
    // The part before the first "="; empty for a line without "=".
    QString Names(int index) const;
    QString ValueFromIndex(int index) const;
    // Empty when the name is missing.
    QString Values(const QString& name) const;
    // Sets the line name=value (appended when missing); an empty value deletes the line.
    void SetValue(const QString& name, const QString& value);

    // Every line followed by CR LF.
    QString Text() const;
    // Replaces the lines by those of text, split at CR LF, LF or CR; a final line break adds
    // no empty line.
    void SetText(const QString& text);
    QStringList ToQStringList() const;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    TBorlexDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TBorlexDuplicates duplicates) { FDuplicates = duplicates; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool caseSensitive);
    // Stable sort by the case setting.
    void Sort();

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    // Compares two texts by the list's case setting.
    int CompareStrings(const QString& a, const QString& b) const;

private:
    struct Item
    {
        QString Text;
        void* Object = nullptr;
    };

    void CheckIndex(int index) const;
    void CheckNotSorted() const;
    void InsertItem(int index, const QString& text, void* object);

    std::vector<Item> FItems;
    bool FSorted = false;
    bool FCaseSensitive = false;
    TBorlexDuplicates FDuplicates = dupIgnore;
    int FUpdateCount = 0;
};

// A new string list that is sorted, case-sensitive and ignores duplicates.
std::unique_ptr<TBorlexStringList> Ext_CreateSortedList();

// Brackets changes of a list with BeginUpdate and EndUpdate, also when a change raises.
class TBorlexStringListUpdate
{
public:
    explicit TBorlexStringListUpdate(TBorlexStringList& list) : FList(list) { FList.BeginUpdate(); }
    ~TBorlexStringListUpdate() { FList.EndUpdate(); }
    TBorlexStringListUpdate(const TBorlexStringListUpdate&) = delete;
    TBorlexStringListUpdate& operator=(const TBorlexStringListUpdate&) = delete;

private:
    TBorlexStringList& FList;
};
