// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

namespace verdeval {

// An error that stops the action that raised it. Its message is shown to the user in the
// standard error box ("Verdeval", error icon, OK), which appends a full stop.
//
// A conversion error may name the box whose text failed (its control name, e.g. "EPP3"), so
// that the screen can put the focus there once the message is closed, and keeps the text that
// failed. An error may also carry a detail: one line in Spanish that says what went wrong in
// the user's terms and what to do, shown under the message.
class CalcError : public std::runtime_error
{
public:
    explicit CalcError(const QString &message, const QString &field = QString())
        : std::runtime_error(message.toStdString()), m_message(message), m_field(field) {}

    // "'<text>' is not a valid floating point value" for the text of a box.
    static CalcError conversion(const QString &message, const QString &text, const QString &field)
    {
        CalcError e(message, field);
        e.m_conversion = true;
        e.m_text = text;
        return e;
    }

    const QString &message() const { return m_message; }
    const QString &field() const { return m_field; }
    bool isConversion() const { return m_conversion; }
    // The text that failed to convert.
    const QString &text() const { return m_text; }
    const QString &detail() const { return m_detail; }

    // The same error, naming the box (where it named none yet) and with the detail given.
    CalcError withField(const QString &field) const
    {
        CalcError e(*this);
        if (e.m_field.isEmpty())
            e.m_field = field;
        return e;
    }
    CalcError withDetail(const QString &detail) const
    {
        CalcError e(*this);
        e.m_detail = detail;
        return e;
    }

private:
    QString m_message;
    QString m_field;
    QString m_text;
    QString m_detail;
    bool m_conversion = false;
};

} // namespace verdeval
