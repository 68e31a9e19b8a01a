// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvTable.h"

#include <QFile>

bool CsvTable::read(const QString &path, QString *error, QChar separator)
{
    // The previous contents are cleared before the file is opened, so a failed read leaves an
    // empty table that carries the new path rather than stale rows.
    m_path = path;
    m_header.clear();
    m_rows.clear();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QList<QStringList> records;
    QStringList record;
    QString fieldText;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    // The parser keeps two flags. quoted means the current field is inside quotes. fieldStarted
    // means the field already has text or opened a quote, so a quote after the first character
    // stays literal: ab"c is kept as written.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside a quoted field yields one quote and skips the second; any
                // other quote closes the field, and any text that follows it up to the separator
                // is appended unquoted.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    fieldText += QLatin1Char('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Newlines inside quoted fields are counted too, so the unterminated-field error
                // reports the line reached at end of file.
                if (c == QLatin1Char('\n'))
                    ++line;
                fieldText += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            record << fieldText;
            fieldText.clear();
            fieldStarted = false;
        } else if (c == QLatin1Char('\r')) {
            // part of a CRLF line end
        } else if (c == QLatin1Char('\n')) {
            record << fieldText;
            records << record;
            record.clear();
            fieldText.clear();
            fieldStarted = false;
            ++line;
        } else {
            fieldText += c;
            fieldStarted = true;
        }
    }
    if (quoted) {
        *error = QStringLiteral("%1: unterminated quoted field at line %2").arg(path).arg(line);
        return false;
    }
    // A last record without a line end is still kept; "a,b\n" leaves record empty and fieldStarted
    // false, so no extra record is added.
    if (fieldStarted || !record.isEmpty()) {
        record << fieldText;
        records << record;
    }
    if (records.isEmpty()) {
        *error = QStringLiteral("%1: empty file").arg(path);
        return false;
    }
    // The first record is always the header, even when it is blank.
    m_header = records.takeFirst();
    for (int r = 0; r < records.size(); ++r) {
        // A blank line parses as one empty field and is skipped, which also skips an empty value
        // in a one-column table.
        if (records.at(r).size() == 1 && records.at(r).first().isEmpty())
            continue; // blank line
        // r + 2 counts records with the header as record 1, not physical lines, so a quoted field
        // that spans lines shifts it.
        if (records.at(r).size() != m_header.size()) {
            *error = QStringLiteral("%1: record %2 has %3 fields, the header has %4")
                         .arg(path).arg(r + 2).arg(records.at(r).size()).arg(m_header.size());
            return false;
        }
        m_rows << records.at(r);
    }
    return true;
}
