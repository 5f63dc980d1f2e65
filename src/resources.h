#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

// The user's language: read from the module settings file, installed as a
// translation catalogue from the resources.
class Resources : public QObject
{
    Q_OBJECT

public:
    explicit Resources(QObject* parent = nullptr);

    QString get_language() const;
    bool load_language();

    // Catalogue resource path of a language name, empty for an unlisted name.
    static QString catalogue_of(const QString& language);
    static QStringList language_names();
    // Base name of Qt's own catalogue for a language ("qt_ru"), empty for
    // English and unlisted names.
    static QString qt_catalogue_of(const QString& language);
    // The locale a language's dates and numbers are shown in ("ru_RU"),
    // empty for unlisted names.
    static QString locale_of(const QString& language);

private:
    QTranslator translator_;
    QTranslator qt_translator_;
    QString language_ = QStringLiteral("English");
};
