// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"

#include "output/Chart.h"
#include "output/ReportLayout.h"
#include "platform/Screen.h"

#include <QAbstractButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace verdeval::bench {

// QStringList::value(0) gives an empty QString when the list is empty, so a box with no buttons
// gets an empty answer.
QString SilentDialogs::messageBox(QWidget *, Icon, const QString &, const QString &, const QStringList &buttons,
                                  const QString &)
{
    return buttons.value(0);
}

// An empty path makes every preview a no-op. Only reports that are a ReportLayout are written; any
// other Printable is passed over without notice.
void SilentDialogs::preview(QWidget *, Printable &report)
{
    if (m_pdf.isEmpty())
        return;
    if (auto *layout = dynamic_cast<ReportLayout *>(&report))
        layout->renderToPdf(m_pdf);
}

// The screen's present() is called and nothing else is done here.
void SilentDialogs::showModal(QWidget *, Screen &screen) { screen.present(); }

// The timer is restarted inside the loop, so `between` runs outside the timed span. The vector is
// sorted and the middle is taken; with an even count, such as 4 samples, index 2 gives the upper
// middle. `runs` must be at least one, or ms[0] is read from an empty vector.
double medianMs(int runs, const std::function<void()> &action, const std::function<void()> &between)
{
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int k = 0; k < runs; ++k) {
        timer.start();
        action();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        if (between)
            between();
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Each sample is one batch's time divided by `batch`: 200 runs that take 0.8 ms in all give a
// sample of 0.004 ms.
double medianMsBatched(int runs, int batch, const std::function<void()> &action)
{
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int k = 0; k < runs; ++k) {
        timer.start();
        for (int b = 0; b < batch; ++b)
            action();
        ms.push_back(timer.nsecsElapsed() / 1e6 / batch);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void click(Screen &screen, const char *name)
{
    // The named control must be a QAbstractButton; the static_cast does not check this.
    static_cast<QAbstractButton *>(screen.control(QString::fromLatin1(name)))->click();
}

void paintChart(Chart &chart)
{
    // The image takes the chart's current size, so a chart that is never laid out paints at
    // whatever size it has.
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    chart.paint(painter, QRectF(QPointF(0, 0), QSizeF(chart.size())));
}

namespace {

// This order fixes both the tables created and their index `t` in the generated values below.
const QStringList seriesTables = {"TempMed", "Pp", "TempMaxMedia", "TempMinMedia",
                                  "HeEfectiva", "HumRel", "PreAtm", "VelViento"};



bool exec(QSqlQuery &q, const QString &sql)
{
    if (q.exec(sql))
        return true;
    // The failing SQL and the driver's error text go to stderr, and the caller sees only false.
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

} // namespace

QString provinceName(int p)
{
    // The number is padded to two digits with zeros: 7 gives "Provincia 07".
    return QStringLiteral("Provincia %1").arg(p, 2, 10, QLatin1Char('0'));
}

QString localityName(int p, int l)
{
    // localityName(17, 42) gives "Localidad 17-042".
    return QStringLiteral("Localidad %1-%2").arg(p, 2, 10, QLatin1Char('0')).arg(l, 3, 10, QLatin1Char('0'));
}

// Localities are written province after province interleaved (locality 0 of every province,
// then locality 1, ...), so that a province's rows are spread over the whole file as in a
// database that grew over the years.
bool generateClimateDb(const QString &path, int provinces, int localities, bool indexed)
{
    // A named connection leaves the default connection alone. The inner block ends every handle on
    // it before removeDatabase runs.
    const QString connection = QStringLiteral("bench-generate");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            return false;
        QSqlQuery q(db);
        QStringList months;
        for (int m = 1; m <= 12; ++m)
            months << QStringLiteral("\"%1\" REAL").arg(m);
        // The twelve month columns are named "1" to "12", quoted because they are plain numbers.
        ok = exec(q, "CREATE TABLE Provincia (Nombre TEXT)")
             && exec(q, "CREATE TABLE LocPorProv (nomprov TEXT, Nomloc TEXT, LatGra INTEGER, latmin REAL, "
                        "LongGra INTEGER, longmin INTEGER, altitud INTEGER)");
        for (const QString &t : seriesTables)
            ok = ok && exec(q, QStringLiteral("CREATE TABLE %1 (nomprov TEXT, nomloc TEXT, %2)").arg(t, months.join(", ")));
        // All the inserts run in one transaction, committed once at the end.
        ok = ok && db.transaction();

        QSqlQuery province(db);
        province.prepare("INSERT INTO Provincia VALUES (?)");
        for (int p = 0; p < provinces && ok; ++p) {
            province.bindValue(0, provinceName(p));
            ok = province.exec();
        }
        QSqlQuery locality(db);
        locality.prepare("INSERT INTO LocPorProv VALUES (?, ?, ?, ?, ?, ?, ?)");
        std::vector<std::unique_ptr<QSqlQuery>> series;
        for (const QString &t : seriesTables) {
            series.push_back(std::make_unique<QSqlQuery>(db));
            series.back()->prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(t));
        }
        // Integer division drops any remainder: 10,000 in 50 provinces gives 200 each, 100 gives
        // 2.
        const int perProvince = localities / provinces;
        for (int l = 0; l < perProvince && ok; ++l) {
            for (int p = 0; p < provinces && ok; ++p) {
                // For l = 3 and p = 17 with 50 provinces, n = 167, giving LatGra 47, latmin 47.0,
                // LongGra 60, longmin 47 and altitud 167.
                const int n = l * provinces + p;
                const QVariantList values = {provinceName(p), localityName(p, l), 20 + n % 35, double(n % 60),
                                             55 + n % 18, n % 60, n % 4000};
                for (int i = 0; i < values.size(); ++i)
                    locality.bindValue(i, values.at(i));
                ok = locality.exec();
                for (std::size_t t = 0; t < series.size() && ok; ++t) {
                    series[t]->bindValue(0, provinceName(p));
                    series[t]->bindValue(1, localityName(p, l));
                    for (int m = 0; m < 12; ++m)
                        series[t]->bindValue(2 + m, double((n + 7 * m + 31 * int(t)) % 300) / 10.0);
                    ok = series[t]->exec();
                }
            }
        }
        ok = ok && db.commit();
        // The indexes are built after the commit, over the data already written.
        if (ok && indexed) {
            // NOCASE makes the index match lookups that compare province and locality without
            // regard to case.
            ok = exec(q, "CREATE INDEX LocPorProv_place ON LocPorProv (nomprov COLLATE NOCASE, Nomloc COLLATE NOCASE)");
            for (const QString &t : seriesTables)
                ok = ok && exec(q, QStringLiteral("CREATE INDEX %1_place ON %1 (nomprov COLLATE NOCASE, nomloc COLLATE NOCASE)").arg(t));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

void report(const char *what, double value, double goal, const char *unit)
{
    // "ok" is printed only when the value is strictly below the goal, so a value equal to the goal
    // shows OVER.
    std::printf("%-64s %9.3f %s   (goal < %g %s) %s\n", what, value, unit, goal, unit, value < goal ? "ok" : "OVER");
}

} // namespace verdeval::bench
