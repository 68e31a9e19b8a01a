#include "radiation/calc/CalendarioAstronomico.h"

namespace verdeval::CalendarioAstronomico {

QStringList titulos()
{
    QStringList out;
    for (const FechaAstronomica &f : fechas)
        out << QString::fromLatin1(f.titulo);
    return out;
}

QString etiqueta(int k)
{
    switch (k) {
    case 0: return QStringLiteral("Sol jun");
    case 4: return QStringLiteral("Eq sep");
    case 8: return QStringLiteral("Sol dic");
    case 12: return QStringLiteral("Eq mar");
    default: return QString::fromLatin1(fechas.at(k).titulo);
    }
}

} // namespace verdeval::CalendarioAstronomico
