// Qt Quick Test suite of the measuring pages: the left tool bar, the colour
// bar, the measuring overlay and the alarm panel, loaded for real with a
// recording stand-in for the core's relay.
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantList>
#include <QtQml>
#include <QtQuickTest>

#include <memory>

#include "testworkdir.h"
#include "uiinteration.h"

// Records every message the pages send, in order.
class RecordingRelay : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)

public:
    QVariantList calls() const { return calls_; }

    Q_INVOKABLE void slot_from_ui(int type, const QVariant& value)
    {
        calls_.append(QVariant(QVariantList{type, value}));
        emit callsChanged();
    }
    Q_INVOKABLE void clear()
    {
        calls_.clear();
        emit callsChanged();
    }

signals:
    void callsChanged();
    void sig_to_ui(int type, const QVariant& value);

private:
    QVariantList calls_;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // The pages keep their settings in the working directory.
        workdir_ = thermiqa_test::enter_temp_workdir();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        qmlRegisterType<UiInteration>("ui_interation_type", 1, 0, "UiInteration");
        engine->rootContext()->setContextProperty(QStringLiteral("ui_interation"), &relay_);
    }

private:
    std::unique_ptr<QTemporaryDir> workdir_;
    RecordingRelay relay_;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_measurepages, Setup)

#include "tst_measurepages.moc"
