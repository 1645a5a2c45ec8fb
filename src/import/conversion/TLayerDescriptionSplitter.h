#pragma once

#include <QString>
#include <QStringList>

// Cuts a SEP1 layer-description text into its codes and the one-character delimiters between
// them, rewrites codes in place and puts the text back together. Code k is followed by
// delimiter k; after SetText of a non-empty text there is one code more than delimiters and
// GetText gives the text back unchanged.
class TLayerDescriptionSplitter
{
public:
    // The code given to DeleteRange as the range end to remove one code only.
    static inline const QString DelOnlyOne = QStringLiteral("ldsDelOnlyOne");

    // Main-rock forms and their secondary-rock forms: entry k of both lists is one pair.
    QStringList& Uppers() { return m_Uppers; }
    const QStringList& Uppers() const { return m_Uppers; }
    QStringList& Lowers() { return m_Lowers; }
    const QStringList& Lowers() const { return m_Lowers; }
    // Whether "(" and ")" separate codes (not for stratigraphy texts).
    bool UseBrackets() const { return m_UseBrackets; }
    void SetUseBrackets(bool value) { m_UseBrackets = value; }

    void SetText(const QString& text);
    QString GetText() const;
    const QStringList& Codes() const { return m_Codes; }
    const QStringList& Delimiters() const { return m_Delimiters; }
    // The index of the last ";" among the delimiters, -1 without one.
    int Semikolon() const { return m_Semikolon; }

    // Main components (before the last ";") get their main-rock form, the secondary components
    // right after it their secondary-rock form; one message line per rewrite.
    bool CheckMainRock(QStringList& actionList);
    // Expands abbreviated transitions (G2-3) and the "Z:" qualifier forms; true when a code changed.
    bool CheckUebergang(QStringList& actionList);
    // The code before the first occurrence of the code in a comma enumeration ("voe" passed over).
    QString FindPreviousInAufz(const QString& code) const;
    void ChangeCode(const QString& oldCode, const QString& newCode);
    // Removes the first code equal to firstCode up to the first code equal to secondCode; with
    // DelOnlyOne that one code only.
    void DeleteRange(const QString& firstCode, const QString& secondCode);

private:
    bool IsDelimiter(QChar c) const;
    void DeleteOne(qsizetype index);
    void ClearDelimitersWhenOneCodeLeft();

    QStringList m_Uppers;
    QStringList m_Lowers;
    QStringList m_Codes;
    QStringList m_Delimiters;
    int m_Semikolon = -1;
    bool m_UseBrackets = true;
};
