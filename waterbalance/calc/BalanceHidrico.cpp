// SPDX-License-Identifier: GPL-3.0-or-later
#include "waterbalance/calc/BalanceHidrico.h"

#include "location/calc/CajasEstacion.h"
#include "platform/core/CalcOutput.h"
#include "platform/core/CheckedMath.h"
#include "platform/core/Errors.h"
#include "platform/core/Latitude.h"
#include "platform/core/Messages.h"
#include "platform/core/Months.h"
#include "platform/core/NumberText.h"

#include <QHash>
#include <cmath>

namespace verdeval::BalanceHidrico {

namespace {

// Declination of the middle of each month, whole degrees and minutes, January first.
constexpr int declinacionGrados[12] = {-21, -13, -2, 9, 18, 23, 21, 14, 3, -8, -18, -23};
constexpr int declinacionMinutos[12] = {-15, -1, -27, 29, 40, 16, 39, 18, 20, -3, -16, -18};

// One month of the storage account from the storage it starts with: a dry month draws on
// the store exponentially, a wet one refills it up to the capacity.
double paso(double anterior, double D, double CC)
{
    if (D < 0)
        return fp::checked(anterior * fp::exp(fp::divide(D, CC)));
    if (anterior + D > CC)
        return CC;
    return fp::checked(anterior + D);
}

double suma(const Meses &valores)
{
    double total = 0;
    for (double x : valores)
        total += x;
    return fp::checked(total);
}

// The names prefix1..prefix12 of a row of boxes or cells, made once.
struct Nombres {
    explicit Nombres(const char *prefix)
    {
        for (int m = 0; m < 12; ++m)
            mes[m] = QString::fromLatin1(prefix) + QString::number(m + 1);
    }
    QString mes[12];
};

// The held row of each result row, by the prefix of its cells.
Meses Valores::*valoresDeFila(const QString &prefijo)
{
    static const QHash<QString, Meses Valores::*> porPrefijo{
        {QStringLiteral("EEP"), &Valores::ETP}, {QStringLiteral("EDP"), &Valores::D},
        {QStringLiteral("EAL"), &Valores::S},   {QStringLiteral("EDAL"), &Valores::dS},
        {QStringLiteral("EER"), &Valores::ER},  {QStringLiteral("EDE"), &Valores::DEF},
        {QStringLiteral("EEX"), &Valores::EXC},
    };
    return porPrefijo.value(prefijo, nullptr);
}

// A row of results, whole numbers, prefix1..prefix12 and then the annual cell if it has one.
// Every value is checked before anything changes, so a row is held and written whole or not
// at all.
void fila(CalcOutput &out, Valores &v, const Nombres &celdas, const QString &prefijo, const Meses &valores,
          const QString &anual = QString(), double total = 0)
{
    for (double x : valores)
        fp::checked(x);
    v.*valoresDeFila(prefijo) = valores;
    v.filasMostradas.insert(prefijo);
    for (int m = 0; m < 12; ++m)
        out.cell(celdas.mes[m], floatToStrF(valores[m], 0));
    if (!anual.isEmpty())
        out.cell(anual, floatToStrF(total, 0));
}

Meses calcularDeclinacion()
{
    Meses d{};
    for (int m = 0; m < 12; ++m)
        d[m] = aRadianes(declinacionMinutos[m] / 60.0 + declinacionGrados[m]);
    return d;
}

} // namespace

const Campos &campos()
{
    static const Campos campos = camposLatitud() + Campos{
        {QStringLiteral("EPP"), QStringLiteral("Precipitación"), monthsJanDec},
        {QStringLiteral("ET"), QStringLiteral("Temperatura"), monthsJanDec},
        {QStringLiteral("ECC"), QStringLiteral("Capacidad de Campo"), {}},
    };
    return campos;
}

const Meses &declinacion()
{
    static const Meses d = calcularDeclinacion();
    return d;
}

Meses duracionDelDia(double phi)
{
    Meses N{};
    const double tanPhi = std::tan(phi);
    for (int m = 0; m < 12; ++m)
        N[m] = 2 * fp::arccos(-tanPhi * std::tan(declinacion()[m])) / 6.283185307179586 * 24;
    return N;
}

int almacenaje(const Meses &D, double CC, Meses &S, Meses &anterior)
{
    // The first sweep starts with January at capacity.
    S[0] = CC;
    anterior[0] = CC;
    for (int m = 1; m < 12; ++m) {
        anterior[m] = S[m - 1];
        S[m] = paso(anterior[m], D[m], CC);
    }
    int barrido = 1;
    double cambio = 0;
    // Large capacities drain slowly: sixteen sweeps may leave the year open, January not
    // starting where December ends. The account goes on until December settles.
    while (barrido < barridos || (cambio >= cierre && barrido < barridosMaximos)) {
        ++barrido;
        const double diciembre = S[11];
        // January starts from December as the previous sweep left it; that is the value it
        // changed from, also when December then changes again in this sweep.
        anterior[0] = S[11];
        S[0] = paso(anterior[0], D[0], CC);
        for (int m = 1; m < 12; ++m) {
            anterior[m] = S[m - 1];
            S[m] = paso(anterior[m], D[m], CC);
        }
        cambio = std::fabs(S[11] - diciembre);
    }
    return barrido;
}

void calcular(const Entrada &entrada, Valores &v, CalcOutput &out)
{
    static const Nombres ET("ET"), EPP("EPP"), EEP("EEP"), EDP("EDP"), EAL("EAL"), EER("EER"), EDAL("EDAL"),
        EDE("EDE"), EEX("EEX");

    // Latitude: a letter other than S, s, N or n is reported and the held latitude stays.
    if (isValidHemisphere(entrada.hemisferio))
        v.latitud = signedLatitude(entrada.grados, entrada.minutos, entrada.hemisferio);
    else
        out.hemisphere(msg::hemisphere);
    v.phi = aRadianes(v.latitud);

    v.delta = declinacion();
    v.N = atLatitude(v.latitud, [&] { return duracionDelDia(v.phi); });

    for (int m = 0; m < 12; ++m)
        v.T[m] = strToFloat(entrada.T.value(m), ET.mes[m]);
    for (int m = 0; m < 12; ++m)
        v.P[m] = strToFloat(entrada.PP.value(m), EPP.mes[m]);

    // Thornthwaite: the heat index of each month and of the year, the exponent, the
    // unadjusted evapotranspiration, then the correction for day length and month length
    // (February always of 28 days). A month at or below 0 °C adds nothing to the heat index
    // and evaporates nothing; where every month is, I is 0 and so is every month's value.
    for (int m = 0; m < 12; ++m)
        v.i[m] = v.T[m] > 0 ? fp::power(v.T[m] / 5, 1.514) : 0.0;
    v.I = 0;
    for (double i : v.i)
        v.I += i;
    v.I = fp::checked(v.I);
    v.a = fp::checked(6.75e-7 * v.I * v.I * v.I - 7.71e-5 * v.I * v.I + 1.79e-2 * v.I + 0.49);
    for (int m = 0; m < 12; ++m)
        v.e[m] = v.T[m] > 0 ? fp::checked(16 * fp::power(fp::divide(10 * v.T[m], v.I), v.a)) : 0.0;
    // Each row is computed whole, then held and written (fila), before the next.
    Meses ETP{};
    for (int m = 0; m < 12; ++m) {
        v.K[m] = v.N[m] / 12 * (diasDelMes[m] / 30.0);
        ETP[m] = fp::checked(v.e[m] * v.K[m]);
    }
    v.ETPanual = suma(ETP);
    fila(out, v, EEP, QStringLiteral("EEP"), ETP, QStringLiteral("EEPT"), v.ETPanual);

    Meses D{};
    for (int m = 0; m < 12; ++m)
        D[m] = fp::checked(v.P[m] - v.ETP[m]);
    fila(out, v, EDP, QStringLiteral("EDP"), D);

    v.CC = strToFloat(entrada.CC, QStringLiteral("ECC"));
    Meses S{}, anterior{};
    try {
        v.barridos = almacenaje(v.D, v.CC, S, anterior);
    } catch (const CalcError &e) {
        // A dry month draws on the store in proportion to its capacity: none is no proportion.
        if (v.CC != 0)
            throw;
        throw e.withField(QStringLiteral("ECC")).withDetail(campos().rotulo(QStringLiteral("ECC"))
                                                            + QStringLiteral(": debe ser mayor que 0 mm."));
    }
    fila(out, v, EAL, QStringLiteral("EAL"), S);
    v.anterior = anterior;

    Meses ER{};
    for (int m = 0; m < 12; ++m)
        ER[m] = fp::checked(v.D[m] > 0 ? v.ETP[m] : v.P[m] + v.anterior[m] - v.S[m]);
    v.ERanual = suma(ER);
    fila(out, v, EER, QStringLiteral("EER"), ER, QStringLiteral("EERT"), v.ERanual);

    Meses dS{};
    for (int m = 0; m < 12; ++m)
        dS[m] = fp::checked(v.S[m] - v.anterior[m]);
    fila(out, v, EDAL, QStringLiteral("EDAL"), dS);

    Meses DEF{};
    for (int m = 0; m < 12; ++m)
        DEF[m] = fp::checked(v.ETP[m] - v.ER[m]);
    v.DEFanual = suma(DEF);
    fila(out, v, EDE, QStringLiteral("EDE"), DEF, QStringLiteral("EDET"), v.DEFanual);

    Meses EXC{};
    for (int m = 0; m < 12; ++m)
        EXC[m] = v.anterior[m] + v.D[m] > v.CC ? fp::checked(v.D[m] + v.anterior[m] - v.CC) : 0.0;
    v.EXCanual = suma(EXC);
    fila(out, v, EEX, QStringLiteral("EEX"), EXC, QStringLiteral("EEXT"), v.EXCanual);

    // The charts' lines.
    v.PM = v.CC / 2;
    for (int m = 0; m < 12; ++m) {
        v.SC[m] = (v.CC + v.PM) / 2;
        v.SH[m] = v.DEF[m] > 0 ? -v.DEF[m] : v.EXC[m];
        v.SE[m] = fp::checked(v.S[m] + v.EXC[m]);
    }
}

QStringList textosFila(const Valores &v, int k)
{
    if (k < 0 || k >= filas.size() || !v.filasMostradas.contains(filas.at(k).prefijo))
        return QStringList(12, QString());
    QStringList meses;
    for (double x : v.*valoresDeFila(filas.at(k).prefijo))
        meses << floatToStrF(x, 0);
    return meses;
}

BoxTexts cajasDeLugar(const TDatosLocalidad &place)
{
    BoxTexts b = cajasEstacion(place);
    b.setRow(QStringLiteral("ET"), place.T.list());
    b.setRow(QStringLiteral("EPP"), place.PP.list());
    b.set(QStringLiteral("EPPT"), place.EPPT);
    b.set(QStringLiteral("ETT"), place.ETT);
    return b;
}

Entrada entradaDeCajas(const BoxTexts &cajas)
{
    Entrada e;
    latitudDeCajas(cajas, e);
    for (int m = 1; m <= 12; ++m) {
        e.T << cajas.text(QStringLiteral("ET"), m);
        e.PP << cajas.text(QStringLiteral("EPP"), m);
    }
    e.CC = cajas.text(QStringLiteral("ECC"));
    return e;
}

} // namespace verdeval::BalanceHidrico
