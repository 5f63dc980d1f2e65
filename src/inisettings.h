#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

// The core's two INI stores: the module store (the language) in the camera
// module's folder and the common store beside the program. Every change is
// on disk before the setter returns.
class IniSettings
{
public:
    static const char* const kModuleFile;
    static const char* const kCommonFile;

    IniSettings();

    QVariant value(const QString& group, const QString& key) const;
    void set_value(const QString& group, const QString& key, const QVariant& value);
    void remove(const QString& group, const QString& key);
    QVariant all_keys(const QString& group) const;

    QVariant common_value(const QString& group, const QString& key) const;
    void set_common_value(const QString& group, const QString& key, const QVariant& value);
    void remove_common(const QString& group, const QString& key);

private:
    static QVariant read(QSettings& store, const QString& group, const QString& key);
    static void write(QSettings& store, const QString& group, const QString& key, const QVariant& value);
    static void erase(QSettings& store, const QString& group, const QString& key);

    std::unique_ptr<QSettings> module_;
    std::unique_ptr<QSettings> common_;
};
