// The hub's side of the temperature curve workbook.
#include "centermodule.h"

void CenterModule::save_curve(const QVariant& value)
{
    // The curve panel tells the user what became of the recording: saved
    // and where, or why not, so that it can keep the samples of a workbook
    // that could not be written.
    const QVariantMap curve = value.toMap();
    const temperature_namespace::Temperature::curve_save_t outcome = temperature_.write_temp_curve(curve);
    send_to_ui(UiInteration::UI_TEMP_SIG_CURVE,
        QVariantMap { { QStringLiteral("label"), curve.isEmpty() ? QString() : curve.firstKey() },
            { QStringLiteral("saved"), outcome.saved }, { QStringLiteral("file"), outcome.file },
            { QStringLiteral("reason"), outcome.reason } });
}

void CenterModule::save_curve_with_toast(const QVariant& value)
{
    // A request without "record" saves nothing and says so.
    const bool saved = temperature_.save_temp_curve(value.toMap().value(QStringLiteral("record")).toMap());
    send_to_ui(UiInteration::UI_SIG_COMMON_TOAST,
        saved ? tr("Temp data saved successfully") : tr("Failed to save temperature data"));
}
