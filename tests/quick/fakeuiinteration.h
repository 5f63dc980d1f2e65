#pragma once

#include <QObject>
#include <QVariant>
#include <QVector>

namespace thermiqa_test {

// Stands in for the relay "ui_interation" in Qt Quick Tests: records every
// slot_from_ui call with its type and value, and emits sig_to_ui as the real
// relay does, either on the test's request or as a canned reply to a type.
class FakeUiInteration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY recorded)

public:
    explicit FakeUiInteration(QObject* parent = nullptr);

    int count() const;

    // What the pages call. Every call is recorded, then the canned replies
    // for its type go out, inside the call as with the real hub.
    Q_INVOKABLE void slot_from_ui(int type, const QVariant& value);

    Q_INVOKABLE void clear();
    // Number of recorded calls of one type.
    Q_INVOKABLE int count_of(int type) const;
    // Value of the last call of one type (undefined when there was none).
    Q_INVOKABLE QVariant last_value(int type) const;
    // Values of every call of one type, in order.
    Q_INVOKABLE QVariantList values(int type) const;
    // Types of every call, in order.
    Q_INVOKABLE QVariantList types() const;
    // Every call as {"type": n, "value": v}, in order.
    Q_INVOKABLE QVariantList calls() const;

    // Sends a notice or reply to the pages, as the core does.
    Q_INVOKABLE void emit_to_ui(int type, const QVariant& value);
    // From now on each call of `type` is answered with (reply_type, reply_value).
    Q_INVOKABLE void set_reply(int type, int reply_type, const QVariant& reply_value);
    Q_INVOKABLE void clear_replies();

signals:
    void sig_to_ui(int type, QVariant value);
    void recorded(int type, QVariant value);

private:
    struct Call
    {
        int type = 0;
        QVariant value;
    };
    struct Reply
    {
        int type = 0;
        int reply_type = 0;
        QVariant value;
    };
    QVector<Call> calls_;
    QVector<Reply> replies_;
};

} // namespace thermiqa_test
