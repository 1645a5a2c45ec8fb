#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Identifiers of investigations and objects, small code readers and the tests on object-type
// codes that switch object-type specific behaviour. Positions are 0-based; digits are 0-9 only.

// ---- Identifiers and codes

// Investigation id: project id, location number (4 digits), the first 3 characters of the
// investigation kind, sequence number (3 digits): "PRJ001", 12, "PRB", 3 give "PRJ0010012PRB003".
QString Ext_MakeInvID(const QString& projectId, int locId, const QString& kind, int number);
// The investigation kind: characters 10 to 12.
QString Ext_InvTypeFromInvID(const QString& invId);
// Object id: code = the first 6 characters; when there are 6, number = the integer of characters
// 6 to 9. True when that integer reads and is not 0.
bool SplitSVObjectID(const QString& id, QString& code, int& number);
// The location number of an investigation id; -1 when it does not read.
int Ext_LocIDFromInvID(const QString& invId);

// Exactly 8 characters, each a digit or A-Z.
bool Ext_IsEightCharCode(const QString& t);
// Digits and ASCII letters only (true for an empty text).
bool Ext_IsAlphaNumericText(const QString& t);
// Digits and A-Z only (true for an empty text).
bool Ext_IsUpperAlnum(const QString& t);
// Every character among chars[0..highIndex]; false for an empty text.
bool Ext_AllCharsInSet(const QString& t, const QString& chars, int highIndex);
// The leading digits as an integer (false when there are none or they overflow); rest = the
// text from the first non-digit.
bool Ext_SplitLeadingNumber(const QString& t, int& number, QString& rest);
// A variant digit low..high at the end of t, not after ".", ":" or another digit, is cut off
// and returned ("ABC2" gives "ABC" and 2); otherwise 0 and t unchanged.
int Ext_SplitTrailingDigit(QString& t, int low, int high);
// Whether t is a Munsell colour notation (neutral "N5", "N5.5"; chromatic such as "10YR5.4",
// "2.5Y6.4"), and whether it follows the notation's strict form.
bool Ext_MunsellNotation(const QString& t, bool& wellFormed);

// The user's list separator: ";" where the decimal separator is ",", else ",".
QChar Ext_ListSeparator();

// Number of fields of Ext_SplitLineToFields.
inline constexpr int Ext_LineFieldCount = 160;
// Always Ext_LineFieldCount fields. With splitAtListSeparator, the trimmed parts at the user's
// list separator; otherwise the numeric tokens of the line (characters "-", "+", "D", "E",
// digits and the decimal character sep), each followed by one skipped character. Before the
// first token only "+", ";", blank and tab may stand; anything else gives no fields.
QStringList Ext_SplitLineToFields(const QString& line, QChar sep, bool splitAtListSeparator);

// Default size of a groundwater sign: draw type 2 is 30 x 20, every other 15 x 30.
int Ext_GWaterSignWidth(int drawType);
int Ext_GWaterSignHeight(int drawType);

// ---- Object-type codes (letters A-Z compared without case)

bool Ext_IsHorizonObjectType(const QString& code);
bool IsSEP3LayerTableType(const QString& code);
bool IsLayerStandardObjectType(const QString& code);
// A SEP3 layer object type, or "KLENHA" with the table code "KLESCHS3".
bool Ext_IsSEP3LayerObjectType(const QString& code, const QString& tableCode);
bool IsObjectTypeFamilyRUPE(const QString& code);
bool Ext_IsTRMLayerTableCode(const QString& code);
bool Ext_IsW1BorlogObjectType(const QString& code);
bool Ext_IsSRCLASObjectType(const QString& code);
bool Ext_IsSpecialGeologyObjectType(const QString& code);
bool Ext_IsSEP3BaseObjectType(const QString& code);
