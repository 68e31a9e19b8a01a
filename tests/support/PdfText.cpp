// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace verdeval::test {

namespace {
QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

bool havePdfTools()
{
    for (const char *tool : {"pdftotext", "pdfimages", "pdfinfo"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

bool pdfToolsRequired() { return qEnvironmentVariableIntValue("VERDEVAL_REQUIRE_PDF_TOOLS") == 1; }

QStringList pdfLines(const QString &path)
{
    QStringList out;
    // The -layout flag keeps each printed line's columns together on one line, -f 1 -l 1 limits
    // the output to the first page, and "-" sends the text to standard output instead of a file.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                           QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                           path, QStringLiteral("-")});
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // simplified() trims the line and turns each run of blanks into one, so "  Pp   23.6"
        // reads "Pp 23.6"; lines left empty are dropped.
        const QString s = line.simplified();
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

QString pdfLine(const QString &path, const QString &start)
{
    // Each call runs pdftotext again, and the first matching line wins.
    for (const QString &line : pdfLines(path))
        if (line.startsWith(start))
            return line;
    return QString();
}

int pdfImageCount(const QString &path)
{
    const QString list = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    // Empty output means the tool failed or timed out; -1 keeps that apart from a file with no
    // pictures.
    if (list.isEmpty())
        return -1;
    // Two header lines, then one line per picture.
    return std::max(0, int(list.trimmed().split(QLatin1Char('\n')).size()) - 2);
}

QString pdfPageSize(const QString &path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    // The capture takes the rest of the "Page size:" line, since "." stops at a line break; a
    // failed run or a missing line gives an empty string.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s*(.*)")).match(info);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

} // namespace verdeval::test
