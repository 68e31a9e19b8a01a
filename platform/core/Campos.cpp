// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Campos.h"

#include "platform/core/Errors.h"
#include "platform/core/NumberText.h"

namespace verdeval {

Campos Campos::operator+(const Campos &otros) const
{
    // The entries of this table come first, so on a duplicate name rotulo finds them before those
    // of otros.
    Campos out = *this;
    out.m_campos += otros.m_campos;
    return out;
}

QString Campos::rotulo(const QString &nombre) const
{
    for (const Campo &c : m_campos) {
        // A single box matches only its whole name, without regard to case.
        if (c.columnas.isEmpty()) {
            if (nombre.compare(c.nombre, Qt::CaseInsensitive) == 0)
                return c.rotulo;
            continue;
        }
        // prefix and a box number 1..N, nothing else: "ET" must not claim "ETB".
        if (!nombre.startsWith(c.nombre, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        // With prefix "ET" and three columns, "ET2" gives k = 2; "ETB" and a bare "ET" fail toInt,
        // and "ET4" is out of range.
        const int k = QStringView(nombre).mid(c.nombre.size()).toInt(&ok);
        // ok is tested before nombre.at, so a name equal to the prefix is never indexed past its
        // end; the digit test also rejects a sign or blank right after the prefix.
        if (ok && k >= 1 && k <= c.columnas.size() && nombre.at(c.nombre.size()).isDigit())
            return c.rotulo + QStringLiteral(", ") + c.columnas.at(k - 1);
    }
    return QString();
}

const Campos &camposLatitud()
{
    static const Campos campos{{QStringLiteral("EGrados"), QStringLiteral("Latitud, grados"), {}},
                               {QStringLiteral("EMinutos"), QStringLiteral("Latitud, minutos"), {}},
                               {QStringLiteral("EHemisferio"), QStringLiteral("Latitud, hemisferio"), {}}};
    return campos;
}

QString textoCitado(const QString &texto)
{
    // A text of 40 characters or fewer is quoted whole; a 41-character text becomes its first 40
    // and an ellipsis.
    constexpr int largoMaximo = 40;
    QString out;
    for (const QChar c : texto) {
        if (out.size() >= largoMaximo) {
            out += QChar(0x2026);
            break;
        }
        out += c.isPrint() || c == QLatin1Char(' ') ? c : QChar(0xFFFD);
    }
    return out;
}

QString detalleDeError(const CalcError &error, const Campos &campos)
{
    // A detail set with withDetail wins over anything built from a conversion.
    if (!error.detail().isEmpty())
        return error.detail();
    if (!error.isConversion())
        return QString();

    const QString rotulo = campos.rotulo(error.field());
    const QString texto = error.text();
    QString que;
    // Blank text, such as "" or "  ", asks only for a number.
    if (texto.trimmed().isEmpty()) {
        que = QStringLiteral("escriba un número.");
    } else {
        QString coma = texto;
        // "12,5" becomes "12.5", which parses, so the user is told to use the point; "1,2,3"
        // becomes "1.2.3", which does not, and gets the general advice with an example.
        coma.replace(QLatin1Char(','), QLatin1Char('.'));
        que = QStringLiteral("\"%1\" no es un número. ").arg(textoCitado(texto))
              + (texto.contains(QLatin1Char(',')) && isFloatText(coma)
                     ? QStringLiteral("Use el punto como separador decimal.")
                     : QStringLiteral("Escriba un número, con el punto como separador decimal (por ejemplo 12.5)."));
    }
    // Without a caption the advice starts the line, so "escriba un número." becomes "Escriba un
    // número."
    if (rotulo.isEmpty()) {
        que[0] = que.at(0).toUpper();
        return que;
    }
    return rotulo + QStringLiteral(": ") + que;
}

} // namespace verdeval
