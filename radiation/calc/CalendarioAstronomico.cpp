// SPDX-License-Identifier: GPL-3.0-or-later
#include "radiation/calc/CalendarioAstronomico.h"

namespace verdeval::CalendarioAstronomico {

QStringList titulos()
{
    QStringList out;
    for (const FechaAstronomica &f : fechas)
        out << QString::fromLatin1(f.titulo);
    return out;
}

QString tituloUnico(int k)
{
    // The two solstices and the two equinoxes share their captions; the month names them.
    switch (k) {
    case 0:
        return QStringLiteral("Sol jun");
    case 4:
        return QStringLiteral("Eq sep");
    case 8:
        return QStringLiteral("Sol dic");
    case 12:
        return QStringLiteral("Eq mar");
    default:
        return QString::fromLatin1(fechas.at(size_t(k)).titulo);
    }
}

QStringList titulosUnicos()
{
    QStringList out;
    for (int k = 0; k < cantidad; ++k)
        out << tituloUnico(k);
    return out;
}

} // namespace verdeval::CalendarioAstronomico
