#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The value an automation member hands back: Null, a text, bytes or an integer.
struct TAutomationVariant
{
    enum TKind : uint8_t
    {
        avk_Null,
        avk_Text,
        avk_Bytes,
        avk_Integer,
    };

    TKind Kind = avk_Null;
    QString Text;
    QByteArray Bytes;
    int32_t Integer = 0;

    bool IsNull() const { return Kind == avk_Null; }

    static TAutomationVariant FromText(const QString& text)
    {
        TAutomationVariant value;
        value.Kind = avk_Text;
        value.Text = text;
        return value;
    }
    static TAutomationVariant FromBytes(const QByteArray& bytes)
    {
        TAutomationVariant value;
        value.Kind = avk_Bytes;
        value.Bytes = bytes;
        return value;
    }
    static TAutomationVariant FromInteger(int32_t integer)
    {
        TAutomationVariant value;
        value.Kind = avk_Integer;
        value.Integer = integer;
        return value;
    }
};
