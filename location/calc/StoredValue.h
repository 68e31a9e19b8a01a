// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace verdeval {

// A value of the climate database as the program reads it: the text the database layer
// renders (a number as its shortest text, a text as stored, the empty text for a missing
// value), or, for a value the file holds as bytes (a blob), no text at all: bytes stand for no
// number and have nothing a person could read.
struct StoredValue
{
    QString text;
    bool binary = false;
    // A run over a whole file (ClimateDatabase::streamLocalities) reads a value the file holds
    // as a finite number as that number, with no text: the text, were it asked for, is the
    // number's shortest form (see shownText()).
    std::optional<double> number;

    // The text, for a value read as a number too.
    QString shownText() const;

    // A finite number with "." as its decimal separator, as a box would take it.
    bool isNumber() const;
    bool operator==(const StoredValue &other) const
    {
        return shownText() == other.shownText() && binary == other.binary;
    }
};

// How a message names a stored value: «un valor binario» for bytes, otherwise its text in
// quotes, printable characters only and cut short, so that no raw byte or endless text
// reaches a message.
QString quotedValue(const StoredValue &value);

} // namespace verdeval
