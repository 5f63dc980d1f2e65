#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Characters a file name given by the user must not hold: control
// characters (C0, DEL and C1, NUL among them: the C file functions end the
// name there) and the marks and embeddings that change the direction of
// text, with which a name displays otherwise than it reads ("gpj.exe"
// behind a right-to-left override shows as "exe.jpg").
inline bool is_hidden_character(QChar c)
{
    const char16_t u = c.unicode();
    const bool direction_mark = u == 0x061C || u == 0x200E || u == 0x200F;
    const bool embedding_or_override = u >= 0x202A && u <= 0x202E;
    const bool isolate = u >= 0x2066 && u <= 0x2069;
    return c.category() == QChar::Other_Control || direction_mark || embedding_or_override || isolate;
}

inline bool has_hidden_characters(const QString& name)
{
    for (const QChar c : name) {
        if (is_hidden_character(c)) {
            return true;
        }
    }
    return false;
}

// The name for a log line, each hidden character written as <U+XXXX>, so
// that a refused name neither cuts nor reverses nor breaks the line.
inline QByteArray loggable_name(const QString& name)
{
    QString out;
    for (const QChar c : name) {
        if (is_hidden_character(c)) {
            out += QStringLiteral("<U+%1>").arg(int(c.unicode()), 4, 16, QLatin1Char('0')).toUpper();
        } else {
            out += c;
        }
    }
    return out.toUtf8();
}
