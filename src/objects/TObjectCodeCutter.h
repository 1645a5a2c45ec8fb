#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <vector>

// One piece of a coded field content as its dictionary cuts it.
struct TObjectCodePiece
{
    // 1 an open remainder (its apostrophe not closed), 2 a text in apostrophes, 3 and above a code.
    uint8_t CutCode = 0;
    // A code with its set prefix ("S:", "P:", ...), number and follow character; the text of a
    // quoted piece without its apostrophes; the remainder as it stands.
    QString Text;
    // The separator that followed the piece in the content; the null character for none.
    QChar Separator;
};

// What the location object asks of the dictionaries to replace codes inside a coded field: the
// content cut into its pieces by the field's dictionary. The dictionaries install the real cutter;
// the quiet default cuts nothing, as for a dictionary that is not loaded, so the callers leave the
// content as it is.
class IObjectCodeCutter
{
public:
    IObjectCodeCutter() = default;
    virtual ~IObjectCodeCutter() = default;
    IObjectCodeCutter(const IObjectCodeCutter&) = delete;
    IObjectCodeCutter& operator=(const IObjectCodeCutter&) = delete;

    // False when the dictionary cannot cut the content (not loaded, not registered).
    virtual bool CutContent(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB,
                            const QString& content, std::vector<TObjectCodePiece>& pieces) const;

    // The installed cutter, else the quiet default.
    static IObjectCodeCutter& Current();

private:
    friend class TObjectCodeCutterScope;
    static IObjectCodeCutter*& InstalledPointer();
};

// Makes another cutter current for its lifetime.
class TObjectCodeCutterScope
{
public:
    explicit TObjectCodeCutterScope(IObjectCodeCutter& cutter);
    ~TObjectCodeCutterScope();
    TObjectCodeCutterScope(const TObjectCodeCutterScope&) = delete;
    TObjectCodeCutterScope& operator=(const TObjectCodeCutterScope&) = delete;

private:
    IObjectCodeCutter* FPrevious;
};
