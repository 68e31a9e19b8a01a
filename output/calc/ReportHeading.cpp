// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/calc/ReportHeading.h"

namespace verdeval::encabezadoInforme {

namespace {

// Degrees and minutes as held ("36°45'"), either part left out when its box is empty.
QString coordenada(const QString &grados, const QString &minutos)
{
    QString out;
    // Both parts are trimmed; with both blank the result is empty, which linea reads as a missing
    // coordinate.
    if (!grados.trimmed().isEmpty())
        out += grados.trimmed() + QChar(0x00B0);
    if (!minutos.trimmed().isEmpty())
        out += minutos.trimmed() + QLatin1Char('\'');
    return out;
}

} // namespace

QString linea(const LugarInforme &lugar, const QList<ParametroInforme> &parametros, const QStringList &valores)
{
    QStringList partes;
    const QString nombre = lugar.estacion.trimmed();
    partes << QStringLiteral("Localidad: ") + (nombre.isEmpty() ? QStringLiteral("sin nombre") : nombre);

    QString latitud = coordenada(lugar.grados, lugar.minutos);
    // A missing latitude still shows "sin dato", and a hemisphere is added only after a real
    // latitude.
    if (latitud.isEmpty())
        latitud = QStringLiteral("sin dato");
    else if (!lugar.hemisferio.trimmed().isEmpty())
        latitud += QLatin1Char(' ') + lugar.hemisferio.trimmed();
    partes << QStringLiteral("Lat. ") + latitud;

    const QString longitud = coordenada(lugar.gradosL, lugar.minutosL);
    // Longitude and altitude are left out entirely when blank, unlike latitude.
    if (!longitud.isEmpty())
        partes << QStringLiteral("Long. ") + longitud;
    if (!lugar.altitud.trimmed().isEmpty())
        partes << QStringLiteral("Alt. ") + lugar.altitud.trimmed() + QStringLiteral(" m");
    // The source is not trimmed; only an empty one is left out.
    if (!lugar.fuente.isEmpty())
        partes << QStringLiteral("Fuente: ") + lugar.fuente;

    for (int k = 0; k < parametros.size(); ++k) {
        const ParametroInforme &p = parametros.at(k);
        // Values are matched to parameters by position; value(k) gives an empty string past the
        // end, so that parameter shows an em dash and no unit.
        const QString valor = valores.value(k).trimmed();
        QString texto = valor.isEmpty() ? QString(QChar(0x2014)) : valor;
        if (!valor.isEmpty() && !p.unidad.isEmpty())
            texto += QLatin1Char(' ') + p.unidad;
        partes << p.titulo + QStringLiteral(": ") + texto;
    }
    return partes.join(QStringLiteral(" · "));
}

// Day and month carry leading zeros, so the date reads like "05/03/2024".
QString pie(const QDate &fecha) { return QStringLiteral("Impreso el ") + fecha.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace verdeval::encabezadoInforme
