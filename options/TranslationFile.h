// A check of a compiled translation (.qm) before QTranslator is given it.
// QTranslator trusts every offset and length in the file: one damaged byte
// in its tables can make a later translate() read far outside the file and
// crash the program. What passes here keeps every read it makes inside the
// data; what fails is not loaded, and the texts stay in English.
#pragma once

#include <QByteArray>

// Beyond this a file is no translation of ours or Qt's.
constexpr qsizetype translationSizeLimit = 16 << 20;

bool WellFormedTranslation(const QByteArray& data);
