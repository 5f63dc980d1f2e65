// The hub's side of the temperature curve workbook.
#include "centermodule.h"

void CenterModule::save_curve(const QVariant& value)
{
    temperature_.save_temp_curve(value.toMap());
}

void CenterModule::save_curve_with_toast(const QVariant& value)
{
    // A request without "record" saves nothing and says so.
    const bool saved = temperature_.save_temp_curve(value.toMap().value(QStringLiteral("record")).toMap());
    send_to_ui(UiInteration::UI_SIG_COMMON_TOAST,
        saved ? tr("Temp data saved successfully") : tr("Failed to save temperature data"));
}
