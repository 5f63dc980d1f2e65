#include "resources.h"

#include "inisettings.h"
#include "logger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>

namespace {

struct Language
{
    const char* name; // UTF-8, compared exactly
    const char* catalogue;
};

const Language kLanguages[] = {
    { "简体中文", ":/translation/Pellucor_zh_CN.qm" },
    { "English", ":/translation/Pellucor_en_US.qm" },
    { "繁體中文", ":/translation/Pellucor_zh_TW.qm" },
    { "日本語", ":/translation/Pellucor_ja_JA.qm" },
    { "Русский", ":/translation/Pellucor_rus_RUS.qm" },
    { "Deutsch", ":/translation/Pellucor_deu_DEU.qm" },
    { "Español", ":/translation/Pellucor_es_ES.qm" },
    { "Português", ":/translation/Pellucor_po_PT.qm" },
    { "Français", ":/translation/Pellucor_fr_FR.qm" },
    { "Italiano", ":/translation/Pellucor_it_IT.qm" },
    { "Polski", ":/translation/Pellucor_po_PL.qm" },
    { "Čeština", ":/translation/Pellucor_cz_CZ.qm" },
    { "Українська", ":/translation/Pellucor_uk_UA.qm" },
    { "Nederlands", ":/translation/Pellucor_du_NL.qm" },
};

} // namespace

Resources::Resources(QObject* parent)
    : QObject(parent)
{
}

QString Resources::get_language() const
{
    return language_;
}

QString Resources::catalogue_of(const QString& language)
{
    for (const Language& l : kLanguages) {
        if (language == QString::fromUtf8(l.name)) {
            return QString::fromLatin1(l.catalogue);
        }
    }
    return QString();
}

QStringList Resources::language_names()
{
    QStringList names;
    for (const Language& l : kLanguages) {
        names << QString::fromUtf8(l.name);
    }
    return names;
}

bool Resources::load_language()
{
    // A fresh reading of the module file: a language switch has just
    // written it through another store.
    QSettings store(QString::fromUtf8(IniSettings::kModuleFile), QSettings::IniFormat);
    store.setIniCodec("UTF-8");
    store.beginGroup(QStringLiteral("Lang"));
    const QVariant stored = store.value(QStringLiteral("CurLanguage"));
    store.endGroup();
    if (stored.isValid()) {
        language_ = stored.toString();
    }

    const QString catalogue = catalogue_of(language_);
    if (catalogue.isEmpty()) {
        TLOG(ui, error, "unknown language!");
        return false;
    }
    // A catalogue that fails to load leaves the texts in the source language.
    if (!translator_.load(catalogue)) {
        TLOG_VALUES(ui, warn, "Resources::load_language cannot load", catalogue);
    }
    QCoreApplication::installTranslator(&translator_);
    return true;
}
