#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace thermiqa_test {

// Collects the Qt messages given while it lives, each as its text alone and
// as "<type> <category> <text>"; one at a time.
class MessageCapture
{
public:
    MessageCapture()
    {
        texts().clear();
        described().clear();
        previous_ = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture() { qInstallMessageHandler(previous_); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    // How often exactly this text was given.
    int count(const QString& text) const { return texts().count(text); }
    // Every message with its type number and category.
    QStringList lines() const { return described(); }

private:
    static QStringList& texts()
    {
        static QStringList all;
        return all;
    }
    static QStringList& described()
    {
        static QStringList all;
        return all;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        texts().append(text);
        described().append(
            QStringLiteral("%1 %2 %3").arg(type).arg(QString::fromLatin1(context.category), text));
    }

    QtMessageHandler previous_ = nullptr;
};

} // namespace thermiqa_test
