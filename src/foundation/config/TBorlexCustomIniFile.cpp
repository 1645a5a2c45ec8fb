#include "foundation/config/TBorlexCustomIniFile.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"

using namespace Qt::StringLiterals;

TBorlexCustomIniFile::~TBorlexCustomIniFile() = default;

const TBorlexIniDocument& TBorlexCustomIniFile::Document() const
{
    BeforeAccess();
    return FDocument;
}

void TBorlexCustomIniFile::ChangeDocument(const std::function<void(TBorlexIniDocument&)>& change)
{
    BeforeAccess();
    change(FDocument);
    AfterChange();
}

QString TBorlexCustomIniFile::ReadString(const QString& section, const QString& key,
                                         const QString& defaultValue) const
{
    QString value;
    return Document().ReadValue(section, key, value) ? value : defaultValue;
}

void TBorlexCustomIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    ChangeDocument([&](TBorlexIniDocument& document) { document.WriteValue(section, key, value); });
}

int32_t TBorlexCustomIniFile::ReadInteger(const QString& section, const QString& key,
                                          int32_t defaultValue) const
{
    QString text;
    if (!Document().ReadValue(section, key, text))
        return defaultValue;
    return Ext_IsInteger(text) ? Ext_StrToIntOrZero(text) : defaultValue;
}

void TBorlexCustomIniFile::WriteInteger(const QString& section, const QString& key, int32_t value)
{
    WriteString(section, key, QString::number(value));
}

bool TBorlexCustomIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TBorlexCustomIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? u"1"_s : u"0"_s);
}

double TBorlexCustomIniFile::ReadFloat(const QString& section, const QString& key, double defaultValue) const
{
    QString text;
    double value = 0;
    if (!Document().ReadValue(section, key, text) || !Ext_TryStrToFloat(text, value))
        return defaultValue;
    return value;
}

void TBorlexCustomIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    WriteString(section, key, Ext_FloatToStrDot(value));
}

void TBorlexCustomIniFile::ReadSections(QStringList& list) const
{
    list = Document().SectionNames();
}

void TBorlexCustomIniFile::ReadSection(const QString& section, QStringList& list) const
{
    list = Document().SectionKeys(section);
}

void TBorlexCustomIniFile::ReadSectionValues(const QString& section, QStringList& list) const
{
    list = Document().SectionLines(section);
}

void TBorlexCustomIniFile::ReadSectionValues(const QString& section, TBorlexStringList& list) const
{
    list.Clear();
    list.AddStrings(Document().SectionLines(section));
}

bool TBorlexCustomIniFile::SectionExists(const QString& section) const
{
    return Document().SectionExists(section);
}

bool TBorlexCustomIniFile::ValueExists(const QString& section, const QString& key) const
{
    return Document().ValueExists(section, key);
}

void TBorlexCustomIniFile::EraseSection(const QString& section)
{
    ChangeDocument([&](TBorlexIniDocument& document) { document.EraseSection(section); });
}

void TBorlexCustomIniFile::DeleteKey(const QString& section, const QString& key)
{
    ChangeDocument([&](TBorlexIniDocument& document) { document.DeleteKey(section, key); });
}
