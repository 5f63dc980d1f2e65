// The hub's message handlers: every front-end message passes the dispatcher
// and is served by at most one handler.
#include "centermodule.h"

#include <QCoreApplication>
#include <QDebug>

void CenterModule::slot_recieve_from_ui_interation(UiInteration::UiSigType_e type, QVariant value)
{
    qDebug() << "slot_recieve_from_ui_interation:" << static_cast<int>(type) << "," << value;
    dev_interation(type, value);
}

void CenterModule::qml_init(QQmlApplicationEngine* engine)
{
    qDebug() << "qml_init";
    engine_ = engine;
    ui_interation_.slot_to_ui_interation(UiInteration::UI_SYS_SIG_SWITCH_LANG, resources_.get_language());
}

void CenterModule::dev_interation(UiInteration::UiSigType_e type, QVariant value)
{
    Q_UNUSED(value)
    switch (type) {
    case UiInteration::UI_SYS_SIG_CLOSE_ALL:
        qDebug() << "close all";
        QCoreApplication::quit();
        break;
    default:
        break;
    }
}
