// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace verdeval {

class CalcError;

// What the user reads beside the boxes of a screen, so that a message can name a box the way
// the screen shows it: a single box by its caption ("Capacidad de Campo"), a row of boxes
// prefix1..prefixN by its caption and the heading of the column ("Temperatura media mensual
// (°C), Feb").
struct Campo {
    QString nombre;       // the box's control name, or the prefix of the row
    QString rotulo;       // its caption, without a trailing colon
    QStringList columnas; // the column headings of a row, box 1 first; empty for one box
};

class Campos
{
public:
    Campos() = default;
    Campos(std::initializer_list<Campo> campos) : m_campos(campos) {}
    Campos operator+(const Campos &otros) const;

    // "Caption" or "Caption, Column" for the box of that control name (without regard to
    // case); empty for a box the table does not hold.
    QString rotulo(const QString &nombre) const;

private:
    QList<Campo> m_campos;
};

// The latitude boxes that every module screen carries.
const Campos &camposLatitud();

// A text as a message may quote it: printable, and cut short when long.
QString textoCitado(const QString &texto);

// The line in Spanish under the standard error box: the error's own detail where it has one;
// for a box that does not hold a number, which box, what it holds and what is expected
// («Latitud, grados: escriba un número.»). Empty when there is nothing to add.
QString detalleDeError(const CalcError &error, const Campos &campos);

} // namespace verdeval
