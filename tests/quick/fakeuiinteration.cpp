/*
 * Records each call the QML pages make through slot_from_ui and lets a test inspect those calls or
 * push messages back through sig_to_ui. Canned replies from set_reply are sent inside slot_from_ui
 * itself, after the call is stored and recorded is emitted, so a test sees the call before its
 * answer. The recorded signal also serves as the change notice of the count property.
 */
#include "fakeuiinteration.h"

#include <QVariantMap>

namespace thermiqa_test {

FakeUiInteration::FakeUiInteration(QObject* parent)
    : QObject(parent)
{
}

int FakeUiInteration::count() const
{
    return calls_.size();
}

void FakeUiInteration::slot_from_ui(int type, const QVariant& value)
{
    calls_.append({ type, value });
    // Emitted before any reply, so the count property already holds the new total when reply
    // handlers run.
    emit recorded(type, value);
    const QVector<Reply> replies = replies_; // a reply handler may change them
    for (const Reply& reply : replies) {
        // Every matching reply goes out, in the order set_reply added them, so two replies for one
        // type give two signals.
        if (reply.type == type) {
            emit sig_to_ui(reply.reply_type, reply.value);
        }
    }
}

void FakeUiInteration::clear()
{
    calls_.clear();
    // Type -1 with an empty value only tells bindings on count that it changed.
    emit recorded(-1, QVariant());
}

int FakeUiInteration::count_of(int type) const
{
    int n = 0;
    for (const Call& call : calls_) {
        n += call.type == type ? 1 : 0;
    }
    return n;
}

QVariant FakeUiInteration::last_value(int type) const
{
    // Scans from the newest call back, so the first match is the latest value.
    for (auto it = calls_.crbegin(); it != calls_.crend(); ++it) {
        if (it->type == type) {
            return it->value;
        }
    }
    return QVariant();
}

QVariantList FakeUiInteration::values(int type) const
{
    QVariantList out;
    for (const Call& call : calls_) {
        if (call.type == type) {
            out.append(call.value);
        }
    }
    return out;
}

QVariantList FakeUiInteration::types() const
{
    QVariantList out;
    for (const Call& call : calls_) {
        out.append(call.type);
    }
    return out;
}

QVariantList FakeUiInteration::calls() const
{
    QVariantList out;
    for (const Call& call : calls_) {
        out.append(
            QVariantMap { { QStringLiteral("type"), call.type }, { QStringLiteral("value"), call.value } });
    }
    return out;
}

void FakeUiInteration::emit_to_ui(int type, const QVariant& value)
{
    emit sig_to_ui(type, value);
}

void FakeUiInteration::set_reply(int type, int reply_type, const QVariant& reply_value)
{
    replies_.append({ type, reply_type, reply_value });
}

void FakeUiInteration::clear_replies()
{
    replies_.clear();
}

} // namespace thermiqa_test
