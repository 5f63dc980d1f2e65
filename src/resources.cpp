#include "resources.h"

#include "filedialogfitter.h"
#include "inisettings.h"
#include "logger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

namespace {

struct Language
{
    const char* name; // UTF-8, compared exactly
    const char* catalogue;
    const char* qt_locale; // Qt's own catalogue "qt_<locale>" (file dialogs, buttons), none for English
    const char* locale; // dates, numbers and Qt's dialogs in the front end
};

const Language kLanguages[] = {
    { "简体中文", ":/translation/Pellucor_zh_CN.qm", "zh_CN", "zh_CN" },
    { "English", ":/translation/Pellucor_en_US.qm", "", "en_US" },
    { "繁體中文", ":/translation/Pellucor_zh_TW.qm", "zh_TW", "zh_TW" },
    { "日本語", ":/translation/Pellucor_ja_JA.qm", "ja", "ja_JP" },
    { "Русский", ":/translation/Pellucor_rus_RUS.qm", "ru", "ru_RU" },
    { "Deutsch", ":/translation/Pellucor_deu_DEU.qm", "de", "de_DE" },
    { "Español", ":/translation/Pellucor_es_ES.qm", "es", "es_ES" },
    { "Português", ":/translation/Pellucor_po_PT.qm", "pt_PT", "pt_PT" },
    { "Français", ":/translation/Pellucor_fr_FR.qm", "fr", "fr_FR" },
    { "Italiano", ":/translation/Pellucor_it_IT.qm", "it", "it_IT" },
    { "Polski", ":/translation/Pellucor_po_PL.qm", "pl", "pl_PL" },
    { "Čeština", ":/translation/Pellucor_cz_CZ.qm", "cs", "cs_CZ" },
    { "Українська", ":/translation/Pellucor_uk_UA.qm", "uk", "uk_UA" },
    { "Nederlands", ":/translation/Pellucor_du_NL.qm", "nl", "nl_NL" },
};

// The row of the language of that name, or null.
const Language* find_language(const QString& name)
{
    for (const Language& l : kLanguages) {
        if (name == QString::fromUtf8(l.name)) {
            return &l;
        }
    }
    return nullptr;
}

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
    const Language* l = find_language(language);
    return l ? QString::fromLatin1(l->catalogue) : QString();
}

QString Resources::qt_catalogue_of(const QString& language)
{
    const Language* l = find_language(language);
    return l && *l->qt_locale ? QStringLiteral("qt_") + QString::fromLatin1(l->qt_locale) : QString();
}

QString Resources::locale_of(const QString& language)
{
    const Language* l = find_language(language);
    return l ? QString::fromLatin1(l->locale) : QString();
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

    // Qt's file dialogs show their sizes and dates in the program's locale.
    FileDialogFitter::install();
    const QString catalogue = catalogue_of(language_);
    if (catalogue.isEmpty()) {
        TLOG(ui, error, "unknown language!");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return false;
    }
    // Qt's dialogs, dates and numbers shown follow the language. What the
    // program writes and reads (files, settings, logs, the front end's
    // figures and inputs) keeps the C locale's form.
    QLocale::setDefault(QLocale(locale_of(language_)));
    // A catalogue that fails to load leaves the texts in the source language.
    if (!translator_.load(catalogue)) {
        TLOG_VALUES(ui, warn, "Resources::load_language cannot load", catalogue);
    }
    QCoreApplication::installTranslator(&translator_);

    // Qt's own texts (the file and folder dialogs, standard buttons) come
    // from the system's Qt catalogues; without one they stay in English.
    QCoreApplication::removeTranslator(&qt_translator_);
    const QString qt_catalogue = qt_catalogue_of(language_);
    if (!qt_catalogue.isEmpty()) {
        const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        if (qt_translator_.load(qt_catalogue, folder)) {
            QCoreApplication::installTranslator(&qt_translator_);
        } else {
            TLOG(ui, warn, "Resources::load_language cannot load Qt's catalogue %s from %s",
                qt_catalogue.toUtf8().constData(), folder.toUtf8().constData());
        }
    }
    return true;
}
