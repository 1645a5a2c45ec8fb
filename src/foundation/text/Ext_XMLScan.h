#pragma once

#include <QByteArray>
#include <QStringView>

// A look at XML text before the XML reader parses it. The reader compares every attribute of an
// element with every earlier one, so a start tag with tens of thousands of attributes costs
// seconds; readers refuse such a tag from this scan, which costs one pass over the text.
//
// The scan follows the markup the reader sees: comments, CDATA sections and processing
// instructions are passed over, quoted attribute values may hold any character, and each "="
// outside quotes in a start tag counts as one attribute (exact for a well-formed tag). It stops at
// a document type declaration, which the readers that use it refuse before reading any element
// behind it. Bytes are taken in the encoding the reader would detect: UTF-16 and UTF-32 (by
// byte-order mark or by the zero bytes around the first "<") are decoded first; a document that
// declares a 16- or 32-bit encoding in an 8-bit prologue is looked at in both forms.

// The line (from 1) of the first start tag with more than maxAttributes attributes; 0 for none.
qint64 Ext_XMLCrowdedStartTagLine(QStringView text, int maxAttributes);
qint64 Ext_XMLCrowdedStartTagLine(const QByteArray& document, int maxAttributes);
