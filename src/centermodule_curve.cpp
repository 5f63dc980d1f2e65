// The hub's side of the temperature curve workbook.
#include "centermodule.h"

void CenterModule::save_curve(const QVariant& value)
{
    // The curve panel tells the user what became of the recording: saved
    // and where, or why not, so that it can keep the samples of a workbook
    // that could not be written.
    // Written by the disk worker; answered once it is.
    using temperature_namespace::Temperature;
    const QVariantMap curve = value.toMap();
    const Temperature::curve_context_t context = temperature_.curve_context();
    disk_worker_.post<Temperature::curve_save_t>(
        tr("The disk of %1 does not answer; waiting for it").arg(temperature_.record_path()),
        [curve, context] { return Temperature::write_temp_curve(curve, context); },
        [this, curve](const Temperature::curve_save_t& outcome) {
            send_to_ui(UiInteration::UI_TEMP_SIG_CURVE,
                QVariantMap { { QStringLiteral("label"), curve.isEmpty() ? QString() : curve.firstKey() },
                    { QStringLiteral("saved"), outcome.saved }, { QStringLiteral("file"), outcome.file },
                    { QStringLiteral("reason"), outcome.reason } });
        });
}

void CenterModule::save_curve_with_toast(const QVariant& value)
{
    // A request without "record" saves nothing and says so.
    using temperature_namespace::Temperature;
    const QVariantMap curve = value.toMap().value(QStringLiteral("record")).toMap();
    const Temperature::curve_context_t context = temperature_.curve_context();
    disk_worker_.post<bool>(
        tr("The disk of %1 does not answer; waiting for it").arg(temperature_.record_path()),
        [curve, context] { return Temperature::write_temp_curve(curve, context).saved; },
        [this](const bool& saved) {
            send_to_ui(UiInteration::UI_SIG_COMMON_TOAST,
                saved ? tr("Temp data saved successfully") : tr("Failed to save temperature data"));
        });
}
