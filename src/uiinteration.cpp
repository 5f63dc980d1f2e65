/*
 * Pass-through relay: each slot re-emits its type and payload unchanged on the matching signal, so
 * QML and the hub never connect directly.
 */
#include "uiinteration.h"

UiInteration::UiInteration(QObject* parent)
    : QObject(parent)
{
}

void UiInteration::slot_from_ui(UiSigType_e type, QVariant data)
{
    emit sig_from_ui_to_center(type, data);
}

void UiInteration::slot_to_ui_interation(UiSigType_e type, QVariant data)
{
    emit sig_to_ui(type, data);
}
