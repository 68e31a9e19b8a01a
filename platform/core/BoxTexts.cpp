// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/BoxTexts.h"

#include "platform/core/NumberText.h"

namespace verdeval {

// Keys are lower-cased, so "egrados" and "EGrados" reach the same box; the spelling first given is
// kept for names() and for error messages, and a later set only replaces the text.
void BoxTexts::set(const QString &name, const QString &text)
{
    const QString key = name.toLower();
    if (!m_texts.contains(key)) {
        m_order << name;
        m_names.insert(key, name);
    }
    m_texts.insert(key, text);
}

void BoxTexts::setRow(const QString &prefix, const QStringList &texts)
{
    for (int k = 0; k < texts.size(); ++k)
        set(prefix, k + 1, texts.at(k));
}

QString BoxTexts::text(const QString &name) const { return m_texts.value(name.toLower()); }

// A box never set reads as the empty text and so fails conversion, named as asked; a set box is
// named by its first spelling.
double BoxTexts::number(const QString &name) const
{
    const auto it = m_names.constFind(name.toLower());
    return strToFloat(text(name), it == m_names.constEnd() ? name : *it);
}

bool BoxTexts::anyEmpty(const QString &prefix, int count) const
{
    // A count of zero or less checks nothing and gives false.
    for (int k = 1; k <= count; ++k)
        if (text(prefix, k).isEmpty())
            return true;
    return false;
}

} // namespace verdeval
