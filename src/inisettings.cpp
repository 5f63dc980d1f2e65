/*
 * Wraps two INI QSettings stores opened at fixed relative paths. The public accessors pick the
 * module store or the common store and go through read, write or erase. Each of these enters the
 * group, acts on the key and leaves the group. write and erase then sync, so the change reaches
 * the file before they return.
 */
#include "inisettings.h"

const char* const IniSettings::kModuleFile = "./qm310_asic_384_640/Settings.ini";
const char* const IniSettings::kCommonFile = "./Common.ini";

namespace {

std::unique_ptr<QSettings> open_store(const char* file)
{
    // The relative paths resolve against the process's current directory.
    auto store = std::make_unique<QSettings>(QString::fromUtf8(file), QSettings::IniFormat);
    store->setIniCodec("UTF-8");
    return store;
}

} // namespace

IniSettings::IniSettings()
    : module_(open_store(kModuleFile))
    , common_(open_store(kCommonFile))
{
}

QVariant IniSettings::read(QSettings& store, const QString& group, const QString& key)
{
    store.beginGroup(group);
    QVariant result = store.value(key);
    // Each beginGroup needs its endGroup; otherwise later calls on the same store would nest
    // inside this group.
    store.endGroup();
    return result;
}

void IniSettings::write(QSettings& store, const QString& group, const QString& key, const QVariant& value)
{
    store.beginGroup(group);
    store.setValue(key, value);
    store.endGroup();
    store.sync();
}

void IniSettings::erase(QSettings& store, const QString& group, const QString& key)
{
    store.beginGroup(group);
    store.remove(key);
    store.endGroup();
    store.sync();
}

QVariant IniSettings::value(const QString& group, const QString& key) const
{
    return read(*module_, group, key);
}

void IniSettings::set_value(const QString& group, const QString& key, const QVariant& value)
{
    write(*module_, group, key, value);
}

void IniSettings::remove(const QString& group, const QString& key)
{
    erase(*module_, group, key);
}

QVariant IniSettings::all_keys(const QString& group) const
{
    // Inside the group, allKeys lists keys relative to it, with a subgroup's keys written as
    // "sub/key".
    module_->beginGroup(group);
    const QStringList keys = module_->allKeys();
    module_->endGroup();
    return QVariant(keys);
}

QVariant IniSettings::common_value(const QString& group, const QString& key) const
{
    return read(*common_, group, key);
}

void IniSettings::set_common_value(const QString& group, const QString& key, const QVariant& value)
{
    write(*common_, group, key, value);
}

void IniSettings::remove_common(const QString& group, const QString& key)
{
    erase(*common_, group, key);
}
